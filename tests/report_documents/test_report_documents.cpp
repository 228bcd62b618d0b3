// Whole reports through the program's own windows, in English and German.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/Controls.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "search/CatalogReads.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "curves/windows/CurveWindowOpen.h"
#include "curves/windows/frmLargeNTCurve.h"
#include "reports/LayoutCheck.h"
#include "reports/LongestNames.h"
#include "reports/PdfLayoutCheck.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/SystemRows.h"
#include "reports/windows/builders/MechanismReportsPrint.h"
#include "reports/windows/builders/ProgramReportWindows.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileUpdate.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/frmTriangleProfile.h"
#include "catalog_admin/windows/systems/frmSystemList.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "app/windows/ProgramWindows.h"
#include "../report_builders/BuilderFixture.h"
#include "../report_builders/TeeWriter.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/FileChangeCounter.h"
#include "fixtures/PdfTextRuns.h"
#include "fixtures/PdfTools.h"
#include "fixtures/Rows.h"
#include "fixtures/SmallDisk.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

using namespace reportbuilderstest;

namespace {

QString En(int number) { return texts::LoadLanguageString(number); }

// A mechanism of each kind of selected system the demo catalog has.
struct SelectedSystemKind {
    const char *name;
    QVariantMap columns;
    const char *forceKind; // "" for a rotary mechanism
};

std::vector<SelectedSystemKind> SelectedSystemKinds()
{
    return {
        {"servo", {{"SelectedSystem", kServoSystem}, {"SavedSystemIsStepper", false}}, ""},
        {"step", {{"SelectedSystem", 2001}, {"SavedSystemIsStepper", true}}, ""},
        {"gearmotor", {{"SelectedSystem", 701}, {"SavedSystemIsStepper", false}}, ""},
        {"linear",
         {{"SelectedSystem", 901},
          {"SavedSystemIsStepper", false},
          {"sngTravel", 300.0f},
          {"strTravelUnits", QStringLiteral("mm        ")},
          {"intCoilsCount", 1}},
         "Linear"},
        {"cylinder",
         {{"SelectedSystem", 1003},
          {"SavedSystemIsStepper", false},
          {"sngStroke", 100.0f},
          {"strStrokeUnits", QStringLiteral("mm        ")},
          {"logLimitSW", true}},
         "ACTUATOR"},
    };
}

} // namespace

class ReportDocuments : public BuilderFixture {
protected:
    // A print button's sheet, asked for by a window that holds the system `system` (as a curve window does) and
    // shows the record `record` (as a record window does).
    static void SheetAskedFor(const QString &builder, std::int32_t system, std::int32_t record = 0)
    {
        QWidget asking;
        asking.setProperty("SystemID", system);
        asking.setProperty("RecordID", record);
        delete ui::OpenWindow(builder, &asking);
    }

    ReportDocuments()
    {
        RegisterProgramWindows();
        shell::FirstTimeSetup(); // every default unit and margin, as a user's first start leaves them
        for (const char *library : {"libTracelumen.so", "libCurvolux.so"})
            QFile::link(QStringLiteral(QV_PROGRAM_DIR "/") + QString::fromLatin1(library),
                        folder.File(QString::fromLatin1(library)));
    }

    // The mechanism report as the main window's Mechanism > Reports prints it; Print in the setup.
    void Print(const QString &keepAs, const reports::MechanismReportParts &parts = {})
    {
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            // Every prepared-by and -for line filled, so the block under the headers is as tall as it gets.
            for (QLineEdit *box : setup->findChildren<QLineEdit *>())
                if (box->objectName().startsWith(QLatin1String("txtPrepared")))
                    box->setText(box->objectName().mid(3) + QStringLiteral(" Text"));
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        reports::MechanismReportsPrint(nullptr, mechId, parts);
        // The stored units print with their superscripts: a page can always draw them, whatever the screen's
        // fonts can (the tests run as on a screen without).
        for (const reports::DrawnBox &box : drawn.Boxes())
            EXPECT_FALSE(box.text.contains(QLatin1String("^2")) || box.text.contains(QLatin1String("^3")))
                << keepAs.toStdString() << ": " << box.text.toStdString();
        Keep(QStringLiteral("MechResults.PDF"), keepAs);
    }

    void KindMake(const SelectedSystemKind &kind)
    {
        if (*kind.forceKind)
            ForceMechanism(QString::fromLatin1(kind.forceKind), kind.columns);
        else
            MechanismSet(kind.columns);
    }

    // The mechanism report as the setup window comes up, its texts as they are: Print.
    void PrintAsItIs(const reports::MechanismReportParts &parts = {})
    {
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        reports::MechanismReportsPrint(nullptr, mechId, parts);
    }

    // The current mechanism made one of kind `mechType` with the selected system `system` (a stepper's or not),
    // a travel and a stroke, and its profile in the units of the kind's motion, as its window stores it.
    void MechanismOfKind(const char *mechType, const QVariant &system, bool stepper)
    {
        const QString type = QString::fromLatin1(mechType);
        QVariantMap columns{{"SelectedSystem", system},
                            {"SavedSystemIsStepper", stepper},
                            {"sngTravel", 300.0f},
                            {"strTravelUnits", QStringLiteral("mm        ")},
                            {"intCoilsCount", 1},
                            {"sngStroke", 100.0f},
                            {"strStrokeUnits", QStringLiteral("mm        ")},
                            {"logLimitSW", true}};
        if (type == QLatin1String("Linear") || type == QLatin1String("ACTUATOR")) {
            ForceMechanism(type, columns);
        } else {
            columns.insert(QStringLiteral("MechType"), type);
            MechanismSet(columns);
        }
        const bool rotary = profile::IsRotaryKind(type);
        Databases().dbMech->Execute(
            QStringLiteral("UPDATE Profiles SET NmLTriUnits = ?, DispLTriUnits = ?, AlTriUnits = ?"),
            {units::UnitCodePad(rotary ? QStringLiteral("RPM") : QStringLiteral("mm/s")),
             units::UnitCodePad(rotary ? QStringLiteral("revs") : QStringLiteral("mm")),
             units::UnitCodePad(rotary ? QStringLiteral("rad/s^2") : QStringLiteral("mm/s^2"))});
    }

    // The change counters of the projects file and the catalog.
    std::pair<long long, long long> ChangeCounters() const
    {
        return {fixtures::FileChangeCounter(folder.File(QStringLiteral("mech.mdb"))),
                fixtures::FileChangeCounter(folder.File(QStringLiteral("systems.mdb")))};
    }

    // Keeps a copy of the document to look at (QV_REPORT_PDFS) and checks that its pages read cleanly: as the
    // engine drew them, and as the document's words read back.
    void Keep(const QString &file, const QString &keepAs)
    {
        for (const QString &problem : reporttest::LayoutProblems(drawn.Boxes()))
            ADD_FAILURE() << keepAs.toStdString() << ": " << problem.toStdString();
        for (const QString &problem : reporttest::PdfLayoutProblems(folder.File(file)))
            ADD_FAILURE() << keepAs.toStdString() << ": " << problem.toStdString();
        drawn.Clear();
        const QString folderToKeep = qEnvironmentVariable("QV_REPORT_PDFS");
        if (folderToKeep.isEmpty())
            return;
        QDir().mkpath(folderToKeep);
        const QString target = folderToKeep + QLatin1Char('/') + keepAs + QStringLiteral(".pdf");
        QFile::remove(target);
        QFile::copy(folder.File(file), target);
    }

    // The motor sheet's heading "<system> Performance" reads as the program words it whatever script the system's
    // name is in: "Performance" ends its line at the right. Before, a name that begins from right to left turned
    // the heading around and printed "Performance" at the left.
    void ExpectPerformanceHeadingEndsItsLine(const reporttest::NameScript &script)
    {
        QString complaint;
        const std::vector<reporttest::PdfWord> words = reporttest::PdfWords(
            folder.File(QStringLiteral("Catalog_Specs.pdf")), &complaint);
        const auto heading = std::find_if(words.begin(), words.end(), [](const reporttest::PdfWord &word) {
            return word.text == QLatin1String("Performance");
        });
        ASSERT_NE(heading, words.end()) << script.script << complaint.toStdString();
        for (const reporttest::PdfWord &word : words)
            if (word.page == heading->page && std::abs(word.box.center().y() - heading->box.center().y()) < 1) {
                EXPECT_LE(word.box.right(), heading->box.right()) << script.script << ": " << word.text.toStdString();
            }
    }

