// The lines a text is broken into keep the text's direction: each prints as a paragraph of its own.
#include "reports/engine/LineDirection.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kFsi(QChar(0x2068)), kPdi(QChar(0x2069)), kRli(QChar(0x2067)), kLri(QChar(0x2066));
const QString kRlm(QChar(0x200f)), kLrm(QChar(0x200e));

// A sentence whose isolated right-to-left name breaks between two lines keeps the name's direction and its own on
// the next line; a right-to-left text keeps its direction on a line that begins in Latin, a left-to-right one on
// a line that begins in Hebrew; a text of one direction throughout is left as it is.
TEST(LineDirection, EveryLineKeepsTheDirectionOfItsText)
{
    const QString hebrew = QString::fromUtf8("\u05e6\u05d9\u05e8"),
                  other = QString::fromUtf8("\u05e8\u05d0\u05e9\u05d9");
    struct Case {
        QStringList lines;
        QStringList kept;
    };
    const Case cases[] = {
        {{QStringLiteral("Infeed axis: the load"), QStringLiteral("returns power.")},
         {QStringLiteral("Infeed axis: the load"), QStringLiteral("returns power.")}},
        {{kFsi + hebrew, other + QStringLiteral(" 12") + kPdi + QStringLiteral(": the load returns power.")},
         {kFsi + hebrew, kRli + other + QStringLiteral(" 12") + kPdi + QStringLiteral(": the load returns power.")}},
        {{kFsi + QStringLiteral("Axis"), QStringLiteral("12 ") + hebrew + kPdi + QStringLiteral(" Performance")},
         {kFsi + QStringLiteral("Axis"),
          kLri + QStringLiteral("12 ") + hebrew + kPdi + QStringLiteral(" Performance")}},
        {{hebrew + QStringLiteral(" ") + other, QStringLiteral("Axis 12 ") + hebrew},
         {hebrew + QStringLiteral(" ") + other, kRlm + QStringLiteral("Axis 12 ") + hebrew}},
        {{QStringLiteral("Axis 12"), hebrew + QStringLiteral(" B")},
         {QStringLiteral("Axis 12"), kLrm + hebrew + QStringLiteral(" B")}},
    };
    for (const Case &c : cases) {
        const QString text = c.lines.join(QLatin1Char(' '));
        SCOPED_TRACE(text.toStdString());
        const QStringList kept = reports::InTheTextsDirection(text, c.lines);
        EXPECT_EQ(kept, c.kept);
        for (const QString &line : kept)
            EXPECT_EQ(line.isRightToLeft(), text.isRightToLeft()) << line.toStdString();
    }
}

} // namespace
