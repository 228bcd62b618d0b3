// The mechanism report, the duviri profile report and the curve pictures over the demo project, with
// stand-in windows and the real report engine and templates.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "catalog_lookups/CatalogLookups.h"
#include "reports/builders/CurvePictures.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/MechanismReport.h"
#include "reports/builders/ProfileReport.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"
#include "reports/engine/OutputFile.h"
#include "BuilderFixture.h"
#include "FakeReportWindows.h"
#include "SectionLog.h"
#include "TeeWriter.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace reportbuilderstest;
using reports::CurveKind;

namespace {

QString En(int number) { return texts::LoadLanguageString(number); }

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MechanismReport : public BuilderFixture {
protected:
    TeeWriter &Writer()
    {
        EXPECT_TRUE(writer);
        return *writer;
    }
    void Run(const reports::MechanismReportParts &parts = {}) { reports::MechanismReportRun(windows, mechId, parts); }

    FakeReportWindows windows;
    std::shared_ptr<TeeWriter> writer;
    pdf::ScopedWriterFactory writers{[this] { return writer = std::make_shared<TeeWriter>(); }};
};

TEST_F(MechanismReport, LeadScrewWithProfileAndServoSystemPrintsItsFourSectionsInOrder)
{
    Run();
    EXPECT_EQ(Writer().Titles(), QStringList({En(1838), En(2305), En(1554), En(1948)}));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("MechResults.PDF"))));
    ASSERT_EQ(opened.Requests().size(), 1);
    EXPECT_FALSE(Flags().ReportPrinting);
    EXPECT_EQ(windows.log.first(), "Setup");
    EXPECT_EQ(windows.log.last(), "Idle");
    EXPECT_TRUE(windows.log.contains("Profile chart picture"));
    // The pictures are taken into the document, and none is left in the program folder.
    for (const QString &picture : {reports::ProfilePicture, reports::CurvePicture}) {
        EXPECT_TRUE(Writer().images.join(u' ').contains(picture)) << picture.toStdString();
        EXPECT_FALSE(PictureExists(picture)) << picture.toStdString();
    }
    // One line per profile point, with the torque the recalculation stored in the user's unit.
    for (const char *time : {"0.1000", "0.2000", "0.3000"})
        EXPECT_TRUE(Writer().Texts().contains(QString::fromLatin1(time))) << time;
    EXPECT_EQ(Writer().Texts().count(QStringLiteral("N-m")) >= 4, true);
    EXPECT_EQ(Writer().RightOf(En(1844)), "Packaging line");
    EXPECT_EQ(Writer().RightOf(En(1953)), En(1952));
    EXPECT_TRUE(Writer().Texts().contains("Pat Preparer"));
    EXPECT_TRUE(Writer().Texts().contains("Casey Customer"));
}

// The report is of the mechanism it is given, wherever another window left the shared mechanism row: on a mechanism
// of another kind, or on none, before the report or while the profile editor draws its picture. One that is gone is told,
// and nothing is asked or printed.
TEST_F(MechanismReport, PrintsTheMechanismGivenWhereverTheSharedRowStands)
{
    const std::int32_t decoy = fixtures::AddMechanism(projectId, QStringLiteral("Decoy axis"), QStringLiteral("Linear"),
                                                      {{"SelectedSystem", QVariant()}});
    const struct {
        const char *what;
        std::int32_t before;
        std::optional<std::int32_t> byThePictures;
    } cases[] = {
        {"on another mechanism", decoy, std::nullopt},
        {"on none", decoy + 100, std::nullopt},
        {"moved by the profile picture to another mechanism", mechId, decoy},
        {"moved by the profile picture to none", mechId, decoy + 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        windows.profilePictureMechanisms.clear();
        windows.rowMovedTo = c.byThePictures;
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {c.before});
        Databases().tblProfiles->Seek(QStringLiteral("="), {c.before});
        Run();
        EXPECT_EQ(Writer().Titles(), QStringList({En(1838), En(2305), En(1554), En(1948)}));
        EXPECT_TRUE(Writer().Texts().contains(QStringLiteral("Infeed axis")));
        EXPECT_FALSE(Writer().Texts().contains(QStringLiteral("Decoy axis")));
        EXPECT_EQ(windows.profilePictureMechanisms, std::vector<std::int32_t>{mechId});
    }

    writer.reset();
    windows.log.clear();
    windows.rowMovedTo.reset();
    dialogs.QueueAnswer(ui::Answer::OK);
    reports::MechanismReportRun(windows, decoy + 100);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().text, En(2617));
    EXPECT_TRUE(windows.log.isEmpty()) << "nothing asked";
    EXPECT_FALSE(writer);
}