    // What a catalog sheet shows where its template is ours: the rows in the program's language, a unit
    // beside each figure, "-" where the product has no figure.
    void ExpectRowsOfTheSheet(const QByteArray &sheet, std::int32_t offset)
    {
        if (sheet == "stepmtrspecs") {
            for (int row : {3260, 3261, 3262, 3263, 3264, 3265, 2250})
                EXPECT_TRUE(writer->Texts().contains(En(row))) << row << " in " << offset;
            if (offset) {
                EXPECT_FALSE(writer->Texts().contains(QStringLiteral("Holding torque:")));
            }
        } else if (sheet == "gearmotr") {
            EXPECT_EQ(writer->RightOf(En(3268), 1), QStringLiteral("arc-min"));
        } else if (sheet == "actuatorspecs" || sheet == "rodlessactuatorspecs" || sheet == "precisiontablespecs") {
            // The demo products give speeds at 120 and 240 V only (rows 3272 to 3275).
            for (int row : {3272, 3273}) {
                EXPECT_NE(writer->RightOf(En(row)), QStringLiteral("-")) << sheet.constData() << " " << row;
                EXPECT_FALSE(writer->RightOf(En(row), 1).isEmpty()) << sheet.constData() << " " << row;
            }
            for (int row : {3274, 3275}) {
                EXPECT_EQ(writer->RightOf(En(row)), QStringLiteral("-")) << sheet.constData() << " " << row;
                EXPECT_EQ(writer->RightOf(En(row), 1), QString()) << sheet.constData() << " " << row;
            }
            if (offset) {
                EXPECT_FALSE(writer->Texts().contains(QStringLiteral("Peak force:")));
            }
        }
    }

    reports::ScopedDrawnBoxes drawn;
    std::shared_ptr<TeeWriter> writer;
    pdf::ScopedWriterFactory writers{[this] { return writer = std::make_shared<TeeWriter>(); }};
};

TEST_F(ReportDocuments, LeadScrewWithServoSystemInEnglishAndGerman)
{
    for (std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        Print(offset ? QStringLiteral("leadscrew-de") : QStringLiteral("leadscrew-en"));
        ASSERT_TRUE(writer);
        EXPECT_EQ(writer->Titles(), QStringList({En(1838), En(2305), En(1554), En(1948)}));
        EXPECT_TRUE(writer->images.contains(folder.File(QStringLiteral("NTCurve.bmp"))) ||
                    writer->images.join(' ').contains(QStringLiteral("NTCurve.bmp")));
        EXPECT_FALSE(Flags().ReportPrinting);
    }
}

// The selected system deleted from the catalog: printing the report writes nothing to the projects file, and the
// profile page shows the torques stored with the mechanism, never 0 as if they had been computed.
TEST_F(ReportDocuments, PrintingWithTheSelectedSystemGoneWritesNothing)
{
    // Solved and stored as a save does.
    ASSERT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), [](const texts::Notice &) {}));
    MechanismCurrent();
    Print(QStringLiteral("leadscrew-before-delete"));
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->Texts().contains(QStringLiteral("0.3514")));
    // Deleted as the catalog browser deletes it, the shared system rows standing elsewhere.
    Databases().tblSystems->SetIndex(QStringLiteral("Primary"));
    Databases().tblSystems->Seek(QStringLiteral("="), {101});
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = ?"), {kServoSystem});
    const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
    for (std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [this](QWidget *setup) {
            dialogs.QueueAnswer(ui::Answer::OK); // then: the system is no longer in the catalog
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        reports::MechanismReportsPrint(nullptr, mechId, {});
        Keep(QStringLiteral("MechResults.PDF"),
             offset ? QStringLiteral("system-gone-de") : QStringLiteral("system-gone-en"));
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->Texts().contains(QStringLiteral("0.3514")));
        EXPECT_TRUE(writer->Texts().contains(QStringLiteral("-0.3514")));
        EXPECT_TRUE(writer->Texts().contains(texts::LoadLanguageString(3731)));
    }
    Flags().LanguageOffset = 0;
    EXPECT_EQ(En(3731),
              "no longer in the catalog: the torque or force of each segment is the one stored with the mechanism");
}

// The selected system dropped by a catalog update, which keeps its name: the report says which system is gone, in
// the box, on the page that stands for the system's sheets and where the profile page prints the system's name, in
// the language shown, with or without the profile page.
TEST_F(ReportDocuments, ASystemTheCatalogUpdateDroppedIsNamed)
{
    ASSERT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), [](const texts::Notice &) {}));
    const QString name = reports::SystemNameOf(kServoSystem, false);
    ASSERT_FALSE(name.isEmpty());
    database::DatabasesClose();
    const QString delivered = folder.File(QStringLiteral("newsystems.mdb"));
    ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("systems.mdb")), delivered));
    dao::Database::Open(delivered)->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = ?"), {kServoSystem});
    {
        const fixtures::ScopedDataFolder data;
        const database::OpenSteps saved = database::Steps();
        database::MaintenanceStepsInstall([](const texts::Notice &) {});
        database::DatabasesOpen();
        database::Steps() = saved;
    }
    ASSERT_FALSE(QFile::exists(delivered)) << "the update ran";
    MechanismCurrent();
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    const struct {
        int offset;
        QString told;
        QString page;
        QString profile;
    } languages[] = {
        {0,
         "The system selected for this mechanism, " + name +
             ", is no longer in the catalog. The report is printed without the system's pages.",
         "The system selected for this mechanism, " + name + ", is no longer in the catalog.",
         name +
             " (no longer in the catalog): the torque or force of each segment is the one stored with the mechanism"},
        {20000,
         "Das für diese Mechanik gewählte System, " + name +
             ", ist nicht mehr im Katalog. Der Bericht wird ohne die Seiten des Systems gedruckt.",
         "Das für diese Mechanik gewählte System, " + name + ", ist nicht mehr im Katalog.",
         name + " (nicht mehr im Katalog): Moment bzw. Kraft jedes Abschnitts sind die mit der Mechanik gespeicherten"},
    };
    for (const auto &language : languages) {
        for (const bool withProfile : {true, false}) {
            SCOPED_TRACE(std::to_string(language.offset) + (withProfile ? "" : ", without the profile"));
            Flags().LanguageOffset = language.offset;
            dialogs.QueueModal(QStringLiteral("frmReportSetup"), [this](QWidget *setup) {
                dialogs.QueueAnswer(ui::Answer::OK); // then: the system is no longer in the catalog
                setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
            });
            const std::size_t before = dialogs.Shown().size();
            reports::MechanismReportsPrint(nullptr, mechId, {.noProfile = !withProfile});
            Keep(QStringLiteral("MechResults.PDF"), QStringLiteral("system-dropped-%1%2")
                                                        .arg(language.offset ? "de" : "en")
                                                        .arg(withProfile ? "" : "-without-profile"));
            QStringList told;
            for (std::size_t i = before; i < dialogs.Shown().size(); ++i)
                if (dialogs.Shown()[i].title == En(3539))
                    told << dialogs.Shown()[i].text;
            EXPECT_EQ(told, QStringList{language.told});
            ASSERT_TRUE(writer);
            EXPECT_TRUE(writer->Texts().contains(language.page)) << writer->Texts().join('|').toStdString();
            // The profile page's line continues on a second line rather than shrink below a readable size.
            EXPECT_EQ(writer->Texts().join(QLatin1Char(' ')).contains(language.profile), withProfile)
                << writer->Texts().join('|').toStdString();
        }
    }
}

// A profile stored on a screen that shows superscripts and printed on one that does not, and the other way
// round: the profile window drawn for the picture shows the acceleration unit in the other spelling than it is
// stored, and still printing writes nothing to the projects file.
// The profile picture is drawn by an editor of the mechanism printed: one open on another mechanism is left alone and
// one is made for the picture; one open on the mechanism printed draws it. Either stays shown.
TEST_F(ReportDocuments, TheProfilePictureIsDrawnByAnEditorOfTheMechanismPrinted)
{
    const std::int32_t other = LeadScrewAdd(QStringLiteral("Outfeed axis"));
    std::vector<std::int32_t> made;
    const ui::ScopedRecordWindowFactory counted(QStringLiteral("frmTriangleProfile"),
                                                [&](std::int32_t id, QWidget *parent) -> QWidget * {
                                                    made.push_back(id);
                                                    return profile::ProfileEditorMake(id, parent);
                                                });
    for (const std::int32_t open : {other, mechId}) {
        SCOPED_TRACE(open == mechId ? "an editor of the mechanism printed open" : "an editor of another open");
        made.clear();
        const std::unique_ptr<profile::frmTriangleProfile> editor(profile::ProfileEditorMake(open));
        editor->show();
        PrintAsItIs();
        ASSERT_TRUE(writer);
        EXPECT_EQ(made, open == mechId ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{mechId});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->MechId(), open);
    }
}

