// The report setup dialog and the state it keeps for the run.
#include "reports/setup/ReportSetup.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/PreparedLines.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/texts/LengthLimit.h"
#include "database/Databases.h"
#include "reports/LongestNames.h"
#include "reports/windows/setup/ReportSetupWindow.h"
#include "reports/windows/setup/frmReportSetup.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using reports::ReportSetup;

// The tests drive the report setup dialog from loading to Print or Cancel and check the three
// places its texts can end up: the state in ReportSetup(), the project's row and the user's
// default settings. The dialog fills its boxes as it is constructed, so settings, current project
// and language have to be set before that. ReportSetup(), Current(), Flags() and Program() are
// shared by the whole process, so the fixture or the test puts back what it changes. The last test
// leaves the dialog aside and checks the search criteria taken from the selected system.
class ReportSetupTest : public ::testing::Test {
protected:
    // The state starts fresh here because the test before may have left its texts in it. The
    // project is then made current twice, as the row of the shared table and as CurrentProjectID;
    // a later test sets the two apart to show which one counts.
    ReportSetupTest()
    {
        ReportSetup() = reports::ReportSetupState{};
        projectId_ = fixtures::AddProject("P1", {{"PreparedForName", "Ada"}, {"PreparedForCity", "Basel"}});
        Databases().tblProjects->Seek("=", {projectId_});
        Current().CurrentProjectID = projectId_;
    }
    // The current project outlives the fixture, so it goes back to 0, which stands for no project.
    ~ReportSetupTest() override { Current().CurrentProjectID = 0; }

    // Replaces the whole content of a box without sending key strokes. The name must be that of a
    // line edit in the dialog.
    static void Type(QWidget *dialog, const char *box, const QString &text)
    {
        dialog->findChild<QLineEdit *>(box)->setText(text);
    }
    static QString Text(QWidget *dialog, const char *box) { return dialog->findChild<QLineEdit *>(box)->text(); }

    // Reads the column with a new snapshot by project number, so it shows what is stored in the
    // database and doesn't depend on where the shared tblProjects stands.
    QString ProjectField(const QString &field)
    {
        auto rs = Databases().dbMech->OpenRecordset("SELECT * FROM Projects WHERE ProjectID = ?",
                                                    dao::RecordsetType::Snapshot, {projectId_});
        return rs->Get(field).toString();
    }

    fixtures::ProgramFolder folder_;
    QTemporaryDir settingsDir_;
    // Declared after settingsDir_ because it is built from that folder's path; it also ends before
    // the folder is removed.
    settings::ScopedSettingsFolder settingsScope_{settingsDir_.path()};
    ui::TestDialogs dialogs_;
    std::int32_t projectId_ = 0;
};