TEST_F(MechanismReport, AKindWordThatMatchesNoKindPrintsNothingAndEndsTheBusyState)
{
    MechanismSet({{"MechType", "leadscrew"}});
    Run();
    EXPECT_FALSE(writer) << "no document was begun";
    EXPECT_FALSE(Flags().ReportPrinting);
    EXPECT_EQ(windows.log.last(), "Idle");
    EXPECT_TRUE(opened.Requests().empty());
}

TEST_F(MechanismReport, CancelInTheSetupWritesNoPictureAndNeverSetsTheBusyState)
{
    QFile old(folder.File(QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    windows.confirm = false;
    Run();
    EXPECT_EQ(windows.log, QStringList({"Setup"}));
    EXPECT_FALSE(PictureExists(reports::ProfilePicture));
    EXPECT_TRUE(old.exists()) << "the earlier document stays until a new one is complete";
    EXPECT_FALSE(writer);
}

TEST_F(MechanismReport, AnOutputHeldOpenStopsBeforeTheSetup)
{
    reports::ScopedHeldOpenCheck held([](const QString &) { return true; });
    dialogs.QueueAnswer(ui::Answer::OK);
    Run();
    EXPECT_TRUE(windows.log.isEmpty());
    EXPECT_EQ(dialogs.Shown().at(0).title, "Unable to run report");
}

TEST_F(MechanismReport, LinearMotorsPrintTheirOnePageOnce)
{
    ForceMechanism(QStringLiteral("Linear"), {{"SelectedSystem", QVariant()}});
    Run();
    EXPECT_EQ(Writer().Titles(), QStringList({En(2043), En(1554)}));
    Run({.noInputs = true});
    EXPECT_EQ(Writer().Titles(), QStringList({En(2043), En(1554)})) << "leaving the inputs out changes nothing";
    Run({.noResults = true});
    EXPECT_EQ(Writer().Titles(), QStringList({En(1554)}));
}

TEST_F(MechanismReport, TheProfileEditorsPrintHasTheProfileAlone)
{
    const reports::MechanismReportParts profileAlone{.noResults = true, .noInputs = true, .noSystemData = true};
    Run(profileAlone);
    EXPECT_EQ(Writer().Titles(), QStringList({En(1554)}));

    MechanismSet({{"logIgnoreDuviriProfile", true}});
    Run(profileAlone);
    EXPECT_TRUE(Writer().Titles().isEmpty());
    EXPECT_TRUE(Writer().IsEnded()) << "the empty document is still closed and shown";
    EXPECT_EQ(opened.Requests().size(), 2);

    MechanismSet({{"logIgnoreDuviriProfile", false}});
    ProfileDelete();
    Run(profileAlone);
    EXPECT_TRUE(Writer().Titles().isEmpty());
    EXPECT_EQ(opened.Requests().size(), 3);
}

// A profile saved under a warning is stored not valid: a type profile without points, a custom profile with the
// points of a move that does not end at rest. Its page is left out of the report (it has nothing sound to list),
// and so is the data sheet of a system selected against it (nothing to evaluate the system against), for every
// kind of selection; the user hears it in one message that names the mechanism, and the rest of the report is
// printed whole. The profile editor's print, which asks for the profile alone, prints nothing and keeps the
// earlier document. Nothing is written, and no error is reported.
TEST_F(MechanismReport, AProfileNotValidLeavesOutItsPageAndTheSheetSelectedAgainstIt)
{
    const struct State {
        const char *name;
        std::function<void(std::int32_t)> store;
    } states[] = {
        {"a type profile stored without points",
         [](std::int32_t id) {
             Databases().dbMech->Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"), {id});
             Databases().dbMech->Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = 0 WHERE MechID = ?"), {id});
         }},
        {"a custom profile that does not end at rest",
         [](std::int32_t id) {
             Databases().dbMech->Execute(
                 QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ? AND sngTime > 0.15"), {id});
             Databases().dbMech->Execute(
                 QStringLiteral("UPDATE Profiles SET ValidProfile = 0, ProfileType = 'Custom' WHERE MechID = ?"), {id});
         }},
    };
    const int sheet = 1948; // the servo, gearmotor and step sheets' title
    const struct Case {
        const char *name;
        const char *mechType;
        QVariantMap columns;
        int told;         // the message; 0: none
        bool sheetPrints; // the selection was made without the profile
    } cases[] = {
        {"servo against the profile", "Leadscrew", {}, 3934, false},
        {"gearmotor against the profile", "Leadscrew", {{"SelectedSystem", 701}}, 3934, false},
        {"step against the profile",
         "Leadscrew",
         {{"SelectedSystem", 2001}, {"SavedSystemIsStepper", true}},
         3934,
         false},
        {"servo without the profile", "Leadscrew", {{"logSelectionUsesProfile", false}}, 3935, true},
        {"step without the profile",
         "Leadscrew",
         {{"SelectedSystem", 2001}, {"SavedSystemIsStepper", true}, {"logSelectionUsesProfile", false}},
         3935,
         true},
        {"no selection", "Leadscrew", {{"SelectedSystem", QVariant()}}, 3935, false},
        {"linear motor", "Linear", {{"SelectedSystem", 901}}, 3934, false},
        {"electric cylinder", "ACTUATOR", {{"SelectedSystem", 1001}}, 3934, false},
    };
    const QVariantMap servo{{"MechType", "Leadscrew"},
                            {"SelectedSystem", kServoSystem},
                            {"SavedSystemIsStepper", false},
                            {"logSelectionUsesProfile", true}};
    const auto told = [&](int number) { return En(number).arg(QStringLiteral("Infeed axis")); };
    for (const State &state : states) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(state.name) + ", " + c.name);
            MechanismSet(servo);
            if (QLatin1String(c.mechType) != QLatin1String("Leadscrew"))
                ForceMechanism(QLatin1String(c.mechType));
            MechanismSet(c.columns);
            Run({.noProfile = true, .noSystemData = true});
            const QStringList own = Writer().Titles(); // the mechanism's own pages
            state.store(mechId);
            MechanismCurrent();
            const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);

            dialogs.QueueAnswer(ui::Answer::OK);
            const std::size_t shown = dialogs.Shown().size();
            Run();
            EXPECT_EQ(Writer().Titles(), c.sheetPrints ? own + QStringList{En(sheet)} : own);
            ASSERT_EQ(dialogs.Shown().size(), shown + 1);
            EXPECT_EQ(dialogs.Shown().back().text, told(c.told));
            EXPECT_EQ(dialogs.Shown().back().title, En(3930));
            EXPECT_FALSE(PictureExists(reports::ProfilePicture));
            EXPECT_FALSE(PictureExists(reports::CurvePicture));

            // The profile editor's print: one message, before the setup; the earlier document stays.
            const QByteArray earlier = Bytes(folder.File(QStringLiteral("MechResults.PDF")));
            writer.reset();
            windows.log.clear();
            dialogs.QueueAnswer(ui::Answer::OK);
            Run({.noResults = true, .noInputs = true, .noSystemData = true});
            EXPECT_FALSE(writer) << "no document was begun";
            EXPECT_TRUE(windows.log.isEmpty()) << windows.log.join(u' ').toStdString();
            EXPECT_EQ(dialogs.Shown().back().text, told(3937));
            EXPECT_EQ(Bytes(folder.File(QStringLiteral("MechResults.PDF"))), earlier);

            EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
            EXPECT_TRUE(errors.empty()) << errors.front().description.toStdString();
            ProfileDelete();
            TriangleProfileStore();
        }
    }
}