TEST_F(ReportDocuments, PrintingWritesNothingWhateverTheScreenShows)
{
    for (const bool storedWithSuperscripts : {false, true}) {
        SCOPED_TRACE(storedWithSuperscripts);
        Flags().SuperscriptsAvailable = storedWithSuperscripts;
        ASSERT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), [](const texts::Notice &) {}));
        MechanismCurrent();
        Flags().SuperscriptsAvailable = !storedWithSuperscripts;
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); // the headings as they are
        });
        reports::MechanismReportsPrint(nullptr, mechId, {});
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->Texts().contains(QStringLiteral("0.3514")));
    }
}

// A report on a nearly full disk: the profile's refresh, its picture and the document all fail, and the
// user gets one plain message (no error report), which names the file that could not be written and says
// what to do. No document is opened; with room again, the report prints.
TEST_F(ReportDocuments, AReportOnAFullDiskIsOneMessageThatNamesTheFile)
{
    // Room for no new file at all; room for the database's small writes but not for a picture.
    for (const rlim_t room : {rlim_t(2048), rlim_t(64 * 1024)}) {
        SCOPED_TRACE(room);
        QApplication::processEvents(); // the events run between two prints
        const std::size_t shownBefore = dialogs.Shown().size();
        {
            fixtures::DiskLimit full(room);
            dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
                setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
            });
            dialogs.QueueAnswer(ui::Answer::OK);
            reports::MechanismReportsPrint(nullptr, mechId, {});
        }
        ASSERT_EQ(dialogs.Shown().size(), shownBefore + 2); // the setup window and the message
        const QString message = dialogs.Shown().back().text;
        EXPECT_TRUE(message.contains(QStringLiteral("Make room on the disk"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder.File(QString())))) << message.toStdString();
        EXPECT_TRUE(opened.Requests().isEmpty());
        EXPECT_FALSE(Flags().ReportPrinting);
    }

    Print(QStringLiteral("after-full-disk"));
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->IsEnded());
    EXPECT_EQ(opened.Requests().size(), 1);
}

// A real disk that fills up while the report is made (the program folder with its databases on a small file
// system), for mechanisms of each kind of selected system: whatever the room, the user gets either the
// document or one plain message, never the error report, and nothing unfinished is opened. A print writes
// nothing to the databases (their change counters stay), so what stops it is never a database that could not
// be written: only the document and its pictures need room.
TEST_F(ReportDocuments, AReportOnAFullFileSystemIsTheDocumentOrOnePlainMessage)
{
    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        KindMake(kind);
        // No room at all; for a little; for the profile's picture but not the curve's; for everything.
        for (const long room : {0L, 32 * 1024L, 256 * 1024L, 4 * 1024 * 1024L}) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(room));
            const auto outcome = fixtures::OnSmallDiskWithContent(folder.Path(), room, [&]() -> std::string {
                database::DatabasesClose();
                database::DatabasesOpen();
                MechanismCurrent();
                if (!fixtures::FillSmallDisk(folder.Path(), room))
                    return "the disk could not be filled";
                const std::pair<long long, long long> counters = ChangeCounters();
                std::string reported; // what reached the error report
                const errors::ErrorsCaught caught(
                    [&](std::int32_t number, const QString &description, const QString &proc) {
                        reported += "{" + std::to_string(number) + " in " + proc.toStdString() + ": " +
                                    description.toStdString() + "} ";
                    });
                ui::ScriptedDialogs boxes;
                boxes.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
                    setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
                });
                boxes.QueueAnswer(ui::Answer::OK);
                reports::MechanismReportsPrint(nullptr, mechId, {});
                std::string told = reported;
                for (const ui::ShownBox &box : boxes.Shown())
                    told += "[" + box.text.toStdString() + "] ";
                for (const QString &failure : boxes.Failures())
                    told += "(" + failure.toStdString() + ") ";
                const std::size_t messages = boxes.Shown().size() - 1; // besides the setup window
                const bool printed = !opened.Requests().isEmpty();
                if (!reported.empty() || !boxes.Failures().isEmpty() || messages != (printed ? 0u : 1u) ||
                    told.find("Unknown error") != std::string::npos || told.find("strStage") != std::string::npos ||
                    told.find("database") != std::string::npos || (room >= 4 * 1024 * 1024L && !printed))
                    return (printed ? "printed: " : "not printed: ") + told;
                if (ChangeCounters() != counters)
                    return "a database was written";
                return std::string();
            });
            if (!outcome) {
                GTEST_SKIP() << "no small file system can be made here";
            }
            EXPECT_EQ(*outcome, "");
        }
    }
}

// Every mechanism kind, with a selected system where the demo catalog has one of its kind: the sections
// in order, in English and German, no failure on the way.
TEST_F(ReportDocuments, EveryKindOfMechanismInEnglishAndGerman)
{
    struct Case {
        const char *name;
        const char *mechType;
        QVariant system;
        bool stepper;
        QList<int> titles;
    };
    const QVariant none;
    const Case cases[] = {
        {"rack", "Rack And Pinion", kServoSystem, false, {1625, 1893, 1554, 1948}},
        {"conveyor", "Conveyor", none, false, {1671, 1592, 1554}},
        {"niprolls", "Nip Rolls", none, false, {1806, 1699, 1554}},
        {"rotary", "Rotary", none, false, {1175, 1149, 1554}},
        {"directentry", "Direct Entry", none, false, {2024, 1411, 1554}},
        {"spindle", "Spindle", none, false, {2941, 2948, 1554}},
        {"step", "Leadscrew", 2001, true, {1838, 2305, 1554, 1948}},
        {"gearmotor", "Leadscrew", 701, false, {1838, 2305, 1554, 1948}},
        {"linear", "Linear", 901, false, {2043, 1554, 1948}},
        {"cylinder", "ACTUATOR", 1003, false, {2949, 1554, 1948}},
    };
    for (const Case &c : cases) {
        MechanismOfKind(c.mechType, c.system, c.stepper);
        for (std::int32_t offset : {0, 20000}) {
            Flags().LanguageOffset = offset;
            writer.reset();
            Print(QString::fromLatin1(c.name) + (offset ? QStringLiteral("-de") : QStringLiteral("-en")));
            ASSERT_TRUE(writer) << c.name;
            QStringList expected;
            for (int title : c.titles)
                expected << En(title);
            EXPECT_EQ(writer->Titles(), expected) << c.name << " " << offset;
            EXPECT_TRUE(writer->IsEnded()) << c.name;
            // Before a system is chosen the profile says so and has no torque column.
            const bool chosen = c.system.isValid();
            EXPECT_EQ(writer->Texts().contains(En(3269)), !chosen) << c.name << " " << offset;
            const QString load = QByteArray(c.mechType) == "Linear" || QByteArray(c.mechType) == "ACTUATOR"
                                     ? QStringLiteral("Force")
                                     : QStringLiteral("Torque");
            EXPECT_EQ(writer->Texts().contains(load), chosen) << c.name << " " << offset;
        }
        Flags().LanguageOffset = 0;
    }
}

// The first print of a session, before any search: the report of a mechanism of each kind of selected system
// reads the selected system's curves by their key, never a curve table whole, so that it costs the same
// whatever the catalog's size.
TEST_F(ReportDocuments, AFirstPrintReadsNoCurveTableWhole)
{
    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        SCOPED_TRACE(kind.name);
        KindMake(kind);
        const std::uint64_t reads = search::CatalogReads::CurveTableReads();
        Print(QStringLiteral("first-print-") + QLatin1String(kind.name));
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->IsEnded());
        EXPECT_EQ(search::CatalogReads::CurveTableReads(), reads);
    }
}