TEST_F(ReportSetupTest, LoadsDefaultsAndTheProjectsPreparedFor)
{
    // Saved before the dialog is constructed, as that is when the defaults are read.
    settings::SaveSetting("User Info", "Name", "Grace");
    settings::SaveSetting("User Info", "City", "Zug");
    QFile leftover(folder_.File("pv1245.tmp"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    reports::frmReportSetup dialog;
    ASSERT_TRUE(dialog.Loaded());
    EXPECT_EQ(dialog.windowTitle(), "Report setup");
    EXPECT_EQ(Text(&dialog, "txtPreparedByName"), "Grace");
    // The second address box holds the city: it is filled from the City setting here and from
    // PreparedForCity on the other side.
    EXPECT_EQ(Text(&dialog, "txtPreparedByAddress2"), "Zug");
    EXPECT_EQ(Text(&dialog, "txtPreparedByPhone"), "");
    EXPECT_EQ(Text(&dialog, "txtPreparedForName"), "Ada");
    EXPECT_EQ(Text(&dialog, "txtPreparedForAddress2"), "Basel");
    EXPECT_FALSE(QFile::exists(folder_.File("pv1245.tmp")));
    EXPECT_FALSE(dialog.findChild<QCheckBox *>("chkPreparedByDefault")->isChecked());
    EXPECT_TRUE(ReportSetup().PreviewOnly());
    EXPECT_FALSE(ReportSetup().PrinterSelectVisible());
    for (const char *box : {"txtPreparedByName", "txtPreparedForPhone"}) {
        // Starts at the kind's zero value and is filled in by HasKeyFilter; one box of each group
        // stands for the rest.
        keyfilters::KeyFilterKind kind{};
        ASSERT_TRUE(HasKeyFilter(dialog.findChild<QLineEdit *>(box), &kind)) << box;
        EXPECT_EQ(kind, keyfilters::KeyFilterKind::Quote);
    }
    for (QLineEdit *box : dialog.findChildren<QLineEdit *>())
        EXPECT_EQ(windows::LengthLimit(box), texts::PreparedLineLength) << box->objectName().toStdString();
}

TEST_F(ReportSetupTest, EveryCaptionReadsInTheUsersLanguage)
{
    struct Case {
        std::int32_t offset;
        const char *title, *saveDefault, *print, *cancel;
    };
    const Case cases[] = {
        {0, "Report setup", "Save 'Prepared By' as default", "Print", "Cancel"},
        {20000, "Berichtseinstellungen", "'Erstellt von' als Vorgabe speichern", "Drucken", "Abbrechen"}};
    for (const Case &c : cases) {
        // Set before the dialog exists, because the captions are read while it is being built. An
        // offset of 20000 selects the German texts.
        Flags().LanguageOffset = c.offset;
        reports::frmReportSetup dialog;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog.findChild<QCheckBox *>("chkPreparedByDefault")->text(), QString::fromUtf8(c.saveDefault));
        EXPECT_EQ(dialog.findChild<QPushButton *>("cmdPrint")->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(dialog.findChild<QPushButton *>("cmdCancel")->text(), QString::fromUtf8(c.cancel));
    }
    // The flag is shared by the whole process. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached.
    Flags().LanguageOffset = 0;
}

// The dialog deletes the page pictures a preview left behind, and nothing else: only names the preview
// gives, only in the program folder, and nothing at all without a program folder.
TEST_F(ReportSetupTest, OnlyThePreviewsOwnPagePicturesAreDeleted)
{
    const auto touch = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    };
    // A name counts as a page picture when it is "pv", digits, optionally an underscore with more
    // digits, and ".tmp", in lower case. So pv1245_2.tmp goes, while pv12_.tmp stays for want of
    // digits after the underscore.
    const struct {
        const char *name;
        bool deleted;
    } files[] = {
        {"pv1245.tmp", true}, {"pv1245_2.tmp", true}, {"pvreport.tmp", false}, {"pv12.tmp.bak", false},
        {"PV12.TMP", false},  {"pv 12.tmp", false},   {"pv12_.tmp", false},    {"xpv12.tmp", false},
    };
    for (const auto &f : files)
        touch(folder_.File(f.name));
    {
        // Constructing the dialog is enough to delete the pictures; it needn't be shown. The block
        // ends it before the files are checked.
        reports::frmReportSetup dialog;
    }
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(folder_.File(f.name)), !f.deleted) << f.name;

    // No program folder: the current folder is not the program's, and nothing in it is touched.
    QTemporaryDir current;
    // A name that would be deleted in the program folder, so that its survival can only be due to
    // the folder.
    touch(current.filePath("pv77.tmp"));
    const QString previousFolder = Program().AppFolder;
    const QString previousCurrent = QDir::currentPath();
    // With an empty program folder a bare file name would resolve against the current folder, so
    // that is pointed at the picture to show that nothing is deleted there.
    Program().AppFolder.clear();
    QDir::setCurrent(current.path());
    {
        reports::frmReportSetup dialog;
    }
    // Both are put back before the check, and before the temporary folder that was current is
    // removed.
    QDir::setCurrent(previousCurrent);
    Program().AppFolder = previousFolder;
    EXPECT_TRUE(QFile::exists(current.filePath("pv77.tmp")));
}

TEST_F(ReportSetupTest, PrintKeepsTheTextsAndStoresPreparedForWithTheProject)
{
    settings::SaveSetting("User Info", "Name", "Grace");
    // Starts as cancelled, so the check after Print shows that printing clears the flag.
    ReportSetup().CancelFlag = true;
    reports::frmReportSetup dialog;
    Type(&dialog, "txtPreparedByName", "Linus");
    Type(&dialog, "txtPreparedByAddress", "Main St 1");
    Type(&dialog, "txtPreparedForCompany", "Acme");
    Type(&dialog, "txtPreparedForAddress2", "Bern");
    dialog.cmdPrint_Click();
    EXPECT_FALSE(ReportSetup().CancelFlag);
    EXPECT_EQ(settings::GetSetting("User Info", "Name"), "Grace"); // not ticked: defaults unchanged
    EXPECT_EQ(ProjectField("PreparedForCompany"), "Acme");
    EXPECT_EQ(ProjectField("PreparedForCity"), "Bern");
    // The box wasn't touched, so the name loaded from the project is written back as it was.
    EXPECT_EQ(ProjectField("PreparedForName"), "Ada");
    // Ten lines in a fixed order, in the Name=value form that PDFReport::setFormulas takes. Empty
    // texts keep their line, and the second address boxes come out under the City names.
    EXPECT_EQ(reports::PreparedFormulas(),
              (QStringList{"PreparedByName=Linus", "PreparedByCompany=", "PreparedByAddress=Main St 1",
                           "PreparedByCity=", "PreparedByPhone=", "PreparedForName=Ada", "PreparedForCompany=Acme",
                           "PreparedForAddress=", "PreparedForCity=Bern", "PreparedForPhone="}));
}

