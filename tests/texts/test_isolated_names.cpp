// A user's name inside the program's sentences, headings, lists and trees: isolated, it reads in its own order
// wherever it stands, and the program's text around it keeps its own, as Qt lays both out.
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "support/ShownOrder.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using testsupport::ShownFromTheLeft;

const QString kNames[] = {
    QStringLiteral("Infeed axis 2"),
    QString::fromUtf8("\u05e6\u05d9\u05e8 \u05e8\u05d0\u05e9\u05d9"),           // Hebrew
    QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B"), // Hebrew first, digits, Latin
    QString::fromUtf8("Axis \u05e6\u05d9\u05e8 12"),                            // Latin first, Hebrew
    QString::fromUtf8("\u0645\u062d\u0648\u0631 3"),                            // Arabic
    QString::fromUtf8("\u202eAxis 4"),                                          // an override typed
    QString::fromUtf8("\U0001E900\U0001E923\U0001E924 5"),                      // Adlam: outside the BMP
};

// A name that reads from left to right throughout is left as it is; one with a right-to-left character or a
// directional control goes between the marks of an isolate.
TEST(IsolatedNames, OnlyNamesThatCanReorderAreIsolated)
{
    EXPECT_EQ(texts::Isolated(kNames[0]), kNames[0]);
    EXPECT_EQ(texts::Isolated(QString::fromUtf8("\u0141\u00f3d\u017a \u0395\u03bb\u03bb\u03ac\u03b4\u03b1")),
              QString::fromUtf8("\u0141\u00f3d\u017a \u0395\u03bb\u03bb\u03ac\u03b4\u03b1"));
    EXPECT_EQ(texts::Isolated(QString()), QString());
    for (const QString &name : QStringList(std::begin(kNames), std::end(kNames)).mid(1))
        EXPECT_EQ(texts::Isolated(name), QChar(0x2068) + name + QChar(0x2069)) << name.toStdString();
    const QString once = texts::Isolated(kNames[2]);
    EXPECT_EQ(texts::Isolated(once), once);
    const QString two = once + QStringLiteral(" ") + once; // two isolates side by side are not one
    EXPECT_EQ(texts::Isolated(two), QChar(0x2068) + two + QChar(0x2069));
    EXPECT_EQ(texts::Isolated(QStringList{kNames[0], kNames[1]}),
              (QStringList{kNames[0], QChar(0x2068) + kNames[1] + QChar(0x2069)}));
}

// Every name reads in one order: in a list or a tree, which lays its rows out from left to right, as in a box or a
// label, which take the name's own direction; and a sentence or heading of the program that begins with it keeps
// its order, its colon after the name and its full stop at the end, in English and German. Without the isolate a
// name that begins from right to left turned the power supply's note around and showed in another order in the
// tree.
TEST(IsolatedNames, ANameReadsInOneOrderAndTheSentenceInItsOwn)
{
    for (const int offset : {0, 20000}) {
        SCOPED_TRACE(offset);
        const QString note = texts::LoadLanguageString(3986 + offset);
        ASSERT_TRUE(note.startsWith(QLatin1String("%1: ")) && note.endsWith(QLatin1Char('.')));
        for (const QString &name : kNames) {
            SCOPED_TRACE(name.toStdString());
            const QString own = ShownFromTheLeft(name);
            EXPECT_EQ(ShownFromTheLeft(texts::Isolated(name), Qt::LeftToRight), own); // a list's or tree's row
            const QString told = ShownFromTheLeft(note.arg(texts::Isolated(name)));
            EXPECT_TRUE(told.startsWith(own + QLatin1Char(':'))) << told.toStdString();
            EXPECT_TRUE(told.endsWith(QLatin1String("0 W."))) << told.toStdString();
            const QString heading = ShownFromTheLeft(texts::Isolated(name) + QStringLiteral(" Performance"));
            EXPECT_EQ(heading, own + QStringLiteral(" Performance"));
        }
    }
}

} // namespace