// Names in the scripts of the program's users print as they are stored, in every report that shows them, read
// back from each document as a reader extracts it: the mechanism report of each kind of selected system (its
// results, inputs, profile and the system's data sheet show the project, the mechanism, the Prepared-for text
// and the system), a motor's and a drive's catalog sheet, a system's curve sheet and its full specifications.
// Nothing is told: every character is in the report font.
TEST_F(ReportDocuments, EveryReportPrintsTheNamesAsStored)
{
    const QString project = QString::fromUtf8(
        "\u0141\u00f3d\u017a \u010c\u0159 \u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const QString mechanism = QString::fromUtf8("A\u011f\u0131r \u0130stanbul \u015fube \u0150");
    const QString preparedFor = QString::fromUtf8("\u041f\u0440\u0438\u0432\u043e\u0434 \u0401\u0436");
    Databases().dbMech->Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                                {project, projectId});
    MechanismSet({{QStringLiteral("MechName"), mechanism}});
    const auto textOf = [this](const QString &file, const QString &keepAs) {
        Keep(file, keepAs);
        const fixtures::PdfToolOutput text = fixtures::PdfToText(folder.File(file));
        EXPECT_TRUE(text.ran) << keepAs.toStdString() << ": " << text.complaints.toStdString();
        return text.out;
    };

    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        SCOPED_TRACE(kind.name);
        KindMake(kind);
        const bool step = kind.columns.value(QStringLiteral("SavedSystemIsStepper")).toBool();
        const QString system = QString::fromUtf8("\u03a3\u03cd\u03c3\u03c4\u03b7\u03bc\u03b1 \u017d-") +
                               QLatin1String(kind.name);
        CatalogSet(step ? QStringLiteral("StepSystems") : QStringLiteral("Systems"), QStringLiteral("SystemID"),
                   kind.columns.value(QStringLiteral("SelectedSystem")).toInt(),
                   {{QStringLiteral("SystemName"), system}});
        writer.reset();
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
            setup->findChild<QLineEdit *>(QStringLiteral("txtPreparedForName"))->setText(preparedFor);
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        reports::MechanismReportsPrint(nullptr, mechId, {});
        ASSERT_TRUE(writer);
        const QString text = textOf(QStringLiteral("MechResults.PDF"),
                                    QStringLiteral("names-") + QLatin1String(kind.name));
        for (const QString &name : {project, mechanism, preparedFor, system})
            EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in\n" << text.toStdString();
        EXPECT_EQ(writer->MissingCharacters(), QString());
    }

    const QString motor = QString::fromUtf8("\u041c\u043e\u0442\u043e\u0440 \u0141\u00d3-6");
    const QString drive = QString::fromUtf8("\u0395\u03bd\u03b9\u03c3\u03c7\u03c5\u03c4\u03ae\u03c2 \u010c-2");
    const QString servo = QString::fromUtf8("\u015eerv\u00f8 \u0393\u0394 106");
    database::SharedDatabases &d = Databases();
    d.tblSystems->SetIndex(QStringLiteral("Primary"));
    d.tblSystems->Seek(QStringLiteral("="), {kServoSystem});
    ASSERT_FALSE(d.tblSystems->NoMatch());
    const std::int32_t servoMotor = dao::ToLong(d.tblSystems->Get(QStringLiteral("MotorID")));
    const std::int32_t servoDrive = dao::ToLong(d.tblSystems->Get(QStringLiteral("AmpID")));
    CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), servoMotor,
               {{QStringLiteral("strMName"), motor}});
    CatalogSet(QStringLiteral("Amps"), QStringLiteral("lngAmpID"), servoDrive, {{QStringLiteral("strAmpName"), drive}});
    CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem,
               {{QStringLiteral("SystemName"), servo}});
    d.tblSystems->Seek(QStringLiteral("="), {kServoSystem});
    struct Sheet {
        const char *builder;
        dao::Recordset *table;
        const char *index;
        std::int32_t key;
        QStringList names;
    };
    const Sheet sheets[] = {
        {"MotorSpecsPrint", d.tblMotors.get(), "MotorID", servoMotor, {motor}},
        {"AmpSpecsPrint", d.tblAmps.get(), "AmpID", servoDrive, {drive}},
        {"NTSpecsPrint", d.tblSystems.get(), "Primary", kServoSystem, {servo}},
    };
    for (const Sheet &sheet : sheets) {
        SCOPED_TRACE(sheet.builder);
        sheet.table->SetIndex(QLatin1String(sheet.index));
        sheet.table->Seek(QStringLiteral("="), {sheet.key});
        ASSERT_FALSE(sheet.table->NoMatch());
        if (sheet.table != d.tblMotors.get()) { // the curve window draws the system's motor
            d.tblMotors->SetIndex(QStringLiteral("MotorID"));
            d.tblMotors->Seek(QStringLiteral("="), {servoMotor});
        }
        writer.reset();
        SheetAskedFor(QLatin1String(sheet.builder), kServoSystem);
        ASSERT_TRUE(writer);
        const QString text = textOf(QStringLiteral("Catalog_Specs.pdf"),
                                    QStringLiteral("names-") + QLatin1String(sheet.builder));
        for (const QString &name : sheet.names)
            EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in\n" << text.toStdString();
        EXPECT_EQ(writer->MissingCharacters(), QString());
    }
    writer.reset();
    reports::ProgramReportWindows windows(nullptr);
    EXPECT_TRUE(reports::PrintFullSpecs(windows, kServoSystem, false));
    ASSERT_TRUE(writer);
    const QString text = textOf(QStringLiteral("Catalog_Specs.pdf"), QStringLiteral("names-full-specs"));
    for (const QString &name : {motor, drive, servo})
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in\n" << text.toStdString();
    for (const ui::ShownBox &box : dialogs.Shown())
        if (box.kind != ui::BoxKind::Modal) {
            ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
        }
}

// Names as long as a name may be, of wide letters and markup, print whole on every page of the mechanism report
// of each kind of selected system, in English and German: before, the project's name ran over the
// "Mechanism:" heading beside it and the mechanism's past the right margin (Keep checks every page).
TEST_F(ReportDocuments, NamesAsLongAsANameMayBePrintWholeAndApart)
{
    const QString project = QStringLiteral("Line <b>3</b> &amp; <img src=/tmp/x.png>");
    const QString mechanism = QString::fromUtf8("\u0141\u00d3D\u0179 \u010c\u0158 \u039c\u03a9 "
                                                "\u0395\u039b\u039b\u0386\u0394\u0391 \u0416\u0423\u041a "
                                                "\u011eI\u015e MMWWMMWWMMWWMM");
    const QString preparedFor = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    ASSERT_EQ(project.size(), 40);
    ASSERT_EQ(mechanism.size(), 40);
    Databases().dbMech->Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                                {project, projectId});
    MechanismSet({{QStringLiteral("MechName"), mechanism}});
    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        KindMake(kind);
        for (const bool german : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (german ? " German" : " English"));
            Flags().LanguageOffset = german ? 20000 : 0;
            dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
                setup->findChild<QLineEdit *>(QStringLiteral("txtPreparedForName"))->setText(preparedFor);
                setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
            });
            reports::MechanismReportsPrint(nullptr, mechId, {});
            Keep(QStringLiteral("MechResults.PDF"),
                 QStringLiteral("long-names-%1-%2").arg(QLatin1String(kind.name), german ? "de" : "en"));
            // A name too wide for its place continues on the next line: read in the reader's order, its lines
            // follow one another.
            const fixtures::PdfToolOutput text = fixtures::PdfToText(folder.File(QStringLiteral("MechResults.PDF")),
                                                                     false);
            ASSERT_TRUE(text.ran) << text.complaints.toStdString();
            const auto squeezed = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
            for (const QString &name : {project, mechanism, preparedFor})
                EXPECT_TRUE(squeezed(text.out).contains(squeezed(name))) << name.toStdString() << " in\n"
                                                                         << text.out.toStdString();
        }
    }
}

