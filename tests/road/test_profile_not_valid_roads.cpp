// A mechanism whose duviri profile is stored not valid while it keeps a system selected against that profile, for
// every kind of selection (servo, gearmotor, step, linear motor, electric cylinder), each sized and selected through
// the windows from a fresh start: a type profile stored without its points (through the profile editor, a move too
// fast for a rotary mechanism) and a custom profile whose last segment ends at speed, stored with its points. Every
// road that weighs the selected system against the profile or reads the profile's points says so in one plain
// message that names the mechanism (where anything is left out), never as a fault of the program, and shows or
// prints the rest whole: the report without the profile's page and the system's sheet, the selected system's
// details, the power supply sizing, the sizing window with its results, details and curve, the mechanism window's
// results and save, the project exchange file out and back in, and the profile editor's print. Run with
// QV_ROAD_LANGUAGE=German, in German.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"
#include "fixtures/Rows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace {

using mechanisms::MechanismWindow;
using road::ExpectWhole;
using testsupport::ControlNeeded;

QString Text(int number) { return texts::LoadLanguageString(number); }

// A kind of selection: the mechanism window it is made in, the family its system is found in ("Size system"
// option, -1 for the window's own search) and the results window that lists it; the results window of a search
// without the profile, where the sizing window runs one (a gearmotor's family needs the profile: the servo
// systems are listed, without the selection); whether the power supply window sizes its axis (not a step axis,
// not a cylinder).
struct Kind {
    const char *name;
    const char *window;
    int family;
    const char *results;
    const char *resultsWithoutProfile;
    bool selectionListed;
    bool powerSupply;
};
const Kind kKinds[] = {
    {"servo", "frmLeadScrewMain", 0, "frmSearchResults", "frmSearchResults", true, true},
    {"gearmotor", "frmLeadScrewMain", 3, "frmGearmotorSearchResults", "frmSearchResults", false, true},
    {"step", "frmLeadScrewMain", 2, "frmStepSearchResults", "frmStepSearchResults", true, false},
    {"linear motor", "frmLinear", -1, "frmLinearSearchResults", nullptr, false, true},
    {"electric cylinder", "frmActuator", -1, "frmActuatorSearchResults", nullptr, false, false},
};

// How the profile is stored not valid.
enum class NotValid {
    // A type profile stored under its warning without points: through the profile editor a move too fast for a
    // rotary mechanism; a linear motor's and a cylinder's editor has no speed limit, and their rows are written as
    // an older file brings them (the editor solves them again when it opens them).
    WithoutPoints,
    // A custom profile whose last segment ends at speed, stored with its points under its warning, as the
    // editor's segment save stores it.
    NotAtRest,
};

class ProfileNotValidRoads : public road::FirstStart, public ::testing::WithParamInterface<Kind> {
protected:
    const Kind &K() const { return GetParam(); }

    static void Press(QWidget &window, const char *button)
    {
        Click(window, button);
        QApplication::processEvents();
    }

    // --- the mechanism, sized and selected against a valid profile -----------------------------------------------

    void Made()
    {
        user.lenient = true;
        user.names.push_back(QStringLiteral("Profiles"));
        Trigger("mnuNewProject");
        projectId = Current().CurrentProjectID;
        MechanismWindow *window = NewMechanism(K().window);
        ASSERT_NE(window, nullptr);
        PartsGiven(*window);
        user.names.push_back(name);
        Press(*window, "cmdSave");
        mechId = fixtures::NewestMechanism();
        ThirdTrapezoid(*window, "100", "0.6", "0.4");
        SizeAndSelect(*window);
        Leave(*window);
        Main().ProjectTreeFill();
        user.lenient = false;
        ASSERT_TRUE(Stored("SelectedSystem").isValid() && Stored("SelectedSystem").toInt() > 0)
            << "no system was selected";
        EXPECT_EQ(Stored("SavedSystemIsStepper").toBool(), QLatin1String(K().name) == QLatin1String("step"));
        EXPECT_TRUE(Stored("logSelectionUsesProfile").toBool());
    }