// A profile deleted after a system was selected against it: the sheet is left out, and said so.
TEST_F(MechanismReport, ASelectionWhoseProfileWasDeletedLeavesOutItsSheet)
{
    ProfileDelete();
    MechanismCurrent();
    dialogs.QueueAnswer(ui::Answer::OK);
    Run();
    EXPECT_EQ(Writer().Titles(), QStringList({En(1838), En(2305)}));
    EXPECT_EQ(dialogs.Shown().back().text, En(3936).arg(QStringLiteral("Infeed axis")));
    EXPECT_TRUE(errors.empty()) << errors.front().description.toStdString();
}

// An electric cylinder whose system was selected against its duviri profile, which a duty cycle replaced since (or
// which is gone, so that the cylinder is sized by its duty cycle): the sheet is left out, and the advice is to size
// the cylinder by its duty cycle, not to define a duviri profile it no longer needs.
TEST_F(MechanismReport, ACylinderSelectedAgainstTheProfileItsDutyCycleReplacedIsAdvisedToSizeAgain)
{
    const std::pair<const char *, std::function<void()>> since[] = {
        {"replaced by a duty cycle", [this] { DutyCycleProfile(40.0f); }},
        {"deleted", [this] { ProfileDelete(); }},
    };
    for (const auto &[name, change] : since) {
        SCOPED_TRACE(name);
        ForceMechanism(QStringLiteral("ACTUATOR"),
                       {{QStringLiteral("SelectedSystem"), 1001}, {QStringLiteral("logSelectionUsesProfile"), true}});
        change();
        MechanismCurrent();
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        dialogs.QueueAnswer(ui::Answer::OK);
        const std::size_t shown = dialogs.Shown().size();
        Run();
        ASSERT_EQ(dialogs.Shown().size(), shown + 1);
        EXPECT_EQ(dialogs.Shown().back().text, En(3984).arg(QStringLiteral("Infeed axis")));
        EXPECT_FALSE(PictureExists(reports::CurvePicture));
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        EXPECT_TRUE(errors.empty()) << errors.front().description.toStdString();
        ProfileDelete();
        TriangleProfileStore();
    }
}

