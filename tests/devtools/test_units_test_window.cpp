/*
 * Drives two developer windows through their widgets, found by object name, and reads the results
 * back from lists, labels and recorded dialogs. A test first prepares rows, a file or dialog
 * answers, then triggers the action and compares. Answers have to be queued beforehand, because
 * the dialogs come up while the click is still running.
 */
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "database/Databases.h"
#include "devtools/windows/frmUnitsTest.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class UnitsTestWindow : public ::testing::Test {
protected:
    QStringList Column(int column)
    {
        auto *list = window->findChild<QTreeWidget *>("lvUnits");
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }

    // findChild gives null for a name that no child has, so the names used here must follow the
    // object names set in the window.
    void Click(const char *name) { window->findChild<QPushButton *>(QString::fromLatin1(name))->click(); }

    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    // Declared last, so it is built after the folder and the dialogs and destroyed before them.
    std::unique_ptr<devtools::frmUnitsTest> window = std::make_unique<devtools::frmUnitsTest>();
};

TEST_F(UnitsTestWindow, CheckForTwosOrThreesShowsThePositions)
{
    for (int i = 0; i < 4; ++i)
        dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmd2or3Check");
    // Both digits stand at the sixth place, counted from one; the superscript characters do not
    // occur in these texts, which gives 0.
    EXPECT_EQ(dialogs.ShownTexts(), (QStringList{"2's in kg-m^2: 6", "3's in kg/m^3: 6", "Super 2's in kg-m^2: 0",
                                                 "Super 3's in kg/m^3: 0"}));
}

TEST_F(UnitsTestWindow, ListsTheDatabaseUnitsOncePerRow)
{
    fixtures::AddUnit("Length", "mm");
    fixtures::AddUnit("Lead", "mm");
    Click("cmdUnitsList");
    // The text is filled up to ten characters, so the codes in column 3 end with eight blanks
    // (32). The same unit under two quantities stays two rows.
    EXPECT_EQ(Column(0), (QStringList{"mm        ", "mm        "}));
    EXPECT_EQ(Column(3).first(), "109; 109; 32; 32; 32; 32; 32; 32; 32; 32; ");
}

TEST_F(UnitsTestWindow, ListsTheUnitsFileAndStandardizesTheSelectedRow)
{
    QFile file(folder.File("UNITS.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kg-m2, \"in, lb\"\r\n");
    // Closing writes the buffered text out before the window reads the file.
    file.close();
    Click("cmdListImportedUnits");
    EXPECT_EQ(Column(0), (QStringList{"kg-m2", "in, lb"}));
    EXPECT_EQ(Column(1).first(), "kg-m^2    ");
    auto *list = window->findChild<QTreeWidget *>("lvUnits");
    list->setCurrentItem(list->topLevelItem(0));
    Click("cmdStandardUnits");
    EXPECT_EQ(window->findChild<QLabel *>("lblStandardUnits")->text(), "kg-m^2    ");
}

TEST_F(UnitsTestWindow, AMissingUnitsFileIsSaidAndLeavesAnEmptyList)
{
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdListImportedUnits");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("UNITS.TXT"));
    EXPECT_TRUE(Column(0).isEmpty());
}

TEST_F(UnitsTestWindow, CylinderUnitsListOneLineEach)
{
    auto *text = window->findChild<QPlainTextEdit *>("txtUnitsStr");
    text->setPlainText("old");
    Click("cmdUnitsListStr");
    EXPECT_EQ(text->toPlainText(), "") << "no cylinders";
    fixtures::AddRow(*Databases().dbMech, "Cylinders", {{"strPCoreUnits", "in"}});
    fixtures::AddRow(*Databases().dbMech, "Cylinders", {{"strPCoreUnits", QVariant()}});
    Click("cmdUnitsListStr");
    // Two rows give two line breaks: the Null unit becomes an empty line and is not skipped.
    EXPECT_EQ(text->toPlainText(), "\nin\n");
}

TEST(InstrTest, FindsTheSecondTextInTheFirstByTheCompareMode)
{
    ui::TestDialogs dialogs;
    devtools::frmInstrTest window;
    auto *result = window.findChild<QLabel *>("lblResult");
    EXPECT_EQ(result->text(), "0");
    EXPECT_EQ(window.findChild<QComboBox *>("cmbCompare")->currentText(), "0");
    window.findChild<QLineEdit *>("txtString1")->setText("Newton");
    window.findChild<QLineEdit *>("txtString2")->setText("TON");
    const struct {
        const char *mode, *result;
    } cases[] = {{"0", "0"}, {"1", "4"}, {"2", "4"}};
    // Mode 0 minds case and misses TON in Newton; modes 1 and 2 ignore case and find it at 4.
    for (const auto &c : cases) {
        window.findChild<QComboBox *>("cmbCompare")->setEditText(c.mode);
        window.cmdGetResult_Click();
        EXPECT_EQ(result->text(), c.result) << c.mode;
    }
    // The mode can be typed freely, so a text that is no number has to end in a dialog.
    window.findChild<QComboBox *>("cmbCompare")->setEditText("x");
    dialogs.QueueAnswer(ui::Answer::OK);
    window.cmdGetResult_Click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

} // namespace