    void PartsGiven(MechanismWindow &window)
    {
        const QString kind = QLatin1String(K().window);
        if (kind == QLatin1String("frmLinear")) {
            QWidget *slide = PartOpen(window, "cmdSlide", "frmLinearSlide");
            Type(*slide, "txtValue", 1, QStringLiteral("500"));
            Type(*slide, "txtValue", 0, QStringLiteral("0"));
            Press(*slide, "cmdExit");
            QWidget *load = PartOpen(window, "cmdPart", "frmLeadScrewPart");
            Type(*load, "txtWp", QStringLiteral("20"));
            Press(*load, "cmdExit");
            return;
        }
        for (const road::PartInput &input : road::PartInputs()) {
            if (kind != QLatin1String(input.kind))
                continue;
            for (const mechanisms::PartButtonSpec &spec : window.Kind().buttons)
                if (spec.partWindow == QLatin1String(input.member) && !window.PartWindow(spec.partWindow)->isVisible())
                    window.PartButtonClick(spec.button);
            QWidget *part = window.PartWindow(QLatin1String(input.member));
            ASSERT_NE(part, nullptr) << input.member;
            Type(*part, input.box, input.index, QLatin1String(input.text));
        }
        for (const mechanisms::PartButtonSpec &spec : window.Kind().buttons)
            if (QWidget *part = window.PartWindow(spec.partWindow); part && part->isVisible())
                Press(*part, "cmdExit");
    }

    void SizeAndSelect(MechanismWindow &window)
    {
        Press(window, "cmdSearch");
        QWidget *sizing = ShownWindow(window.Kind().searchWindow.toLatin1().constData());
        ASSERT_NE(sizing, nullptr);
        if (K().family >= 0)
            ControlNeeded<QRadioButton>(*sizing, "optSearchSystem", K().family)->click();
        for (QListWidget *list : sizing->findChildren<QListWidget *>())
            if (list->isVisible())
                list->selectAll();
        Press(*sizing, "cmdSearch");
        QWidget *results = ShownWindow(K().results);
        ASSERT_NE(results, nullptr) << "shown: " << Names(ShownWindows()).join(u' ').toStdString();
        auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
        for (int row = 0; row < list->topLevelItemCount() && Stored("SelectedSystem").isNull(); ++row) {
            list->setCurrentItem(list->topLevelItem(row));
            emit list->itemClicked(list->topLevelItem(row), 0);
            Press(*results, "cmdSaveSelection");
        }
        Press(*results, "cmdExit");
        Press(*sizing, "cmdExit");
    }