// A template or style file that is missing or damaged is one message that names it and says what is wrong;
// no report goes out with pages missing, and the earlier document stays byte for byte.
TEST_F(MechanismReport, AMissingOrDamagedTemplateIsOneMessageAndNoHalfReport)
{
    struct Case {
        const char *file;
        const char *content; // null: the file is missing
        QString says;
    };
    const QByteArray garbage("\x89PNG\r\n\x1a\n not a template at all\nsecond line\n");
    const Case cases[] = {
        {"lsinput.rpt", nullptr, En(2614)},
        {"lsinput.rpt", garbage.constData(), En(3204).arg(QStringLiteral("lsinput.rpt"))},
        {"lsoutputpdf.rpt", "", En(2614)},
        {"pdfstyles.rpt", nullptr, QStringLiteral("Failure to open style definition file: pdfstyles.rpt")},
        {"pdfstyles.rpt", garbage.constData(), En(3203)},
    };
    const QString output = folder.File(QStringLiteral("MechResults.PDF"));
    const QByteArray earlier("%PDF-1.3 the earlier report\n");
    for (const Case &c : cases) {
        const QString path = folder.File(QString::fromLatin1(c.file));
        const QString keep = path + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::rename(path, keep));
        if (c.content) {
            QFile damaged(path);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.content);
        }
        QFile old(output);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(earlier);
        old.close();
        const std::size_t before = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        Run();
        ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.file;
        EXPECT_TRUE(dialogs.Shown().back().text.contains(QString::fromLatin1(c.file)))
            << dialogs.Shown().back().text.toStdString();
        EXPECT_TRUE(dialogs.Shown().back().text.contains(c.says)) << dialogs.Shown().back().text.toStdString();
        EXPECT_TRUE(opened.Requests().isEmpty()) << c.file;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), earlier) << c.file;
        old.close();
        EXPECT_FALSE(Flags().ReportPrinting);
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(keep, path));
    }
    Run();
    EXPECT_EQ(Writer().Titles(), QStringList({En(1838), En(2305), En(1554), En(1948)}));
    EXPECT_EQ(opened.Requests().size(), 1);
}

TEST_F(MechanismReport, AnElectricCylinderShowsItsBearingAndFriction)
{
    ForceMechanism(QStringLiteral("ACTUATOR"),
                   {{"SelectedSystem", QVariant()}, {"logBearingSupported", false}, {"sngCof", 0.3f}});
    Run();
    EXPECT_EQ(Writer().RightOf(En(2951)), "No");
    EXPECT_EQ(Writer().RightOf(En(2053)), "N/A");
    MechanismSet({{"logBearingSupported", true}, {"sngCof", 0.25f}});
    Run();
    EXPECT_EQ(Writer().RightOf(En(2951)), "Yes");
    EXPECT_EQ(Writer().RightOf(En(2053)), "0.2500");
}

