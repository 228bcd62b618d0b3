// Filling Systems.SystemTypeID from the type names, and the list of names that matched no system.
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/windows/printer/PrinterSink.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "system_types/windows/ConvertSysTypes.h"
#include "system_types/windows/frmSystemTypesNotUpdated.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test adds rows to the shared dbSystems, runs ConvertSysTypeToLongInt and reads the systems
// back. The conversion opens its list of unmatched names as a modal window inside that call, so
// whatever the window should do or answer is queued beforehand. Results come from the table, from
// what the queued handler copied out, and from the printer and dialog records.
class ConvertTest : public ::testing::Test {
protected:
    // Both values are variants so that a test can store a null name, which an empty string would
    // not be.
    void AddType(const QVariant &id, const QVariant &name)
    {
        fixtures::AddRow(*Databases().dbSystems, "SystemTypes", {{"SystemTypeID", id}, {"SystemType", name}});
    }
    // The row leaves SystemTypeID out: that is the column the conversion has to fill.
    void AddSystem(int id, const QString &typeName)
    {
        fixtures::AddRow(*Databases().dbSystems, "Systems", {{"SystemID", id}, {"SystemType", typeName}});
    }
    // Reads the first row unchecked, so the system must exist. The variant keeps a null apart from
    // 0, which toInt() would blur.
    QVariant TypeIdOf(int systemId)
    {
        auto rs = Databases().dbSystems->OpenRecordset("SELECT SystemTypeID FROM Systems WHERE SystemID = ?",
                                                       dao::RecordsetType::Snapshot, {systemId});
        return rs->Get(0);
    }

    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
};

TEST_F(ConvertTest, SetsTheIdentifiersAndListsTheUnmatchedNames)
{
    AddType(1, "Servo");
    AddType(2, "Unused");
    AddType(3, "O'Brien drives");
    AddType(4, "Also unused");
    // Two systems share type 1, so one name has to update more than one row; types 2 and 4 have no
    // system.
    AddSystem(100, "Servo");
    AddSystem(101, "O'Brien drives");
    AddSystem(102, "Servo");
    QStringList listed;
    printing::PrinterSink printer;
    // Runs while the conversion is still waiting on the window, so the names are copied out for
    // the checks after the call.
    dialogs.QueueModal("frmSystemTypesNotUpdated", [&](QWidget *window) {
        listed = static_cast<system_types::frmSystemTypesNotUpdated *>(window)->Names();
        window->findChild<QPushButton *>("cmdPrint")->click();
        window->findChild<QPushButton *>("cmdSystemTypeNotUpdated")->click();
    });

    EXPECT_TRUE(system_types::ConvertSysTypeToLongInt());
    EXPECT_EQ(TypeIdOf(100).toInt(), 1);
    EXPECT_EQ(TypeIdOf(102).toInt(), 1);
    EXPECT_EQ(TypeIdOf(101).toInt(), 3); // a name with an apostrophe converts
    EXPECT_EQ(listed, (QStringList{"Unused", "Also unused"}));
    EXPECT_EQ(printer.FontPoints(), 12);
    // The whole list is one print statement, the heading and each name ending in a line break.
    EXPECT_EQ(printer.Statements(), QStringList{"System Types not Updated: \r\nUnused\r\nAlso unused\r\n"});
    EXPECT_EQ(printer.DocumentsEnded(), 1);
}

TEST_F(ConvertTest, EveryNameMatchedShowsAnEmptyList)
{
    AddType(1, "Servo");
    AddSystem(100, "Servo");
    // Starts filled, so an empty list at the end proves that the handler ran and read it.
    QStringList listed{"not read"};
    dialogs.QueueModal("frmSystemTypesNotUpdated", [&](QWidget *window) {
        listed = static_cast<system_types::frmSystemTypesNotUpdated *>(window)->Names();
        EXPECT_EQ(static_cast<system_types::frmSystemTypesNotUpdated *>(window)->PrintText(),
                  "System Types not Updated: \r\n");
    });
    EXPECT_TRUE(system_types::ConvertSysTypeToLongInt());
    EXPECT_TRUE(listed.isEmpty());
}

// No printer (or one that fails): a message that says so, not the error dialog.
TEST_F(ConvertTest, PrintWithoutAPrinterSaysSo)
{
    AddType(1, "Servo");
    AddType(2, "Unused");
    AddSystem(100, "Servo");
    printing::PrinterSink printer;
    printer.FailEveryStep();
    dialogs.QueueModal("frmSystemTypesNotUpdated", [&](QWidget *window) {
        // Queued before the click, because the message opens during it.
        dialogs.QueueAnswer(ui::Answer::OK);
        window->findChild<QPushButton *>("cmdPrint")->click();
    });

    EXPECT_TRUE(system_types::ConvertSysTypeToLongInt());
    const auto &shown = dialogs.Shown();
    // Stops here on a wrong count, since the lines below index the second entry.
    ASSERT_EQ(shown.size(), 2u); // the list, then the one message
    EXPECT_EQ(shown[1].kind, ui::BoxKind::Message);
    EXPECT_TRUE(shown[1].text.contains("could not be printed")) << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains("printer is installed")) << shown[1].text.toStdString();
    EXPECT_EQ(shown[1].icon, ui::Icon::Exclamation);
}

TEST_F(ConvertTest, ATypeWithoutANameStopsTheRunWithTheErrorDialogAndChangesNoSystem)
{
    AddType(1, "Servo");
    // The null name stands between two good ones: type 1 comes before the failure and type 3 after
    // it.
    AddType(2, QVariant());
    AddType(3, "Linear");
    AddSystem(100, "Servo");
    AddSystem(101, "Linear");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);

    EXPECT_FALSE(system_types::ConvertSysTypeToLongInt());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "ConvertSysTypeToLongInt");
    // A null here, not 1, shows that the run is undone as a whole.
    EXPECT_FALSE(TypeIdOf(100).isValid()); // its update went back with the run
    EXPECT_FALSE(TypeIdOf(101).isValid()); // not reached
}

} // namespace