    QVariant Stored(const char *column) const
    {
        const auto row = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT %1 FROM LeadScrews WHERE MechID = ?").arg(QLatin1String(column)),
            dao::RecordsetType::Snapshot, {mechId});
        return row->Eof() ? QVariant() : row->Get(0);
    }

    // --- the profile stored not valid ---------------------------------------------------------------------------

    bool LinearMotion() const { return QLatin1String(K().window) != QLatin1String("frmLeadScrewMain"); }

    // The profile editor from the main window, a 1/3 trapezoid plotted in it, and Exit.
    void Plotted(const char *moveTime)
    {
        user.lenient = true;
        Main().TreeSelect(projectId, mechId);
        Press(Main(), "cmdBtnDuviriProfile");
        auto *profile = Shown<profile::frmTriangleProfile>();
        ASSERT_NE(profile, nullptr);
        SaveThirdTrapezoid(*profile, "100", moveTime, "0.4");
        Press(*profile, "cmdExit");
        EXPECT_EQ(Shown<profile::frmTriangleProfile>(), nullptr);
        user.lenient = false;
    }

    void StoreNotValid(NotValid how)
    {
        Plotted("0.6"); // valid again, with its points
        dao::Database &mech = *Databases().dbMech;
        if (how == NotValid::WithoutPoints && !LinearMotion()) {
            Plotted("0.05"); // 2000 mm/s: too fast for the screw's 250 mm/s
        } else if (how == NotValid::WithoutPoints) {
            mech.Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"), {mechId});
            mech.Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = False WHERE MechID = ?"), {mechId});
        } else {
            mech.Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ? AND sngTime > 0.5"), {mechId});
            mech.Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = False, ProfileType = ?, Caution = ? WHERE "
                                        "MechID = ?"),
                         {Text(1444), Text(2540), mechId});
        }
        const auto stored = mech.OpenRecordset(
            QStringLiteral("SELECT ValidProfile, (SELECT COUNT(*) FROM ProfilePoints WHERE ProfileID = ?) FROM "
                           "Profiles WHERE MechID = ?"),
            dao::RecordsetType::Snapshot, {mechId, mechId});
        ASSERT_FALSE(stored->Eof());
        EXPECT_FALSE(stored->Get(0).toBool());
        EXPECT_EQ(stored->Get(1).toInt(), how == NotValid::WithoutPoints ? 0 : 3);
    }

    // --- the roads ----------------------------------------------------------------------------------------------

    QString Told(int number) const { return Text(number).arg(name); }

    void Road(const std::string &road, const std::function<void()> &go)
    {
        user.road = std::string(K().name) + ", " + road;
        user.modals.clear();
        SCOPED_TRACE(user.road);
        go();
        user.ExpectAllAsked();
        BackToMain(user.road);
    }

    MechanismWindow *Opened()
    {
        Main().TreeSelect(projectId, mechId);
        Main().MechanismOpen();
        QApplication::processEvents();
        return Shown<MechanismWindow>();
    }

    QString Report()
    {
        const QString pdf = ProgramFile(QStringLiteral("MechResults.PDF"));
        Main().TreeSelect(projectId, mechId);
        Trigger("mnuMechanismPrint");
        return PdfText(pdf);
    }

    // The first line of each page of a report's text.
    static QStringList PageTitles(const QString &text)
    {
        QStringList titles;
        for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
            if (const QString first = page.trimmed().section(u'\n', 0, 0).trimmed(); !first.isEmpty())
                titles << first;
        return titles;
    }

    road::RoadUser user;
    desktop::ScopedOpenRecorder viewer;
    QString name = QStringLiteral("Axis under test");
    std::int32_t projectId = 0;
    std::int32_t mechId = 0;
};