// Every name as long as its box allows, in each script the report fonts have: the mechanism report of each kind
// of selected system (its results, inputs, profile and system data pages; a profile by its duty cycle too), the
// system's data sheet as its curve window prints it and the catalog's documents, in English and German, every
// prepared-by and -for line filled. Read from the documents (Keep),
// no word leaves the printable area or prints over another. Before, every line a name continued on moved the
// footer down to the paper's edge, and a system's name of 70 characters ran off the data sheet's edges.
TEST_F(ReportDocuments, TheLongestNamesInEveryScriptStayOnThePaperAndApart)
{
    using reporttest::NameOfLength;
    const auto name = [this](const reporttest::NameScript &script) {
        Databases().dbMech->Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                                    {NameOfLength(script, reporttest::kLongestName, QLatin1Char('1')), projectId});
        MechanismSet({{QStringLiteral("MechName"), NameOfLength(script, reporttest::kLongestName, QLatin1Char('2'))}});
    };
    // Each kind of selected system, and last the servo's profile defined by its duty cycle (its own template).
    struct Case {
        SelectedSystemKind kind;
        bool dutyCycle;
    };
    std::vector<Case> cases;
    for (const SelectedSystemKind &kind : SelectedSystemKinds())
        cases.push_back({kind, false});
    cases.push_back({SelectedSystemKinds().front(), true});
    for (const auto &[kind, dutyCycle] : cases) {
        if (dutyCycle) {
            MechanismOfKind("Leadscrew", kServoSystem, false);
            DutyCycleProfile(40);
        } else {
            KindMake(kind);
        }
        const QString what = QLatin1String(kind.name) + (dutyCycle ? QStringLiteral("-duty") : QString());
        const bool step = kind.columns.value(QStringLiteral("SavedSystemIsStepper")).toBool();
        const std::int32_t system = kind.columns.value(QStringLiteral("SelectedSystem")).toInt();
        for (const reporttest::NameScript &script : reporttest::NameScripts()) {
            name(script);
            // A user names the servo and step systems defined by hand (the others' names find their parts).
            if (step || system == kServoSystem)
                CatalogSet(step ? QStringLiteral("StepSystems") : QStringLiteral("Systems"), QStringLiteral("SystemID"),
                           system,
                           {{QStringLiteral("SystemName"),
                             NameOfLength(script, step ? 50 : reporttest::kLongestSystemName, QLatin1Char('3'))}});
            for (const bool german : {false, true}) {
                const QString keepAs =
                    QStringLiteral("longest-%1-%2-%3").arg(QLatin1String(script.script), what, german ? "de" : "en");
                SCOPED_TRACE(keepAs.toStdString());
                Flags().LanguageOffset = german ? 20000 : 0;
                dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
                    reporttest::PreparedLinesFill(*setup, script);
                    setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
                });
                QFile::remove(folder.File(QStringLiteral("MechResults.PDF")));
                if (!script.drawn)
                    dialogs.QueueAnswer(ui::Answer::OK); // the characters not printed, told once
                reports::MechanismReportsPrint(nullptr, mechId, {});
                ASSERT_TRUE(QFile::exists(folder.File(QStringLiteral("MechResults.PDF"))));
                Keep(QStringLiteral("MechResults.PDF"), keepAs);
            }
        }
    }
    // The system data sheet alone, as the servo system's curve window prints it, and the catalog's documents of
    // a servo and a step system.
    database::SharedDatabases &d = Databases();
    d.tblSystems->SetIndex(QStringLiteral("Primary"));
    d.tblSystems->Seek(QStringLiteral("="), {kServoSystem});
    ASSERT_FALSE(d.tblSystems->NoMatch());
    const QVariant servoMotor = d.tblSystems->Get(QStringLiteral("MotorID"));
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        CatalogSet(
            QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem,
            {{QStringLiteral("SystemName"), NameOfLength(script, reporttest::kLongestSystemName, QLatin1Char('3'))}});
        CatalogSet(QStringLiteral("StepSystems"), QStringLiteral("SystemID"), 2001,
                   {{QStringLiteral("SystemName"), NameOfLength(script, 50, QLatin1Char('3'))}});
        for (const bool german : {false, true}) {
            Flags().LanguageOffset = german ? 20000 : 0;
            for (const auto &[system, step] : {std::pair(kServoSystem, false), std::pair(2001, true)}) {
                writer.reset();
                reports::ProgramReportWindows windows(nullptr);
                if (!script.drawn)
                    dialogs.QueueAnswer(ui::Answer::OK);
                EXPECT_TRUE(reports::PrintFullSpecs(windows, system, step)) << script.script;
                if (!step)
                    ExpectPerformanceHeadingEndsItsLine(script);
                Keep(QStringLiteral("Catalog_Specs.pdf"),
                     QStringLiteral("longest-%1-catalog-%2-%3")
                         .arg(QLatin1String(script.script), step ? "step" : "servo", german ? "de" : "en"));
            }
            d.tblSystems->SetIndex(QStringLiteral("Primary"));
            d.tblSystems->Seek(QStringLiteral("="), {kServoSystem});
            d.tblMotors->SetIndex(QStringLiteral("MotorID"));
            d.tblMotors->Seek(QStringLiteral("="), {servoMotor});
            writer.reset();
            if (!script.drawn)
                dialogs.QueueAnswer(ui::Answer::OK);
            SheetAskedFor(QStringLiteral("NTSpecsPrint"), kServoSystem);
            ASSERT_TRUE(writer) << script.script;
            Keep(QStringLiteral("Catalog_Specs.pdf"),
                 QStringLiteral("longest-%1-ntspecs-%2").arg(QLatin1String(script.script), german ? "de" : "en"));
        }
    }
    Flags().LanguageOffset = 0;
}

// Every text of every mechanism kind's report prints readable and in its line's size, read from the document:
// with names that fit their places every text of a line prints in one size (a unit as its label and figure,
// whatever blanks pad it); with names of 40 capitals and of 40 Greek, Cyrillic and accented letters no text is
// smaller than 6 pt and no name smaller than 8 pt, and a name too wide for its place continues on the next line,
// a one-word name broken inside itself. In English and German.
TEST_F(ReportDocuments, EveryTextPrintsInItsLinesSizeAndNoneBelow6Pt)
{
    struct Names {
        const char *what;
        QString project, mechanism, preparedFor;
    };
    const Names nameSets[] = {
        {"short names", QStringLiteral("Packaging line"), QStringLiteral("Infeed axis"), QStringLiteral("ACME")},
        {"long names", QString(40, QLatin1Char('W')),
         QString::fromUtf8("\u0141\u00d3D\u0179 \u010c\u0158 \u039c\u03a9 \u0395\u039b\u039b\u0386\u0394\u0391 "
                           "\u0416\u0423\u041a \u011eI\u015e MMWWMMWWMMWWMM"),
         QString(40, QLatin1Char('M'))},
    };
    struct Kind {
        const char *name;
        const char *mechType;
        QVariant system;
        bool stepper;
    };
    const Kind kinds[] = {
        {"rack", "Rack And Pinion", kServoSystem, false},
        {"conveyor", "Conveyor", {}, false},
        {"niprolls", "Nip Rolls", {}, false},
        {"rotary", "Rotary", {}, false},
        {"directentry", "Direct Entry", {}, false},
        {"spindle", "Spindle", {}, false},
        {"step", "Leadscrew", 2001, true},
        {"gearmotor", "Leadscrew", 701, false},
        {"linear", "Linear", 901, false},
        {"cylinder", "ACTUATOR", 1003, false},
    };
    for (const Kind &kind : kinds) {
        MechanismOfKind(kind.mechType, kind.system, kind.stepper);
        for (const Names &names : nameSets) {
            Databases().dbMech->Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                                        {names.project, projectId});
            MechanismSet({{QStringLiteral("MechName"), names.mechanism}});
            const QStringList nameList{names.project, names.mechanism, names.preparedFor};
            const bool fit = QByteArray(names.what) == "short names";
            for (const bool german : {false, true}) {
                const QString keepAs = QStringLiteral("sizes-%1-%2-%3")
                                           .arg(QLatin1String(kind.name), fit ? "short" : "long", german ? "de" : "en");
                SCOPED_TRACE(keepAs.toStdString());
                Flags().LanguageOffset = german ? 20000 : 0;
                dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
                    setup->findChild<QLineEdit *>(QStringLiteral("txtPreparedForName"))->setText(names.preparedFor);
                    setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
                });
                reports::MechanismReportsPrint(nullptr, mechId, {});
                Keep(QStringLiteral("MechResults.PDF"), keepAs);
                const QList<fixtures::PdfTextRun> runs = fixtures::PdfTextRuns(
                    folder.File(QStringLiteral("MechResults.PDF")));
                ASSERT_GT(runs.size(), 50);
                const auto ofAName = [&](const fixtures::PdfTextRun &run) {
                    const QString text = run.text.trimmed();
                    return !text.isEmpty() && std::any_of(nameList.begin(), nameList.end(),
                                                          [&](const QString &name) { return name.contains(text); });
                };
                // The size of the texts of each line but the names', by page and baseline (to a point).
                std::map<std::pair<int, long>, double> lineSizes;
                for (const fixtures::PdfTextRun &run : runs) {
                    EXPECT_GE(run.size, 6) << run.text.toStdString();
                    if (ofAName(run)) {
                        EXPECT_GE(run.size, 8) << "a name: " << run.text.toStdString();
                    }
                    if (!fit && ofAName(run))
                        continue;
                    const auto [line, added] = lineSizes.emplace(std::pair(run.page, std::lround(run.y)), run.size);
                    EXPECT_EQ(run.size, line->second)
                        << "'" << run.text.toStdString() << "' on page " << run.page << " at " << run.y;
                }
            }
        }
    }
    Flags().LanguageOffset = 0;
}