// The actuator sheet of a system whose motor or actuator row is gone is left out, and the user is told which
// last (the system's recalculation tells what it misses first).
TEST_F(MechanismReport, AnActuatorSystemWithoutItsMotorOrActuatorIsTold)
{
    const struct {
        const char *column;
        std::size_t boxes;
        const char *text;
        const char *title;
        ui::Icon icon;
    } cases[] = {
        {"MotorID", 3, "Motor not found.", "Motor Not Found", ui::Icon::Information},
        {"lngActuatorID", 3, "Actuator record not found.", "Missing Actuator Record", ui::Icon::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        CatalogSet("Systems", "SystemID", 1001, {{"MotorID", 2}, {"lngActuatorID", 1}});
        ForceMechanism(QStringLiteral("ACTUATOR"), {{"SelectedSystem", 1001}});
        CatalogSet("Systems", "SystemID", 1001, {{QString::fromLatin1(c.column), 999}});
        for (std::size_t i = 0; i < c.boxes; ++i)
            dialogs.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs.Shown().size();
        Run();
        ASSERT_EQ(dialogs.Shown().size(), before + c.boxes);
        EXPECT_EQ(dialogs.Shown().back().text, c.text);
        EXPECT_EQ(dialogs.Shown().back().title, c.title);
        EXPECT_EQ(dialogs.Shown().back().icon, c.icon);
    }
}

// The selected system deleted in the catalog browser while the mechanism keeps it: the report prints the
// mechanism's own sections without the system's pages, a page in their place that says the system is gone, and
// says so once, in plain words.
TEST_F(MechanismReport, ASystemDeletedFromTheCatalogIsLeftOutAndToldOnce)
{
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = ?"), {kServoSystem});
    for (const QString &language : {QStringLiteral("English"), QStringLiteral("German")}) {
        SCOPED_TRACE(language.toStdString());
        Flags().LanguageOffset = language == QLatin1String("German") ? 20000 : 0;
        dialogs.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs.Shown().size();
        Run();
        ASSERT_EQ(dialogs.Shown().size(), before + 1);
        EXPECT_EQ(dialogs.Shown().back().text, En(3537));
        EXPECT_EQ(dialogs.Shown().back().title, En(3539));
        EXPECT_EQ(Writer().Titles(), QStringList({En(1838), En(2305), En(1554), En(1576)}));
        EXPECT_TRUE(Writer().Texts().contains(En(3536))) << Writer().Texts().join('|').toStdString();
        EXPECT_FALSE(PictureExists(reports::CurvePicture));
    }
    Flags().LanguageOffset = 0;
    EXPECT_EQ(En(3537), QStringLiteral("The system selected for this mechanism is no longer in the catalog. The "
                                       "report is printed without the system's pages."));
}

// Printing writes nothing to the projects file, for every kind of selected system, sized with or without the
// profile, under English default units (the evaluation would store its figures in them): the pages print the
// figures stored with the mechanism.
TEST_F(MechanismReport, PrintingWritesNothingToTheProjectsFile)
{
    // The fixture's linear and cylinder rows have no sheet of their own here: their profile pages are printed.
    const reports::MechanismReportParts withoutSheet{.noSystemData = true};
    const struct {
        const char *name;
        const char *mechType;
        QVariantMap columns;
        reports::MechanismReportParts parts;
    } cases[] = {
        {"servo by profile", "Leadscrew", {{"SelectedSystem", kServoSystem}, {"logSelectionUsesProfile", true}}, {}},
        {"servo without profile",
         "Leadscrew",
         {{"SelectedSystem", kServoSystem}, {"logSelectionUsesProfile", false}},
         {}},
        {"step by profile",
         "Leadscrew",
         {{"SelectedSystem", 2001}, {"SavedSystemIsStepper", true}, {"logSelectionUsesProfile", true}},
         {}},
        {"linear motor", "Linear", {{"SelectedSystem", 901}, {"logSelectionUsesProfile", true}}, withoutSheet},
        {"electric cylinder", "ACTUATOR", {{"SelectedSystem", 1001}, {"logSelectionUsesProfile", true}}, withoutSheet},
    };
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("lb-in"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString mechType = QString::fromLatin1(c.mechType);
        if (mechType == QLatin1String("Leadscrew"))
            MechanismSet(c.columns);
        else
            ForceMechanism(mechType, c.columns); // its points hold forces (the kinds that follow, too)
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        Run(c.parts);
        EXPECT_TRUE(Writer().Titles().contains(En(1554))) << "the profile page is printed";
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        MechanismSet({{"SavedSystemIsStepper", false}});
    }
}

// The profile page and the data sheet of one report are worked with the same motor options, those of the
// search that found the system (brake and resolver add to the rotor's inertia, a shaft seal its friction), so
// the highest torque the page lists is the sheet's peak torque required, whatever the points hold from the
// selection, which stored them without options. Nothing of it is written.
TEST_F(MechanismReport, TheProfilePageAgreesWithTheSheetsPeakTorqueUnderEveryOption)
{
    search::ServoSystemProfileRecalculate(kServoSystem); // the points as the selection stores them
    MechanismCurrent();
    const auto pageOf = [&](int title) {
        for (const Drawn &d : Writer().drawn)
            if (d.size == 16 && d.text == En(title))
                return d.page;
        return -1;
    };
    const struct {
        const char *what;
        bool brake, resolver, seal;
    } cases[] = {{"no option", false, false, false},
                 {"brake", true, false, false},
                 {"resolver", false, true, false},
                 {"shaft seal", false, false, true},
                 {"all three", true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MechanismSet(
            {{"BrakeFilterActive", c.brake}, {"ResolverActive", c.resolver}, {"ShaftSealFilterActive", c.seal}});
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        Run();
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");

        const int profilePage = pageOf(1554);
        const std::vector<Drawn> &drawn = Writer().drawn;
        double highest = 0.0;
        for (std::size_t i = 1; i < drawn.size(); ++i)
            if (drawn[i].page == profilePage && drawn[i].text == QLatin1String("N-m"))
                highest = std::max(highest, std::fabs(drawn[i - 1].text.toDouble()));
        const int sheetPage = pageOf(1948);
        double peakRequired = 0.0;
        for (const Drawn &d : drawn)
            if (d.page == sheetPage && d.text == En(2172)) {
                const Drawn *right = nullptr;
                for (const Drawn &e : drawn)
                    if (e.page == d.page && std::fabs(e.y - d.y) < 0.01 && e.x > d.x && (!right || e.x < right->x))
                        right = &e;
                ASSERT_NE(right, nullptr);
                peakRequired = right->text.toDouble();
            }
        ASSERT_GT(peakRequired, 0.0);
        EXPECT_NEAR(highest, peakRequired, peakRequired * 5e-4) << "the page prints 4 digits";
    }
}

class ProfileReport : public BuilderFixture {
protected:
    reports::ReportSection Build()
    {
        MechanismCurrent();
        EXPECT_TRUE(catalog_lookups::ProfileExists(mechId));
        reports::ReportSection section;
        FakeReportWindows windows;
        EXPECT_TRUE(reports::DuviriProfileReportBuild(windows, section));
        return section;
    }
    // The sentinel a recalculation of the selected system would overwrite, were it stored: a print stores
    // nothing.
    void SentinelSet() { CatalogSet("Systems", "SystemID", kServoSystem, {{"sngRatioTc", 777.0f}}); }
    float Sentinel()
    {
        auto rs = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT sngRatioTc FROM Systems WHERE SystemID = ?"), dao::RecordsetType::Snapshot,
            {kServoSystem});
        return dao::ToSingle(rs->Get(QStringLiteral("sngRatioTc")));
    }
};

TEST_F(ProfileReport, ADutyCycleProfileSelectsItsTemplateAndRecalculatesNothing)
{
    DutyCycleProfile(40);
    SentinelSet();
    const reports::ReportSection section = Build();
    EXPECT_EQ(section.reportFile, "DuviriDuty.rpt");
    EXPECT_EQ(section.criteria, QStringLiteral("Profiles.MechID =") + QString::number(mechId));
    EXPECT_EQ(section.databaseFile, "mech.mdb");
    EXPECT_EQ(Sentinel(), 777.0f);
}

TEST_F(ProfileReport, AProfileRecalculatesTheSelectedSystem)
{
    SentinelSet();
    const reports::ReportSection section = Build();
    EXPECT_EQ(section.reportFile, "DuviriPDF.rpt");
    EXPECT_EQ(section.criteria, QStringLiteral("ProfileID=") + QString::number(mechId));
    // The points were stored without torques: the page has those the evaluation worked.
    ASSERT_EQ(section.profileTorques.size(), 4u);
    EXPECT_NE(dao::ToSingle(section.profileTorques[1].torque), 0.0f);
    EXPECT_EQ(Sentinel(), 777.0f);
    EXPECT_EQ(section.Value("SystemName="), "VX-08-1-H / VD-G2 230 V");
    EXPECT_EQ(Current().CurrentSystemID, kDecoySystem) << "a print changes no program-wide choice";
}

// A step system selected without the profile: the page lists the torques its own motor needs at the points,
// not those an earlier selection (of another motor) left stored with them. Nothing of it is written.
TEST_F(ProfileReport, AStepSelectionWithoutTheProfileListsTheTorquesOfItsMotor)
{
    MechanismSet({{"SelectedSystem", 2001}, {"SavedSystemIsStepper", true}, {"logSelectionUsesProfile", false}});
    MechanismCurrent();
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE ProfilePoints SET sngTqRequired = 9.5, strTqRequiredUnits = 'N-m       ' "
                       "WHERE ProfileID = ?"),
        {mechId});
    const search::PointLoadsOutcome own = search::StepPointLoads(2001);
    ASSERT_TRUE(own.loads);
    const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
    const reports::ReportSection section = Build();
    ASSERT_EQ(section.profileTorques.size(), own.loads->values.size());
    for (std::size_t i = 0; i < own.loads->values.size(); ++i) {
        EXPECT_EQ(dao::ToText(section.profileTorques[i].unit).trimmed(), QStringLiteral("N-m")) << i;
        EXPECT_NEAR(dao::ToSingle(section.profileTorques[i].torque), own.loads->values[i], 1e-5) << i;
    }
    EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
}