// A Prepared-by line as long as the user information window takes, in every script of the longest names, opens
// whole, prints whole and is saved as default unchanged: one limit on every road.
TEST_F(ReportSetupTest, APreparedByLineAsLongAsUserInformationTakesIsKeptWhole)
{
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        SCOPED_TRACE(script.script);
        // Builds a name of exactly the permitted length in the given script, so cutting off even
        // one character anywhere on the way would show.
        const QString line = reporttest::NameOfLength(script, texts::PreparedLineLength, QLatin1Char('9'));
        settings::SaveSetting("User Info", "Name", line);
        // Clears the texts the previous script left in the state, so the dialog has to load the
        // line from the settings again.
        ReportSetup() = reports::ReportSetupState{};
        reports::frmReportSetup dialog;
        EXPECT_EQ(Text(&dialog, "txtPreparedByName"), line);
        dialog.findChild<QCheckBox *>("chkPreparedByDefault")->setChecked(true);
        Type(&dialog, "txtPreparedForName", line);
        dialog.cmdPrint_Click();
        EXPECT_EQ(settings::GetSetting("User Info", "Name"), line);
        EXPECT_EQ(ReportSetup().PreparedByName, line);
        EXPECT_EQ(ReportSetup().PreparedForName, line);
        EXPECT_EQ(ProjectField("PreparedForName"), line);
    }
}

// The Prepared-for texts belong to the project of the report, whatever row the shared tblProjects stands on
// (another project, a deleted one); a report of no project prints without storing them.
TEST_F(ReportSetupTest, PreparedForGoesToTheReportsProjectOnly)
{
    const std::int32_t other = fixtures::AddProject("Other", {{"PreparedForName", "Bob"}});
    const auto preparedFor = [](std::int32_t id) {
        return Databases()
            .dbMech
            ->OpenRecordset("SELECT PreparedForCompany FROM Projects WHERE ProjectID = ?", dao::RecordsetType::Snapshot,
                            {id})
            ->Get(0)
            .toString();
    };
    // The shared table now stands on the other project while CurrentProjectID still names the
    // first. The dialog has to load Ada and not Bob, and to store Acme with the first project.
    Databases().tblProjects->Seek("=", {other});
    {
        reports::frmReportSetup dialog;
        EXPECT_EQ(Text(&dialog, "txtPreparedForName"), "Ada");
        Type(&dialog, "txtPreparedForCompany", "Acme");
        dialog.cmdPrint_Click();
    }
    EXPECT_EQ(preparedFor(projectId_), "Acme");
    EXPECT_EQ(preparedFor(other), "");

    const std::int32_t deleted = fixtures::AddProject("Deleted");
    Databases().tblProjects->Seek("=", {deleted});
    // The row is deleted while the shared table stands on it, and its number then becomes the
    // current project. The loop's second pass uses 0, no project at all.
    Databases().dbMech->Execute("DELETE FROM Projects WHERE ProjectID = ?", {deleted});
    for (const std::int32_t project : {deleted, 0}) {
        Current().CurrentProjectID = project;
        ReportSetup().CancelFlag = true;
        reports::frmReportSetup dialog;
        ASSERT_TRUE(dialog.Loaded());
        EXPECT_EQ(Text(&dialog, "txtPreparedForName"), "");
        Type(&dialog, "txtPreparedForCompany", "Lost");
        dialog.cmdPrint_Click();
        // Print goes through although there is no row to store the texts in; they are kept in the
        // state for the report itself.
        EXPECT_FALSE(ReportSetup().CancelFlag);
        EXPECT_EQ(ReportSetup().PreparedForCompany, "Lost");
    }
    // The text typed for the missing project must not have ended up in either of the remaining
    // ones.
    EXPECT_EQ(preparedFor(projectId_), "Acme");
    EXPECT_EQ(preparedFor(other), "");
}

TEST_F(ReportSetupTest, TickedDefaultSavesAllFivePreparedByKeys)
{
    // Stored beforehand so that emptying the box has something to overwrite.
    settings::SaveSetting("User Info", "Phone", "123");
    reports::frmReportSetup dialog;
    Type(&dialog, "txtPreparedByName", "Linus");
    Type(&dialog, "txtPreparedByPhone", "");
    dialog.findChild<QCheckBox *>("chkPreparedByDefault")->setChecked(true);
    dialog.cmdPrint_Click();
    EXPECT_EQ(settings::GetSetting("User Info", "Name"), "Linus");
    // The fallback "unset" tells a key saved as empty from one that was never saved. The company
    // is saved empty too, although nobody typed in its box.
    EXPECT_EQ(settings::GetSetting("User Info", "Phone", "unset"), "");
    EXPECT_EQ(settings::GetSetting("User Info", "Company", "unset"), "");
}