// The catalog sheets as the record and curve windows' print buttons start them, with no window of theirs
// open: each loads what it needs hidden, in English and German.
TEST_F(ReportDocuments, CatalogSheetsInEnglishAndGerman)
{
    struct Case {
        const char *name;
        const char *builder;
        const char *table;
        const char *index;
        std::int32_t key;
        std::int32_t system;
    };
    const Case cases[] = {
        {"ntspecs-linear", "NTSpecsPrint", "tblSystems", "Primary", 901, 901},
        {"ampspecs", "AmpSpecsPrint", "tblAmps", "AmpID", 2, kServoSystem},
        {"stepampspecs", "StepAmpSpecsPrint", "tblStepAmps", "AmpID", 1, 2001},
        {"mtrspecs", "MotorSpecsPrint", "tblMotors", "MotorID", 6, kServoSystem},
        {"gearmotr", "MotorSpecsPrint", "tblMotors", "MotorID", 44, 701},
        {"linspecs", "MotorSpecsPrint", "tblMotors", "MotorID", 58, 901},
        {"stepmtrspecs", "StepMotorSpecsPrint", "tblStepMotors", "MotorID", 1, 2001},
        {"actuatorspecs", "ActuatorSpecsPrint", "tblActuators", "lngActuatorID", 3, 1003},
        {"rodlessactuatorspecs", "RodlessActuatorSpecsPrint", "tblSlides", "lngSlideID", 2, 1003},
        {"precisiontablespecs", "PrecisionTableSpecsPrint", "tblSlides", "lngSlideID", 7, 1003},
        {"ntspecs", "NTSpecsPrint", "tblSystems", "Primary", kServoSystem, kServoSystem},
        {"ntspecs-cylinder", "NTSpecsPrint", "tblSystems", "Primary", 1003, 1003},
        {"stepntspecs", "StepNTSpecsPrint", "tblStepSystems", "Primary", 2001, 2001},
    };
    database::SharedDatabases &d = Databases();
    const std::map<QString, dao::Recordset *> tables{
        {"tblAmps", d.tblAmps.get()},           {"tblStepAmps", d.tblStepAmps.get()},
        {"tblMotors", d.tblMotors.get()},       {"tblStepMotors", d.tblStepMotors.get()},
        {"tblActuators", d.tblActuators.get()}, {"tblSlides", d.tblSlides.get()},
        {"tblSystems", d.tblSystems.get()},     {"tblStepSystems", d.tblStepSystems.get()}};
    for (const Case &c : cases) {
        d.tblSystems->SetIndex(QStringLiteral("Primary"));
        d.tblSystems->Seek(QStringLiteral("="), {c.system});
        if (!d.tblSystems->NoMatch()) { // the curve windows draw the system's motor, as the browser leaves it
            d.tblMotors->SetIndex(QStringLiteral("MotorID"));
            d.tblMotors->Seek(QStringLiteral("="), {d.tblSystems->Get(QStringLiteral("MotorID"))});
        }
        dao::Recordset &table = *tables.at(QString::fromLatin1(c.table));
        table.SetIndex(QString::fromLatin1(c.index));
        table.Seek(QStringLiteral("="), {c.key});
        ASSERT_FALSE(table.NoMatch()) << c.name;
        for (std::int32_t offset : {0, 20000}) {
            Flags().LanguageOffset = offset;
            writer.reset();
            QFile::remove(folder.File(QStringLiteral("Catalog_Specs.pdf")));
            SheetAskedFor(QString::fromLatin1(c.builder), c.system, c.key);
            ASSERT_TRUE(writer) << c.name;
            EXPECT_TRUE(writer->IsEnded()) << c.name;
            // A linear motor has no rotary frame or shaft: its sheet has neither their picture nor their sizes.
            const bool linearMotor = QByteArray(c.name) == "linspecs";
            EXPECT_EQ(writer->images.size(), linearMotor ? 0 : 1) << c.name;
            EXPECT_TRUE(writer->blankImages.isEmpty()) << c.name << ": an empty picture area";
            EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Catalog_Specs.pdf")))) << c.name;
            if (linearMotor) {
                EXPECT_FALSE(writer->Texts().contains(En(1391))) << c.name;
            }
            ExpectRowsOfTheSheet(QByteArray(c.name), offset);
            Keep(QStringLiteral("Catalog_Specs.pdf"),
                 QString::fromLatin1(c.name) + (offset ? QStringLiteral("-de") : QStringLiteral("-en")));
            for (const char *window :
                 {"frmAmpSpecs", "frmStepAmpSpecs", "frmMotorSpecs", "frmLinearMotorSpecs", "frmMotorDimensions",
                  "frmStepMotorSpecs", "frmStepMotorDimensions", "frmActuatorSpecs", "frmActuatorDimensions",
                  "frmSlideSpecs", "frmRodlessActuatorDimensions", "frmLargeNTCurve", "frmStepLargeNTCurve"})
                EXPECT_EQ(reports::LoadedWindow(QString::fromLatin1(window)), nullptr) << c.name << " " << window;
        }
        Flags().LanguageOffset = 0;
    }
    EXPECT_TRUE(errors.empty());
    for (const ui::ShownBox &box : dialogs.Shown())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

// "Print System Specs" of the catalog browser for a servo system, an electric cylinder and a step system.
TEST_F(ReportDocuments, CatalogDocumentsOfThreeKinds)
{
    const std::tuple<const char *, std::int32_t, bool, int> cases[] = {{"catalog-servo", kServoSystem, false, 3},
                                                                       {"catalog-cylinder", 1003, false, 4},
                                                                       {"catalog-step", 2001, true, 3}};
    for (const auto &[name, system, step, sheets] : cases) {
        writer.reset();
        reports::ProgramReportWindows windows(nullptr);
        EXPECT_TRUE(reports::PrintFullSpecs(windows, system, step)) << name;
        ASSERT_TRUE(writer) << name;
        EXPECT_EQ(writer->PageCount(), sheets) << name;
        Keep(QStringLiteral("Catalog_Specs.pdf"), QString::fromLatin1(name));
    }
    for (const ui::ShownBox &box : dialogs.Shown())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

// The catalog document reads a servo system's motor by its identifier: the motor sheet is the system's
// motor's, and the shared Motors recordset stays on the row it stood on. No motor or drive window is loaded
// for it.
TEST_F(ReportDocuments, TheCatalogDocumentLeavesTheMotorsWhereTheyStand)
{
    database::SharedDatabases &d = Databases();
    d.tblSystems->SetIndex(QStringLiteral("Primary"));
    d.tblSystems->Seek(QStringLiteral("="), {kServoSystem});
    ASSERT_FALSE(d.tblSystems->NoMatch());
    const std::int32_t systemMotor = dao::ToLong(d.tblSystems->Get(QStringLiteral("MotorID")));
    const std::int32_t otherMotor = systemMotor == 58 ? 6 : 58;
    d.tblMotors->SetIndex(QStringLiteral("MotorID"));
    d.tblMotors->Seek(QStringLiteral("="), {systemMotor});
    ASSERT_FALSE(d.tblMotors->NoMatch());
    const QString motorName = dao::ToText(d.tblMotors->Get(QStringLiteral("strMName")));
    d.tblMotors->Seek(QStringLiteral("="), {otherMotor});
    ASSERT_FALSE(d.tblMotors->NoMatch());

    // Nor are the motor and drive windows loaded: their figures are read without them.
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> noWindows;
    for (const char *window : {"frmMotorSpecs", "frmMotorDimensions", "frmAmpSpecs"})
        noWindows.push_back(
            std::make_unique<ui::ScopedWindowFactory>(QString::fromLatin1(window), [](QWidget *) { return nullptr; }));
    writer.reset();
    reports::ProgramReportWindows windows(nullptr);
    EXPECT_TRUE(reports::PrintFullSpecs(windows, kServoSystem, false));
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->Texts().contains(motorName + QLatin1Char(' ') + En(2205)))
        << writer->Texts().join(u'|').toStdString();
    EXPECT_EQ(dao::ToLong(d.tblMotors->Get(QStringLiteral("lngMotorID"))), otherMotor);
    for (const ui::ShownBox &box : dialogs.Shown())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

// A print button's sheet that fails is reported under the sheet's name; the button's window is not told that
// the command is missing, and no document is left behind.
TEST_F(ReportDocuments, ASheetThatFailsIsReportedUnderItsName)
{
    // In developer mode the sheet reads the drive window itself, which cannot be made here.
    Flags().DeveloperMode = true;
    const auto userMode = qScopeGuard([] { Flags().DeveloperMode = false; });
    ui::ScopedWindowFactory noDriveWindow(QStringLiteral("frmAmpSpecs"), [](QWidget *) { return nullptr; });
    std::vector<error_dialog::ReportedError> reported;
    error_dialog::ExpectErrorReport(dialogs, reported);
    delete ui::OpenWindow(QStringLiteral("AmpSpecsPrint"), nullptr);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].proc, "AmpSpecsPrint");
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("Catalog_Specs.pdf"))));
    EXPECT_TRUE(opened.Requests().isEmpty());
}