TEST_F(ProfileReport, TheServoSheetOfAProfileSelectionEvaluatesTheSystemAgain)
{
    MechanismSet({{"SelectedSystem", kServoSystem}, {"logSelectionUsesProfile", true}});
    MechanismCurrent();
    SentinelSet();
    FakeReportWindows windows;
    SectionLog document;
    EXPECT_TRUE(reports::SelectedServoSystemDataPrint(windows, document));
    ASSERT_EQ(document.sections.size(), 1u);
    EXPECT_NE(document.sections[0].Value("MarginTc="), format::General(format::MarginPercent(777.0f)));
    EXPECT_EQ(Sentinel(), 777.0f);
}

TEST_F(ProfileReport, CaptionsByKindAndNoCalculationWithoutASelection)
{
    struct Case {
        const char *mechType;
        const char *caption;
        const char *note;
    };
    const Case cases[] = {{"ACTUATOR", "Force", "* Segment includes Applied Force"},
                          {"Linear", "Force", "* Thrust load applied during segment"},
                          {"Leadscrew", "Torque", "* Thrust load applied during segment"},
                          {"Spindle", "Torque", "* Thrust load applied during segment"}};
    // The caption and the note read the same in the German program. Without a chosen system the segments
    // have no torque yet: the column has no caption and the system's place says why.
    for (const std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        for (const Case &c : cases) {
            for (const QVariant &none : {QVariant(), QVariant(-1)}) {
                SCOPED_TRACE(testing::Message()
                             << c.mechType << " in " << offset << " without a system " << none.isNull());
                MechanismSet({{"MechType", c.mechType}, {"SelectedSystem", none}});
                SentinelSet();
                const reports::ReportSection section = Build();
                EXPECT_EQ(section.Value("TorqueCaption="), "");
                EXPECT_EQ(section.Value("ThrustLoadNote="), c.note);
                EXPECT_EQ(section.Value("SystemName="), texts::LoadLanguageString(3269));
                EXPECT_EQ(Sentinel(), 777.0f);
                for (int i = 0; i <= 12; ++i)
                    EXPECT_FALSE(section.formulas.At(i).isEmpty()) << i;
            }
            SCOPED_TRACE(testing::Message() << c.mechType << " in " << offset << " with a system");
            // Chosen without the profile, so a force mechanism's system is not evaluated again here.
            MechanismSet(
                {{"MechType", c.mechType}, {"SelectedSystem", kServoSystem}, {"logSelectionUsesProfile", false}});
            const reports::ReportSection section = Build();
            EXPECT_EQ(section.Value("TorqueCaption="), c.caption);
            EXPECT_EQ(section.Value("ThrustLoadNote="), c.note);
        }
    }
    Flags().LanguageOffset = 0;
    MechanismSet({{"MechType", "Spindle"}, {"SelectedSystem", kServoSystem}});
    SentinelSet();
    Build();
    EXPECT_EQ(Sentinel(), 777.0f) << "a spindle's system is not recalculated";
}