TEST_P(ProfileNotValidRoads, EveryRoadSaysSoOnceAndShowsTheRestWhole)
{
    Made();
    ASSERT_FALSE(HasFailure());
    user.OnModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(*setup, "cmdPrint"); });
    const QString whole = Report();
    ASSERT_FALSE(whole.isEmpty());

    for (const NotValid how : {NotValid::WithoutPoints, NotValid::NotAtRest}) {
        SCOPED_TRACE(how == NotValid::WithoutPoints ? "stored without points" : "a custom profile not at rest");
        StoreNotValid(how);
        ASSERT_FALSE(HasFailure());

        Road("main window, Reports", [&] {
            user.Expect(Told(3934), ui::Answer::OK);
            const QStringList titles = PageTitles(Report());
            // The mechanism's own pages as the whole report printed them; its profile and sheet pages left out.
            ASSERT_FALSE(titles.isEmpty());
            EXPECT_EQ(titles, PageTitles(whole).mid(0, titles.size()));
            EXPECT_LT(titles.size(), PageTitles(whole).size());
        });
        Road("mechanism window, Selected system details", [&] {
            MechanismWindow *window = Opened();
            ASSERT_NE(window, nullptr);
            user.Expect(Told(3938), ui::Answer::OK);
            Press(*window, "cmdSelectedDetails");
        });
        Road("main window, Power supply", [&] {
            Main().TreeSelect(projectId);
            if (K().powerSupply)
                user.Expect(Told(3939), ui::Answer::OK);
            Press(Main(), "cmdPowerSupply");
            QWidget *power = ShownWindow("frmPowerSupplySize");
            ASSERT_NE(power, nullptr);
            ExpectWhole(power, user.road);
        });
        // The sizing window sizes a rotary mechanism without the profile, the results list stands on the selected
        // system, and its details and curve show; a cylinder's search says the profile is not valid; a linear
        // motor's window says it cannot search.
        Road("main window, Size motor, Search, Details and Curve", [&] {
            Main().TreeSelect(projectId, mechId);
            Press(Main(), "cmdSizeMotor");
            QList<QWidget *> shown = ShownWindows();
            ASSERT_EQ(shown.size(), 1) << Names(shown).join(u' ').toStdString();
            QWidget *sizing = shown.front();
            ExpectWhole(sizing, user.road);
            auto *search = sizing->findChild<QAbstractButton *>(QStringLiteral("cmdSearch"));
            ASSERT_NE(search, nullptr);
            if (QLatin1String(K().window) == QLatin1String("frmLinear")) {
                EXPECT_FALSE(search->isVisible());
                return;
            }
            if (!K().resultsWithoutProfile) {
                user.Expect(Text(3600).arg(name), ui::Answer::OK);
                Press(*sizing, "cmdSearch");
                return;
            }
            Press(*sizing, "cmdSearch");
            QWidget *results = ShownWindow(K().resultsWithoutProfile);
            ASSERT_NE(results, nullptr) << Names(ShownWindows()).join(u' ').toStdString();
            ExpectWhole(results, user.road);
            auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
            if (!K().selectionListed)
                return;
            ASSERT_NE(list->currentItem(), nullptr) << "the selected system's row";
            EXPECT_TRUE(list->currentItem()->isSelected());
            Press(*results, "cmdDetails");
            Press(*results, "cmdNTCurve");
            EXPECT_EQ(user.modals.size(), 2) << user.modals.join(u' ').toStdString();
        });
        Road("mechanism window, Results", [&] {
            MechanismWindow *window = Opened();
            ASSERT_NE(window, nullptr);
            if (window->Kind().resultsWindow.isEmpty())
                return;
            Press(*window, "cmdResults");
        });
        Road("File, Export project and Import projects", [&] {
            const QString file = ProgramFile(QStringLiteral("profile.txt"));
            Main().TreeSelect(projectId);
            user.files.push_back(file);
            user.Expect(Text(3514).section(u'%', 0, 0).trimmed(), ui::Answer::OK);
            Trigger("mnuFileExport");
            user.files.push_back(file);
            user.Expect(Text(3500).section(u'%', 0, 0).trimmed(), ui::Answer::OK);
            Trigger("mnuFileImport");
            // The copy keeps the selection, and its profile stays not valid (solved again on the way in, a
            // linear kind's type profile is valid again).
            const auto copy = Databases().dbMech->OpenRecordset(
                QStringLiteral("SELECT SelectedSystem, ValidProfile FROM LeadScrews INNER JOIN Profiles ON "
                               "Profiles.MechID = LeadScrews.MechID WHERE LeadScrews.MechID > ? ORDER BY "
                               "LeadScrews.MechID DESC"),
                dao::RecordsetType::Snapshot, {mechId});
            ASSERT_FALSE(copy->Eof());
            EXPECT_EQ(copy->Get(0), Stored("SelectedSystem"));
            EXPECT_EQ(copy->Get(1).toBool(), how == NotValid::WithoutPoints && LinearMotion());
        });
        Road("mechanism window, Save", [&] {
            MechanismWindow *window = Opened();
            ASSERT_NE(window, nullptr);
            Press(*window, "cmdSave");
        });
        // Last: a linear kind's editor solves its type profile again and stores it valid, and a custom profile
        // that does not end at rest, opened and left without an edit, is left at once as it is stored.
        const bool mended = how == NotValid::WithoutPoints && LinearMotion();
        Road("profile editor, Print", [&] {
            Main().TreeSelect(projectId, mechId);
            Press(Main(), "cmdBtnDuviriProfile");
            auto *profile = Shown<profile::frmTriangleProfile>();
            ASSERT_NE(profile, nullptr);
            ExpectWhole(profile, user.road);
            const std::size_t opened = viewer.Requests().size();
            if (!mended)
                user.Expect(Told(3937), ui::Answer::OK);
            Press(*profile, "cmdPrint");
            EXPECT_EQ(viewer.Requests().size(), opened + (mended ? 1 : 0));
            if (how == NotValid::NotAtRest) {
                Press(*profile, "cmdExit");
                EXPECT_EQ(Shown<profile::frmTriangleProfile>(), nullptr);
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProfileNotValidRoads, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
