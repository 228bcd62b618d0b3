// An export never reports success for a file its own import refuses: a stored figure the import would refuse
// (an older row's negative inertia, a screw marked valid without its lead) stops the export before anything is
// written, and the message names the project, mechanism, window, figure and value, in the user's language.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/exchange/ExportRefusal.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "MechanismRows.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

class ExportRefusal : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }

    fixtures::ProgramFolder folder{{.units = true}}; // a custom profile's times are compared in seconds
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
};

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FileWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each kind of row the export writes, holding a figure its import refuses, written as an older version or
// another program left it: the export either writes a file the import takes, or writes nothing and names it.
TEST_F(ExportRefusal, ARefusedStoredFigureStopsTheExportAndIsNamed)
{
    const struct {
        const char *what;
        const char *table, *set, *key; // the row's table, the change, the row
        QStringList says;              // in the message, beside the project's and mechanism's names
    } cases[] = {
        {"a load coupling's negative inertia",
         "Cylinders",
         "sngJ = -5",
         "lngCylinderID = (SELECT LoadCouplingID FROM LeadScrews)",
         {"Mechanism: Axis", "Window: Coupling", "Figure: Inertia = -5", "Inertia cannot be negative."}},
        {"a pinion's efficiency of 900 %",
         "Pinions",
         "sngEff = 900",
         "lngCylinderID = (SELECT PinionID FROM LeadScrews)",
         {"Mechanism: Axis", "Window: Pinion", "Figure: Efficiency = 900", "must be between 1 and 150"}},
        {"a drive roll count of 2000",
         "DriveRolls",
         "intCount = 2000",
         "lngCylinderID = (SELECT DriveRollsID FROM LeadScrews)",
         {"Mechanism: Axis", "Number of rolls = 2000", "between 0 and 1000"}},
        {"a negative gear ratio",
         "Reducer1",
         "sngGr = -2",
         "lngReducerID = (SELECT Reducer1ID FROM LeadScrews)",
         {"Mechanism: Axis", "Window: Reducer 1", "Figure: sngGr = -2", "cannot be negative"}},
        {"a mechanism's negative lead",
         "LeadScrews",
         "sngLead = -1",
         "1",
         {"Mechanism: Axis", "Window: The mechanism's window", "Figure: sngLead = -1", "cannot be negative"}},
        {"20 motors in parallel",
         "LeadScrews",
         "intCoilsCount = 20",
         "1",
         {"Mechanism: Axis", "Figure: intCoilsCount = 20", "between 1 and 10"}},
        {"a screw marked valid with a lead of 0",
         "LeadScrews",
         "strScrewState = 'V', sngLead = 0",
         "1",
         {"Mechanism: Axis", "Figure: sngLead = 0", "must be greater than 0", "The part is marked valid"}},
        {"an infinite result", "LeadScrews", "sngJTr = 9e999", "1", {"Mechanism: Axis", "Figure: sngJTr = inf"}},
        {"a profile's negative move time",
         "Profiles",
         "TmTri = -1",
         "1",
         {"Mechanism: Axis", "Window: Profile", "Figure: TmTri = -1"}},
        {"a custom profile marked valid that ends moving",
         "Profiles",
         "ProfileType = 'Custom', ValidProfile = 1, logDefinedByDutyCycle = 0",
         "1",
         {"Mechanism: Axis", "Window: Profile", "its points do not make a valid profile"}},
        {"a project's regeneration duty cycle of 80 %",
         "Projects",
         "sngDutyCycle = 80",
         "PROJECTNAME = 'Line 4'",
         {"Window: Power supply sizing of the project", "Figure: sngDutyCycle = 80"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dao::Database &db = *Databases().dbMech;
        for (const char *table : {"Projects", "LeadScrews", "Profiles", "ProfilePoints"})
            db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        const std::int32_t project = fixtures::AddProject("Line 4");
        FullMechanismAdd(project, "Axis", 1, 3, QStringLiteral("ACTUATOR"));
        fixtures::AddProject("Clean"); // exported beside it by Export all projects
        // The points of the filled profile end at a speed other than 0; their times are in seconds.
        db.Execute(QStringLiteral("UPDATE ProfilePoints SET sngTimeUnits = 'sec'"));
        db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(QLatin1String(c.table), QLatin1String(c.set), QLatin1String(c.key)));

        QTemporaryDir dir;
        const QString path = dir.filePath("line.txt");
        const QByteArray earlier = "an earlier file of that name\r\n";
        FileWrite(path, earlier);
        for (const bool all : {false, true}) {
            SCOPED_TRACE(all ? "all projects" : "its project");
            try {
                shell::ExchangeExport(path, all ? shell::AllProjectIds() : std::vector<std::int32_t>{project});
                ADD_FAILURE() << "exported";
                // What a reported export wrote imports.
                EXPECT_NO_THROW(shell::ExchangeImportFile(path, 0));
            } catch (const shell::ExportRefused &refused) {
                const QString message = refused.Description();
                EXPECT_TRUE(message.startsWith("Nothing was exported")) << message.toStdString();
                for (const QString &said : QStringList{"Project: Line 4"} + c.says)
                    EXPECT_TRUE(message.contains(said)) << said.toStdString() << " not in " << message.toStdString();
                EXPECT_TRUE(message.contains("Mend the figure in the window named above, then export again."));
            }
            EXPECT_EQ(FileBytes(path), earlier) << "the earlier file is left as it was";
        }
    }
}

// From the menu, in English and German: one plain message, no error report, no file. Mended, the export goes, and
// so do the figures the import takes (0 for a figure not given yet, a screw marked valid with its lead, a custom
// profile marked valid that ends at rest): nothing sound is stopped.
TEST_F(ExportRefusal, TheMenusExportSaysWhatToMendInTheUsersLanguage)
{
    const error_dialog::PlainBoxesLogged plainBoxes; // the figures told plainly on the way are not what is tested
    const std::int32_t project = fixtures::AddProject("Line 4");
    FullMechanismAdd(project, "Axis", 1, 3, QStringLiteral("ACTUATOR"));
    dao::Database &db = *Databases().dbMech;
    db.Execute(QStringLiteral("UPDATE Cylinders SET sngJ = -5"));
    QTemporaryDir dir;
    const struct {
        int language;
        const char *command;
        QStringList says;
    } cases[] = {
        {0, "mnuFileExportAll", {"Nothing was exported", "Project: Line 4", "Figure: Inertia = -5"}},
        {20000, "mnuFileExport", {"Es wurde nichts exportiert", "Projekt: Line 4", "Wert: Trägheitsmoment = -5"}},
    };
    std::vector<QString> reports;
    const errors::ErrorsCaught caught(
        [&](std::int32_t, const QString &description, const QString &) { reports.push_back(description); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.ProjectTreeFill();
        window.TreeSelect(project);
        Flags().LanguageOffset = c.language;
        dialogs.QueueSaveFile(dir.filePath("line.txt"));
        dialogs.QueueAnswer(ui::Answer::OK);
        window.findChild<QAction *>(QString::fromLatin1(c.command))->trigger();
        Flags().LanguageOffset = 0;
        ASSERT_FALSE(dialogs.Shown().empty());
        for (const QString &said : c.says)
            EXPECT_TRUE(dialogs.Shown().back().text.contains(said))
                << said.toStdString() << " not in " << dialogs.Shown().back().text.toStdString();
        EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::Exclamation);
        EXPECT_FALSE(QFile::exists(dir.filePath("line.txt")));
    }
    EXPECT_TRUE(reports.empty());

    db.Execute(QStringLiteral("UPDATE Cylinders SET sngJ = 5"));
    db.Execute(QStringLiteral("UPDATE Coupling1 SET sngJ = 0"));
    db.Execute(QStringLiteral("UPDATE LeadScrews SET strScrewState = 'V', sngLead = 5"));
    db.Execute(QStringLiteral("UPDATE Profiles SET ProfileType = 'Custom', ValidProfile = 1, "
                              "logDefinedByDutyCycle = 0"));
    db.Execute(QStringLiteral("UPDATE ProfilePoints SET sngTimeUnits = 'sec'"));
    db.Execute(QStringLiteral("UPDATE ProfilePoints SET sngSpeed = 0 WHERE sngTime = (SELECT MAX(sngTime) FROM "
                              "ProfilePoints)"));
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    window.ProjectTreeFill();
    dialogs.QueueSaveFile(dir.filePath("line.txt"));
    dialogs.QueueAnswer(ui::Answer::OK);
    window.findChild<QAction *>(QStringLiteral("mnuFileExportAll"))->trigger();
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Exported 1 project and 1 mechanism"));
    EXPECT_EQ(shell::ExchangeImportFile(dir.filePath("line.txt"), 0).mechanisms, 1);
}

} // namespace