class CurvePictures : public BuilderFixture {
protected:
    FakeReportWindows windows;
};

TEST_F(CurvePictures, WithoutASelectedSystemNothingIsDrawnAndAnEarlierPictureStays)
{
    QFile old(folder.File(reports::CurvePicture));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    for (const QVariant &none : {QVariant(), QVariant(-1)}) {
        MechanismSet({{"SelectedSystem", none}});
        EXPECT_FALSE(reports::ServoSystemNTCurve(windows));
        EXPECT_FALSE(reports::GearmotorNTCurve(windows));
        EXPECT_FALSE(reports::ActuatorNFCurve(windows));
        EXPECT_FALSE(reports::LinearNTCurve(windows));
    }
    EXPECT_TRUE(windows.log.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier");
}

TEST_F(CurvePictures, ASelectedSystemIsDrawnHiddenSavedAndTheWindowPutBack)
{
    EXPECT_TRUE(reports::ServoSystemNTCurve(windows));
    EXPECT_EQ(windows.log, QStringList({"Load frmLargeNTCurve", "Draw frmLargeNTCurve", "Save frmLargeNTCurve",
                                        "Unload frmLargeNTCurve"}));
    QFile picture(folder.File(reports::CurvePicture));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.read(2), "BM");
    EXPECT_GT(picture.size(), 0);
    EXPECT_FALSE(windows.ReportMode(CurveKind::Servo));
    EXPECT_EQ(windows.curveSystems[CurveKind::Servo], kServoSystem) << "the mechanism's system, not the current one";
    EXPECT_EQ(Current().CurrentSystemID, kDecoySystem);
}

