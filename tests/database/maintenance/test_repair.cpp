// Checking and rebuilding the catalog, and the two command-line words that work on the files.
#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/maintenance/Repair.h"
#include "MaintenanceFiles.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using maintenancetest::Bytes;
using maintenancetest::Content;
using fixtures::LineChanges;
using maintenancetest::FolderFiles;

class Repair : public ::testing::Test {
protected:
    void SetUp() override { Prepare(); }

    void Prepare()
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.units = true, .open = false});
        auto db = dao::Database::Open(Catalog());
        for (int id = 1; id <= 40; ++id)
            fixtures::AddRow(*db, "Systems", {{"SystemID", id}, {"SystemName", QStringLiteral("System %1").arg(id)}});
        db->Execute("DELETE FROM Systems WHERE SystemID > 20"); // free pages for the rebuild to drop
        db->Close();
        before = Content(Catalog());
        files = FolderFiles(folder->Path());
    }

    QString Catalog() const { return folder->File("systems.mdb"); }

    void ExpectUnchanged()
    {
        EXPECT_EQ(LineChanges(before, Content(Catalog())), "");
        EXPECT_EQ(FolderFiles(folder->Path()), files);
    }

    std::unique_ptr<fixtures::ProgramFolder> folder;
    QStringList before;
    QStringList files;
    ui::TestDialogs dialogs;
};

TEST_F(Repair, SoundCatalogIsRebuiltWithTheSameContent)
{
    dialogs.QueueAnswer(ui::Answer::OK);

    EXPECT_TRUE(database::CatalogRepair(texts::ShowNotice));

    ExpectUnchanged();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Repair complete");
}

// A file the engine cannot read is reported and never written: whatever can still be saved from it
// stays there.
TEST_F(Repair, DamagedCatalogIsReportedAndLeftExactlyAsItIs)
{
    struct Case {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
    };
    const Case cases[] = {
        {"not a database at all", [](const QByteArray &) { return QByteArray(8192, 'x'); }},
        {"cut short", [](const QByteArray &file) { return file.left(file.size() / 2); }},
        {"pages overwritten",
         [](const QByteArray &file) {
             QByteArray damaged = file;
             for (qsizetype at = 4096; at + 64 < damaged.size(); at += 4096)
                 damaged.replace(at + 8, 48, QByteArray(48, '\xA5'));
             return damaged;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        QFile file(Catalog());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray damaged = c.damage(file.readAll());
        file.resize(0);
        file.write(damaged);
        file.close();
        ui::TestDialogs boxes;
        std::vector<error_dialog::ReportedError> reports;
        error_dialog::ExpectErrorReport(boxes, reports);

        EXPECT_FALSE(database::CatalogRepair(texts::ShowNotice));

        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].proc, "CatalogRepair");
        EXPECT_EQ(reports[0].number, 3049);
        EXPECT_TRUE(Bytes(Catalog()) == damaged);
        EXPECT_EQ(FolderFiles(folder->Path()), files);
    }
}

TEST_F(Repair, FailureAtAnyFileStepLeavesTheCatalogAsItWas)
{
    maintenancetest::FailingFileSteps counting;
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(counting);
        ASSERT_TRUE(database::CatalogRepair(texts::ShowNotice));
    }
    const QStringList steps = counting.Steps();

    for (int failAt = 1; failAt <= steps.size(); ++failAt) {
        SCOPED_TRACE(steps[failAt - 1].toStdString());
        Prepare();
        const bool tolerated = steps[failAt - 1].startsWith("Remove");
        QCoreApplication::processEvents(); // the turn of the last box is over
        ui::TestDialogs boxes;
        // A file step that fails is told plainly, as the program tells it, never in the error report.
        database::Steps().Tell = texts::ShowNotice;
        const auto tellBack = qScopeGuard([] { database::Steps().Tell = {}; });
        boxes.QueueAnswer(ui::Answer::OK);
        maintenancetest::FailingFileSteps failing(failAt);
        bool repaired = false;
        {
            database::ScopedFileSteps scoped(failing);
            repaired = database::CatalogRepair(texts::ShowNotice);
        }
        EXPECT_EQ(repaired, tolerated);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        if (!tolerated) {
            // A failure that carries no refusal (the steps' own reads) is told by what it is.
            EXPECT_TRUE(boxes.Shown()[0].text.startsWith(QStringLiteral("Injected failure: ")))
                << boxes.Shown()[0].text.toStdString();
        }
        ExpectUnchanged();
        EXPECT_NO_THROW(dao::Database::Open(Catalog(), dao::OpenMode::Exclusive));
    }
}

// A rebuild step that loses a row: the check of the copy passes (the copy is a sound file), but it
// does not hold what the catalog holds, so it never takes the catalog's place.
class RowLosingCompact : public database::FileSteps {
public:
    void Compact(const QString &from, const QString &to) override
    {
        FileSteps::Compact(from, to);
        auto copy = dao::Database::Open(to);
        copy->Execute("DELETE FROM Systems WHERE SystemID = 7");
    }
};

TEST_F(Repair, ACopyThatLacksRowsNeverReplacesTheCatalog)
{
    RowLosingCompact losing;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    {
        database::ScopedFileSteps scoped(losing);
        EXPECT_FALSE(database::CatalogRepair(texts::ShowNotice));
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].description.contains("19 rows of table 'Systems' instead of 20"))
        << reports[0].description.toStdString();
    ExpectUnchanged();
}

// The two command-line words: the work is done, the databases are closed afterwards, and the exit
// code says whether it succeeded.
TEST_F(Repair, CommandLineWordsDoTheirWorkAndLeaveTheDatabasesClosed)
{
    const fixtures::ScopedDataFolder data;
    struct Case {
        const char *name;
        bool compact;
        bool repair;
        std::function<void(const QString &folder)> arrange;
        int exitCode;
        QStringList titles;
    };
    const Case cases[] = {
        {"compact", true, false, [](const QString &) {}, 0, {"Compact complete", "Compact complete"}},
        {"repair", false, true, [](const QString &) {}, 0, {"Repair complete"}},
        // The structure check meets the missing file first and says so plainly; the opening that then fails on
        // it adds no second message.
        {"compact without mech.mdb",
         true,
         false,
         [](const QString &f) { QFile::remove(f + "mech.mdb"); },
         1,
         {"Quarveltonix"}},
        {"neither", false, false, [](const QString &) {}, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        c.arrange(folder->Path());
        ui::TestDialogs boxes;
        std::vector<error_dialog::ReportedError> reports;
        for (const QString &title : c.titles) {
            if (title == "frmErrorHandler")
                error_dialog::ExpectErrorReport(boxes, reports);
            else
                boxes.QueueAnswer(ui::Answer::OK);
        }
        const database::OpenSteps saved = database::Steps();

        EXPECT_EQ(database::RunCommandLineMaintenance(c.compact, c.repair, texts::ShowNotice), c.exitCode);

        database::Steps() = saved;
        QStringList titles;
        for (const ui::ShownBox &box : boxes.Shown())
            titles << (box.kind == ui::BoxKind::Modal ? box.text : box.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_FALSE(Databases().IsOpen());
        for (const error_dialog::ReportedError &report : reports) {
            EXPECT_EQ(report.number, 3024) << "the missing file is reported with its number";
            EXPECT_TRUE(report.description.contains("mech.mdb")) << report.description.toStdString();
        }
        if (reports.size() == 1) {
            EXPECT_EQ(reports[0].proc, "DatabaseStructureCheck");
        }
    }
}

} // namespace