TEST_F(ReportSetupTest, CancelAndEscapeLeaveEverythingAsItWas)
{
    ReportSetup().PreparedByName = "Before";
    for (bool escape : {false, true}) {
        // Cleared on each pass, so a set flag must come from this pass's way of leaving the
        // dialog.
        ReportSetup().CancelFlag = false;
        reports::frmReportSetup dialog;
        Type(&dialog, "txtPreparedForCompany", "Changed");
        // QDialog calls reject() when Escape is pressed, so calling it directly takes the same
        // path as the key.
        if (escape)
            dialog.reject();
        else
            dialog.cmdCancel_Click();
        EXPECT_TRUE(ReportSetup().CancelFlag);
        EXPECT_EQ(ReportSetup().PreparedByName, "Before");
        EXPECT_EQ(ProjectField("PreparedForCompany"), "");
    }
}

TEST_F(ReportSetupTest, ConfirmShowsTheDialogModally)
{
    // The click is queued first, because ReportSetupConfirm doesn't return until the dialog has
    // been closed.
    dialogs_.QueueModal("frmReportSetup",
                        [](QWidget *window) { window->findChild<QPushButton *>("cmdPrint")->click(); });
    EXPECT_TRUE(reports::ReportSetupConfirm(nullptr));
    dialogs_.QueueModal("frmReportSetup",
                        [](QWidget *window) { window->findChild<QPushButton *>("cmdCancel")->click(); });
    EXPECT_FALSE(reports::ReportSetupConfirm(nullptr));
    dialogs_.QueueModal("frmReportSetup"); // closed like the user would, with the close box
    EXPECT_FALSE(reports::ReportSetupConfirm(nullptr));
}

TEST_F(ReportSetupTest, SearchCriteriaComeFromTheSelectedSystem)
{
    // Three types: one whose motor type makes a system a gearmotor, one with another motor type,
    // and one with none at all.
    fixtures::AddRow(*Databases().dbSystems, "SystemTypes", {{"SystemTypeID", 4}, {"MotorType", "GearMotor"}});
    fixtures::AddRow(*Databases().dbSystems, "SystemTypes", {{"SystemTypeID", 5}, {"MotorType", "Servo"}});
    fixtures::AddRow(*Databases().dbSystems, "SystemTypes", {{"SystemTypeID", 6}});
    fixtures::AddSystem(40, "Gear", 4);
    fixtures::AddSystem(50, "Servo", 5);
    fixtures::AddSystem(60, "Untyped", 6);
    struct Case {
        QVariantMap fields;
        bool ok, gearmotor, brake;
    };
    // The gearmotor flag needs a selected system of a gearmotor type that isn't saved as a
    // stepper: system 40 gives true in the first case and false in the fourth. The brake flag
    // needs a selected system as well, so -1 turns it off even though the mechanism's filter is
    // on. An unknown system, 999, is no error.
    const Case cases[] = {
        {{{"SelectedSystem", 40}, {"BrakeFilterActive", true}}, true, true, true},
        {{{"SelectedSystem", 50}, {"BrakeFilterActive", true}}, true, false, true},
        {{{"SelectedSystem", -1}, {"BrakeFilterActive", true}}, true, false, false},
        {{{"SelectedSystem", 40}, {"SavedSystemIsStepper", true}}, true, false, false},
        {{{"SelectedSystem", 999}}, true, false, false},
        {{{"SelectedSystem", 60}}, false, false, false}, // a type without motor type fails
    };
    for (const Case &c : cases) {
        const std::int32_t mech = fixtures::AddMechanism(projectId_, "M", "Leadscrew", c.fields);
        // The criteria are taken from the mechanism the shared table stands on, so each case moves
        // it to its own new row.
        Databases().tblLeadScrews->Seek("=", {mech});
        // Preset to the opposite of what is expected, so the check can't pass on a value that was
        // simply left there.
        ReportSetup().GearmotorActive = !c.gearmotor;
        std::vector<error_dialog::ReportedError> reports;
        // An error report is expected just for the case that fails; in the others none is prepared
        // for.
        if (!c.ok)
            error_dialog::ExpectErrorReport(dialogs_, reports);
        EXPECT_EQ(reports::SearchCriteriaRetrieve(), c.ok) << c.fields.value("SelectedSystem").toInt();
        if (c.ok)
            EXPECT_EQ(ReportSetup().GearmotorActive, c.gearmotor) << c.fields.value("SelectedSystem").toInt();
        else
            ASSERT_EQ(reports.size(), 1u);
        // Checked for the failing case as well: neither flag may be left on from an earlier case
        // when the motor type can't be read.
        EXPECT_EQ(ReportSetup().BrakeFilterActive, c.brake);
        EXPECT_FALSE(ReportSetup().ResolverActive);
    }
}

} // namespace