TEST_F(CurvePictures, TheContinuousCurveIsLoweredByTheOptionsDerating)
{
    const std::int32_t motorId = 6; // the motor of the selected system
    CatalogSet("Motors", "lngMotorID", motorId,
               {{"sngBrakeEncodDerate100C", 0.3f}, {"sngBrakeDerate100C", 0.2f}, {"sngEncodDerate100C", 0.1f}});
    MechanismSet({{"BrakeFilterActive", true}, {"FeedbackFilterActive", true}, {"SelectedFeedbackFilter", 2}});
    reports::ServoSystemNTCurve(windows);
    MechanismSet({{"BrakeFilterActive", false}, {"FeedbackFilterActive", false}, {"SelectedFeedbackFilter", 0}});
    reports::ServoSystemNTCurve(windows);
    ASSERT_EQ(windows.deratings.size(), 2u);
    EXPECT_FLOAT_EQ(windows.deratings[0], 0.3f);
    EXPECT_FLOAT_EQ(windows.deratings[1], 0.0f);
}

TEST_F(CurvePictures, TheStepWindowStaysLoadedWhenItWasLoaded)
{
    windows.loaded << QStringLiteral("frmStepLargeNTCurve");
    EXPECT_TRUE(reports::StepperSystemNTCurve(windows));
    EXPECT_EQ(windows.log, QStringList({"Draw frmStepLargeNTCurve", "Save frmStepLargeNTCurve"}));
    EXPECT_EQ(windows.curveSystems[CurveKind::Step], kServoSystem) << "the mechanism's system, not the current one";
    windows.loaded.clear();
    windows.log.clear();
    reports::StepperSystemNTCurve(windows);
    EXPECT_EQ(windows.log.first(), "Load frmStepLargeNTCurve");
    EXPECT_EQ(windows.log.last(), "Unload frmStepLargeNTCurve");
}

TEST_F(CurvePictures, AFailedSaveReachesTheSheetWhichReportsItAndPutsEverythingBack)
{
    windows.failPictureSave = true;
    EXPECT_THROW(reports::ServoSystemNTCurve(windows), errors::AppError);
    EXPECT_FALSE(windows.ReportMode(CurveKind::Servo));

    Current().CurrentSystemID = 42;
    dao::Recordset &systems = *Databases().tblSystems;
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {301});
    // A picture the disk refuses is no fault of the program: one plain box, never the error report.
    database::Steps().Tell = texts::ShowNotice;
    const auto tellBack = qScopeGuard([] { database::Steps().Tell = {}; });
    dialogs.QueueAnswer(ui::Answer::OK);
    SectionLog document;
    EXPECT_FALSE(reports::SelectedServoSystemDataPrint(windows, document));
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().text, texts::ChangeNotStoredNotice({errors::RefusalCause::ReadOnly, {}}).text);
    EXPECT_TRUE(document.sections.empty());
    EXPECT_EQ(Current().CurrentSystemID, 42);
    EXPECT_EQ(dao::ToLong(systems.Get(QStringLiteral("SystemID"))), 301);
    EXPECT_FALSE(windows.ReportMode(CurveKind::Servo));
    EXPECT_FALSE(windows.loaded.contains(QStringLiteral("frmLargeNTCurve")));
}