// "Print System Specs" for one system of every family of the demo catalog, step systems too: each gives its
// whole document without a message.
TEST_F(ReportDocuments, CatalogDocumentOfEveryFamily)
{
    int families = 0;
    for (const bool step : {false, true}) {
        const QString table = step ? QStringLiteral("StepSystems") : QStringLiteral("Systems");
        const auto firsts = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT MIN(SystemID) AS FirstSystem FROM %1 GROUP BY SystemTypeID").arg(table));
        for (; !firsts->Eof(); firsts->MoveNext()) {
            const std::int32_t system = dao::ToLong(firsts->Get(QStringLiteral("FirstSystem")));
            reports::ProgramReportWindows windows(nullptr);
            EXPECT_TRUE(reports::PrintFullSpecs(windows, system, step)) << system;
            Keep(QStringLiteral("Catalog_Specs.pdf"), QStringLiteral("family-%1").arg(system));
            ++families;
        }
    }
    EXPECT_GE(families, 12)
        << "the demo catalog's servo, gearmotor, linear, cylinder, positioner, table and step families";
    for (const ui::ShownBox &box : dialogs.Shown())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

// A mechanism report draws each curve picture of the selected system in a window it loads hidden for that system:
// the system data sheet draws its picture in the window it holds, not in one more.
TEST_F(ReportDocuments, TheDataSheetDrawsItsPictureInTheWindowItHolds)
{
    int loads = 0;
    ui::ScopedWindowFactory counted(QStringLiteral("frmLargeNTCurve"), [&](QWidget *parent) -> QWidget * {
        ++loads;
        return new curves::frmLargeNTCurve(parent);
    });
    Print(QStringLiteral("one-window-per-picture"));
    ASSERT_TRUE(writer);
    // The report's performance picture, then the data sheet's window, in which its picture is drawn too.
    EXPECT_EQ(loads, 2);
    for (const ui::ShownBox &box : dialogs.Shown())
        if (box.kind == ui::BoxKind::Message) {
            ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
        }
}

// A motor window's own Print reads the window as it stands: the brake chosen there is on its sheet.
TEST_F(ReportDocuments, AMotorWindowsOwnPrintShowsTheOptionsChosenThere)
{
    dialogs.QueueModal(QStringLiteral("frmMotorSpecs"), [](QWidget *window) {
        window->findChild<QCheckBox *>(QStringLiteral("chkBrake"))->click();
        window->findChild<QPushButton *>(QStringLiteral("cmdPrintMotorReport"))->click();
    });
    writer.reset();
    ASSERT_TRUE(catalog_lookups::MotorShow(false, kServoSystem));
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->Texts().contains(QStringLiteral("Fail-safe brake")))
        << writer->Texts().join(u'|').toStdString();
}

// "Print System Specs" of the catalog browser beside another product's open window: LC-050-1's linear motor window
// left open, in developer mode with a peak force typed there and not saved, LC-120-3 chosen in the browser. The
// document is LC-120-3's own, its figures and its curve page alike; the open window keeps its motor and its edit.
TEST_F(ReportDocuments, TheBrowsersPrintBesideAnotherProductsWindowIsOfItsOwnSystem)
{
    using testsupport::ControlNamed;
    Flags().DeveloperMode = true;
    const auto userMode = qScopeGuard([] { Flags().DeveloperMode = false; });
    ASSERT_TRUE(catalog_lookups::MotorShow(false, 901));
    const QPointer<QWidget> open = catalog_lookups::LinearMotorWindow();
    ASSERT_TRUE(open);
    const auto openGoes = qScopeGuard([&] { delete open.data(); });
    auto *peak = qobject_cast<QLineEdit *>(
        binding::FindControl(open.data(), QStringLiteral("txtValue"), QStringLiteral("11")));
    ASSERT_NE(peak, nullptr);
    const QString ownPeak = peak->text();
    peak->setFocus();
    peak->selectAll();
    peak->insert(QStringLiteral("999"));

    // The linear motor's curve window open beside it, on that window's system.
    const std::unique_ptr<QWidget> openCurve = curves::CurveWindowOpen(QStringLiteral("frmLargeNFCurve"),
                                                                       {.systemId = 901}, nullptr);
    ASSERT_TRUE(openCurve);
    openCurve->show();

    catalog_admin::frmSystemList browser;
    browser.setProperty("IncludeQTV", false);
    browser.show();
    auto *types = browser.findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    auto *systems = browser.findChild<QListWidget *>(QStringLiteral("lstSystems"));
    const QString chosen = QStringLiteral("LC-120-3 / FD-2 480 V");
    for (int i = 0; i < types->count() && systems->findItems(chosen, Qt::MatchExactly).isEmpty(); ++i)
        types->setCurrentIndex(i);
    const QList<QListWidgetItem *> found = systems->findItems(chosen, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    systems->setCurrentItem(found.first());
    writer.reset();
    browser.findChild<QPushButton *>(QStringLiteral("cmdPrintAmpReport"))->click();
    ASSERT_TRUE(writer);
    const QString text = writer->Texts().join(u'|');
    EXPECT_TRUE(writer->Texts().contains(QStringLiteral("LC-120-3 Motor specifications"))) << text.toStdString();
    // LC-120-3's figures, not LC-050-1's (5000 mm/s, 144 N and 358.5 N), nor the figure typed in its window.
    EXPECT_EQ(writer->RightOf(QStringLiteral("Max speed:")), QStringLiteral("3.000")) << text.toStdString();
    EXPECT_EQ(writer->RightOf(QStringLiteral("Continuous force:")), QStringLiteral("1037")) << text.toStdString();
    EXPECT_EQ(writer->RightOf(QStringLiteral("Peak force:")), QStringLiteral("2581")) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("999"))) << text.toStdString();
    EXPECT_EQ(writer->Texts().count(chosen), 1) << "the curve page is of the system chosen: " << text.toStdString();

    // The curve page is drawn for the system chosen, as with no curve window open; the open one is left alone.
    ASSERT_FALSE(writer->pictures.empty());
    const QImage curvePage = writer->pictures.back();
    EXPECT_EQ(openCurve->property("SystemID").toInt(), 901);
    EXPECT_FALSE(openCurve->property("ReportMode").toBool());
    openCurve->close();
    writer.reset();
    browser.findChild<QPushButton *>(QStringLiteral("cmdPrintAmpReport"))->click();
    ASSERT_TRUE(writer);
    ASSERT_FALSE(writer->pictures.empty());
    EXPECT_TRUE(writer->pictures.back() == curvePage);

    EXPECT_EQ(ControlNamed<QLineEdit>(open.data(), "txtMName")->text(), QStringLiteral("LC-050-1"));
    EXPECT_EQ(peak->text(), QStringLiteral("999")) << "the open window keeps its edit";
    EXPECT_NE(ownPeak, QStringLiteral("999"));
    for (const ui::ShownBox &box : dialogs.Shown())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

// A cylinder's, precision table's or rodless positioner's sheet is of the product its window shows, wherever the
// shared product table stands: the windows the sheet loads are told their record and show it.
TEST_F(ReportDocuments, APositionerSheetIsOfItsOwnProductWhereverItsTableStands)
{
    struct Case {
        const char *builder;
        const char *table;
        const char *index;
        std::int32_t product;
        QString model;
        std::int32_t elsewhere;
        QString otherModel;
    };
    const Case cases[] = {
        {"ActuatorSpecsPrint", "Actuators", "lngActuatorID", 3, "EC-B-BS05", 1, "EC-A-LS03"},
        {"PrecisionTableSpecsPrint", "Slides", "lngSlideID", 7, "PT-P100-S05", 2, "RL-H40-S10"},
        {"RodlessActuatorSpecsPrint", "Slides", "lngSlideID", 2, "RL-H40-S10", 7, "PT-P100-S05"},
    };
    database::SharedDatabases &d = Databases();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.builder);
        dao::Recordset &table = QLatin1String(c.table) == QLatin1String("Slides") ? *d.tblSlides : *d.tblActuators;
        table.SetIndex(QString::fromLatin1(c.index));
        table.Seek(QStringLiteral("="), {c.elsewhere});
        ASSERT_FALSE(table.NoMatch());
        writer.reset();
        SheetAskedFor(QString::fromLatin1(c.builder), 1003, c.product);
        ASSERT_TRUE(writer);
        const QString text = writer->Texts().join(u'|');
        EXPECT_TRUE(text.contains(c.model)) << text.toStdString();
        EXPECT_FALSE(text.contains(c.otherModel)) << text.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// The pictures the sections placed go with the document: none is left in the program folder.
