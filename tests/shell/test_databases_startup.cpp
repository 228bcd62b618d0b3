// Opening the databases at start-up: a first start builds them, a damaged or unbuildable folder gives
// a clear message and leaves nothing open.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/maintenance/StructureCheck.h"
#include "catalog_mods/ModsTemplate.h"
#include "shell/startup/DatabasesStartup.h"
#include "fixtures/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DatabasesStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = Program().AppFolder;
        Program().AppFolder = folder.path() + QLatin1Char('/');
        qputenv("QV_DATA_DIR", fixtures::SourceDataFolder().toUtf8());
    }
    void TearDown() override
    {
        database::DatabasesClose();
        qunsetenv("QV_DATA_DIR");
        Program().AppFolder = previous;
    }
    QTemporaryDir folder;
    QString previous;
};

TEST_F(DatabasesStartup, FirstStartBuildsAndOpensBothDatabases)
{
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_TRUE(Databases().IsOpen());
    EXPECT_TRUE(QFileInfo::exists(database::SystemsPath()));
    EXPECT_TRUE(QFileInfo::exists(database::MechPath()));
    EXPECT_GT(Databases().tblSystems->RecordCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(Program().AppFolder + catalog_mods::TemplateFileName()));
}

// Part rows no mechanism names are removed once, and the user is told how many; with none, nothing is said.
TEST_F(DatabasesStartup, OrphanPartRowsAreRemovedAndCounted)
{
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    for (const char *table : {"Reducer1", "Cylinders"})
        Databases().dbMech->Execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (77)")
                .arg(QLatin1String(table), QLatin1String(table[0] == 'R' ? "lngReducerID" : "lngCylinderID")));
    dialogs.QueueAnswer(ui::Answer::OK);
    OrphanPartRowsTidy(texts::ShowNotice);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "The start-up check removed 2 part row(s) that belonged to no mechanism.");
    OrphanPartRowsTidy(texts::ShowNotice);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(DatabasesStartup, FailuresAreToldAndNothingStaysOpen)
{
    const struct {
        const char *what;
        bool junkFiles;
        const char *dataFolder;
    } cases[] = {
        {"damaged files", true, nullptr},
        {"no scripts to build from", false, "/nonexistent/quarveltonix-data"},
    };
    for (const auto &c : cases) {
        QFile::remove(database::SystemsPath());
        QFile::remove(database::MechPath());
        if (c.junkFiles) {
            for (const QString &path : {database::SystemsPath(), database::MechPath()}) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(4096, '\x5a'));
            }
        }
        if (c.dataFolder)
            qputenv("QV_DATA_DIR", c.dataFolder);
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice)) << c.what;
        EXPECT_FALSE(Databases().IsOpen()) << c.what;
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.what;
        EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Quarveltonix could not open its databases")) << c.what;
        EXPECT_TRUE(dialogs.Shown()[0].text.contains("Error ")) << c.what;
    }
}

// A file the structure check cannot mend (a key column taken out) is told once, by the check, which names
// the table, the column and the file; the opening that then fails adds no second message.
TEST_F(DatabasesStartup, AKeyColumnTheCheckCannotAddIsOneMessage)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    {
        auto catalog = dao::Database::Open(database::SystemsPath(), dao::OpenMode::Shared, false,
                                           database::CatalogConnect());
        catalog->Execute(QStringLiteral("DROP INDEX \"Motors.MotorID\""));
        catalog->Execute(QStringLiteral("ALTER TABLE Motors DROP COLUMN lngMotorID"));
    }
    const auto previous = database::Steps().DatabaseStructureCheck;
    database::Steps().DatabaseStructureCheck = &database::DatabaseStructureCheck;
    const auto back = qScopeGuard([&] { database::Steps().DatabaseStructureCheck = previous; });

    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_FALSE(Databases().IsOpen());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].description.contains("lngMotorID")) << reports[0].description.toStdString();
}

} // namespace
