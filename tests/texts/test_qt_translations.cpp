// Qt's own texts follow the program's language: the standard buttons of the program's question and input
// boxes read German in the German program, and Qt's translation is taken from the program folder first.
#include "foundation/state/AppState.h"
#include "platform/windows/ui/QtDialogs.h"
#include "common/texts/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The captions of the buttons of the box `show` opens, read while it is open; the box is then closed.
QStringList ButtonsOfTheBoxShown(const std::function<void()> &show)
{
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
            captions << button->text().remove(QLatin1Char('&'));
        box->reject();
    });
    show();
    captions.sort();
    return captions;
}

QStringList QuestionBoxButtons()
{
    return ButtonsOfTheBoxShown([] {
        ui::QtDialogs().Message({QStringLiteral("Mechanism data has changed."), QStringLiteral("Confirm Exit"),
                                 ui::Buttons::YesNoCancel, ui::Icon::Question});
    });
}

QStringList InputBoxButtons()
{
    return ButtonsOfTheBoxShown([] {
        ui::QtDialogs().Input({QStringLiteral("Name:"), QStringLiteral("New project"), {}});
    });
}

class QtTranslations : public ::testing::Test {
protected:
    void TearDown() override
    {
        texts::QtTranslationsLoad(0);
        ResetAppState();
    }
};

TEST_F(QtTranslations, TheStandardButtonsOfTheProgramsBoxesFollowItsLanguage)
{
    struct Case {
        std::int32_t offset;
        QStringList question, input;
    };
    const Case cases[] = {
        {20000, {"Abbrechen", "Ja", "Nein"}, {"Abbrechen", "OK"}},
        {0, {"Cancel", "No", "Yes"}, {"Cancel", "OK"}},
        {10000, {"Cancel", "No", "Yes"}, {"Cancel", "OK"}}, // French shows the English texts, Qt's too
        {20000, {"Abbrechen", "Ja", "Nein"}, {"Abbrechen", "OK"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        texts::QtTranslationsLoad(c.offset);
        EXPECT_EQ(QuestionBoxButtons(), c.question);
        EXPECT_EQ(InputBoxButtons(), c.input);
    }
}

TEST_F(QtTranslations, TheProgramFolderHoldsTheTranslationTheProgramTakes)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without a copy in the program folder, Qt's own is taken.
    QTemporaryDir bare;
    Program().AppFolder = bare.path() + QLatin1Char('/');
    EXPECT_EQ(QFileInfo(texts::QtTranslationsLoad(20000)).absolutePath(), QDir(qtFolder).absolutePath());

    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("translations")));
    const QString copy = program.filePath(QStringLiteral("translations/qtbase_de.qm"));
    ASSERT_TRUE(QFile::copy(QDir(qtFolder).filePath(QStringLiteral("qtbase_de.qm")), copy));
    Program().AppFolder = program.path() + QLatin1Char('/');
    EXPECT_EQ(QFileInfo(texts::QtTranslationsLoad(20000)).canonicalFilePath(), QFileInfo(copy).canonicalFilePath());
    EXPECT_EQ(QuestionBoxButtons(), (QStringList{"Abbrechen", "Ja", "Nein"}));

    EXPECT_TRUE(texts::QtTranslationsLoad(0).isEmpty());
}

} // namespace