TEST_F(ReportDocuments, AReportLeavesNoPictureInTheProgramFolder)
{
    Print(QStringLiteral("leadscrew-pictures"));
    ASSERT_TRUE(writer);
    EXPECT_FALSE(writer->images.isEmpty());
    EXPECT_EQ(QDir(folder.Path()).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files),
              QStringList());
}

// Every print a user makes, for a mechanism of each kind of selected system and from the catalog: whatever the
// report evaluates on the way (the selected system against the profile, the profile window for its picture),
// it commits nothing to either file; the change counter of each stays where it was.
TEST_F(ReportDocuments, NoPrintCommitsAnythingToEitherFile)
{
    const auto printed = [&](const std::string &what, const std::function<void()> &print) {
        SCOPED_TRACE(what);
        const std::pair<long long, long long> before = ChangeCounters();
        ASSERT_GT(before.first, 0);
        ASSERT_GT(before.second, 0);
        writer.reset();
        print();
        EXPECT_EQ(ChangeCounters(), before);
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->IsEnded());
    };
    const auto sheet = [](const char *builder, std::int32_t system) {
        SheetAskedFor(QString::fromLatin1(builder), system);
    };
    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        KindMake(kind);
        const std::string name = kind.name;
        // The mechanism window's, the main window's and the results window's Print.
        printed(name + " mechanism report", [&] { PrintAsItIs(); });
        // The profile editor's Print.
        printed(name + " profile report",
                [&] { PrintAsItIs({.noResults = true, .noInputs = true, .noSystemData = true}); });
        // The performance curve's Print, with the curve of the selected system.
        const bool step = kind.columns.value(QStringLiteral("SavedSystemIsStepper")).toBool();
        const std::int32_t system = kind.columns.value(QStringLiteral("SelectedSystem")).toInt();
        dao::Recordset &systems = step ? *Databases().tblStepSystems : *Databases().tblSystems;
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {system});
        ASSERT_FALSE(systems.NoMatch()) << name;
        printed(name + " curve sheet", [&] { sheet(step ? "StepNTSpecsPrint" : "NTSpecsPrint", system); });
        // The catalog browser's "Print System Specs".
        printed(name + " system specs", [&] {
            reports::ProgramReportWindows windows(nullptr);
            EXPECT_TRUE(reports::PrintFullSpecs(windows, system, step));
        });
    }
    for (const ui::ShownBox &box : dialogs.Shown())
        if (box.kind == ui::BoxKind::Message) {
            ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
        }
}

// A disk that is full for the databases (every write into either file or a journal of it fails) but has room
// for the document: the report evaluates what it needs in memory and prints, without a message; a print writes
// nothing the user would have to make room for.
TEST_F(ReportDocuments, APrintOnADiskFullForTheDatabasesWritesItsDocument)
{
    fixtures::EngineFaults faults;
    database::DatabasesClose(); // opened again on the engine's fault layer
    database::DatabasesOpen();
    for (const SelectedSystemKind &kind : SelectedSystemKinds()) {
        SCOPED_TRACE(kind.name);
        KindMake(kind);
        faults.DiskFullAtWrite(folder.File(QStringLiteral("mech.mdb")));
        faults.DiskFullAtWrite(folder.File(QStringLiteral("systems.mdb")));
        const std::size_t shownBefore = dialogs.Shown().size();
        const qsizetype openedBefore = opened.Requests().size();
        writer.reset();
        PrintAsItIs();
        EXPECT_EQ(faults.Hits(), 0);
        faults.Clear();
        ASSERT_EQ(dialogs.Shown().size(), shownBefore + 1) << dialogs.Shown().back().text.toStdString();
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->IsEnded());
        EXPECT_EQ(opened.Requests().size(), openedBefore + 1);
    }
    EXPECT_TRUE(errors.empty());
}

// The Prepared-for texts typed for a print are kept with the project. On a disk that is full for the databases
// they cannot be, and the print goes on all the same: the document holds the typed text, and the user is told
// once, in a plain message, that the texts were not kept (never the error report). With room again they are.
TEST_F(ReportDocuments, PreparedForTextsTheDiskRefusesStillPrint)
{
    fixtures::EngineFaults faults;
    database::DatabasesClose(); // opened again on the engine's fault layer
    database::DatabasesOpen();
    KindMake(SelectedSystemKinds().front());
    const auto printTyping = [&](const QString &customer, bool told) {
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [customer](QWidget *setup) {
            setup->findChild<QLineEdit *>(QStringLiteral("txtPreparedForName"))->setText(customer);
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        if (told)
            dialogs.QueueAnswer(ui::Answer::OK);
        writer.reset();
        reports::MechanismReportsPrint(nullptr, mechId, {});
    };
    const auto keptCustomer = [] {
        return Databases()
            .dbMech
            ->OpenRecordset(QStringLiteral("SELECT PreparedForName FROM Projects WHERE ProjectID = ?"),
                            dao::RecordsetType::Snapshot, {Current().CurrentProjectID})
            ->Get(0)
            .toString();
    };

    const QString keptBefore = keptCustomer();
    faults.DiskFullAtWrite(folder.File(QStringLiteral("mech.mdb")));
    const std::size_t shownBefore = dialogs.Shown().size();
    const qsizetype openedBefore = opened.Requests().size();
    printTyping(QStringLiteral("Line 3 customer"), true);
    EXPECT_GT(faults.Hits(), 0);
    faults.Clear();
    ASSERT_EQ(dialogs.Shown().size(), shownBefore + 2); // the setup window and the message
    EXPECT_EQ(dialogs.Shown().back().kind, ui::BoxKind::Message);
    EXPECT_EQ(
        dialogs.Shown().back().text,
        texts::RefusedWriteText(3796, {}, {errors::RefusalCause::DiskFull, folder.File(QStringLiteral("mech.mdb"))}));
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->IsEnded());
    EXPECT_TRUE(writer->Texts().contains(QStringLiteral("Line 3 customer")));
    EXPECT_EQ(opened.Requests().size(), openedBefore + 1);
    EXPECT_EQ(keptCustomer(), keptBefore);

    printTyping(QStringLiteral("Line 3 customer"), false);
    EXPECT_EQ(dialogs.Shown().size(), shownBefore + 3); // the setup window only
    EXPECT_EQ(keptCustomer(), QStringLiteral("Line 3 customer"));
    EXPECT_EQ(opened.Requests().size(), openedBefore + 2);
}

// The motor sheet's deratings print in the unit the motor window shows them in, the user's torque unit, as
// the other torques of the sheet do: 0.0573 N-m of brake derating is 0.507 lb-in.
TEST_F(ReportDocuments, TheMotorSheetsDeratingsPrintInTheirShownUnit)
{
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), fixtures::UnitCode("lb-in"));
    Databases().tblMotors->SetIndex(QStringLiteral("MotorID"));
    Databases().tblMotors->Seek(QStringLiteral("="), {6});
    ASSERT_FALSE(Databases().tblMotors->NoMatch());
    writer.reset();
    delete ui::OpenWindow(QStringLiteral("MotorSpecsPrint"), nullptr);
    ASSERT_TRUE(writer);
    const QString caption = QStringLiteral("Brake derating @ 100°C rise:");
    ASSERT_TRUE(writer->Texts().contains(caption));
    EXPECT_NEAR(writer->RightOf(caption).toDouble(), 0.0573189 * 8.850746, 1e-3);
    for (const char *row : {"Brake derating @ 100°C rise:", "Encoder derating @ 100°C rise:",
                            "Brake w/ encoder derating @ 100°C rise:", "Cont. Tq. (stall) @ 80°C rise:"})
        EXPECT_EQ(writer->RightOf(QString::fromUtf8(row), 1), QStringLiteral("lb-in")) << row;
    EXPECT_TRUE(errors.empty());
}
