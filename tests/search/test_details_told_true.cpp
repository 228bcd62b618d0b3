// What the results windows tell of a listed system whose figures cannot be worked (a unit of its motor missing): a
// box that says nothing stored was changed leaves the catalog and the projects as they were, for every kind.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmSearch.h"
#include "app/windows/ProgramWindows.h"
#include "fixtures/FileChangeCounter.h"
#include "fixtures/Rows.h"
#include "sizing/DemoAxisFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

using sizing_fixture::ClickRow;
using sizing_fixture::Control;
using sizing_fixture::EveryRowListed;
using sizing_fixture::ShownResults;

class DetailsTold : public sizing_fixture::DemoAxis {
protected:
    DetailsTold()
    {
        RegisterProgramWindows();
        search::Session().filters.GearmotorBrakeFilter = false;
        fixtures::AddInstalledFiles(folder_.Path(), QStringLiteral(QV_PROGRAM_DIR));
    }

    void SearchFromTheWindow(std::int32_t family, const char *listName, bool linear, bool ignoreProfile)
    {
        window_.setFrmCallingForm(&caller_);
        window_.setLinearMode(linear);
        ASSERT_TRUE(window_.SearchSetup(fixtures::NewestMechanism()));
        if (!linear)
            window_.setTypeToDisplay(family);
        window_.show();
        Control<QCheckBox>(window_, "chkIgnoreDuviriProfile")->setChecked(ignoreProfile);
        sizing_fixture::SelectAll(Control<QListWidget>(window_, listName));
        window_.cmdSearch_Click();
    }

    QString CatalogPath() const { return folder_.File(QStringLiteral("systems.mdb")); }

    desktop::ScopedOpenRecorder opened_;
    QWidget caller_;
    search::frmSearch window_;
    search::frmActuatorSearch actuators_;
};

// A listed system whose motor's damping has no unit (Null) or one the program does not know cannot be evaluated:
// its Details say so, and that nothing stored was changed, and its selection that it cannot be selected; and nothing
// stored is changed indeed: the catalog's rows (the
// results the search left in them, here cleared so that any write shows) and the projects file stay byte for byte
// as they were. A unit that no figure of the kind needs (the inductance's) leaves the details to show.
TEST_F(DetailsTold, WhatTheDetailsOfASystemThatCannotBeEvaluatedSayIsTrue)
{
    struct Kind {
        const char *what;
        std::function<void()> add;
        std::function<void()> search;
        const char *details;
        bool readsDamping; // its calculation converts the motor's damping
    };
    const auto sized = [this](std::int32_t family, const char *list, bool linear = false, bool ignore = false) {
        return [=, this] { SearchFromTheWindow(family, list, linear, ignore); };
    };
    const auto leadScrew = [this] {
        AddLeadScrew({{QStringLiteral("sngTqT"), 0.5}, {QStringLiteral("sngNmm"), 1500.0}});
    };
    const Kind kinds[] = {
        {"servo", leadScrew, sized(search::Servo, "lstSystems"), "frmSearchDetails", true},
        {"servo, profile ignored", leadScrew, sized(search::Servo, "lstSystems", false, true), "frmSearchDetails",
         true},
        {"gearmotor", leadScrew, sized(search::Gearmotor, "lstGearmotors"), "frmGearmotorSearchDetails", false},
        {"step", leadScrew, sized(search::Step, "lstSteppers"), "frmStepSearchDetails", false},
        {"linear motor", [this] { AddLinearStage(); }, sized(0, "lstLinear", true), "frmLinearSearchDetails", false},
        {"electric cylinder", [this] { AddCylinder(); },
         [this] { sizing_fixture::SearchEveryCylinder(actuators_, caller_); }, "frmActuatorSearchDetails", false},
    };
    struct Spoil {
        const char *what;
        const char *update;
        bool damping;
    };
    const Spoil spoils[] = {
        {"damping unit Null", "UPDATE Motors SET sngDampingUnits = NULL", true},
        {"damping unit unknown", "UPDATE Motors SET sngDampingUnits = 'furlong'", true},
        {"inductance unit empty", "UPDATE Motors SET strInductanceUnits = ''", false},
    };
    dao::Database &catalog = *Databases().dbSystems;
    catalog.Execute(QStringLiteral("CREATE TEMP TABLE MotorUnits AS SELECT lngMotorID, sngDampingUnits, "
                                   "strInductanceUnits FROM Motors"));
    const QString unchanged = QStringLiteral("Nothing stored was changed");
    for (const Kind &kind : kinds) {
        kind.add();
        kind.search();
        auto *results = ShownResults<search::ResultsWindow>();
        ASSERT_NE(results, nullptr);
        auto *list = EveryRowListed(*results);
        ASSERT_GT(list->topLevelItemCount(), 0);
        ClickRow(list, 0);
        for (const Spoil &spoil : spoils) {
            SCOPED_TRACE(testing::Message() << kind.what << ", " << spoil.what);
            catalog.Execute(QStringLiteral(
                "UPDATE Motors SET sngDampingUnits = (SELECT sngDampingUnits FROM MotorUnits u WHERE u.lngMotorID = "
                "Motors.lngMotorID), strInductanceUnits = (SELECT strInductanceUnits FROM MotorUnits u WHERE "
                "u.lngMotorID = Motors.lngMotorID)"));
            catalog.Execute(QLatin1String(spoil.update));
            catalog.Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = NULL, sngRatioTc = NULL"));
            const bool told = kind.readsDamping && spoil.damping;
            for (const char *button : {"cmdDetails", "cmdSaveSelection"}) {
                if (!told && QByteArray(button) == "cmdSaveSelection")
                    continue; // a system that can be evaluated is selected: that is stored
                SCOPED_TRACE(button);
                const QStringList catalogBefore = fixtures::DatabaseContent(catalog);
                const QStringList projectsBefore = fixtures::DatabaseContent(*Databases().dbMech);
                const long long counter = fixtures::FileChangeCounter(CatalogPath());
                const std::size_t from = dialogs.Shown().size();
                if (told)
                    dialogs.QueueAnswer(ui::Answer::OK);
                else
                    dialogs.QueueModal(QLatin1String(kind.details));
                Control<QPushButton>(*results, button)->click();
                QApplication::processEvents();
                ASSERT_EQ(dialogs.Shown().size(), from + 1);
                const QString text = dialogs.Shown().back().text;
                // The selection's box says the system cannot be selected, which stores nothing either.
                EXPECT_EQ(text.contains(unchanged), told && QByteArray(button) == "cmdDetails") << text.toStdString();
                if (!told)
                    continue;
                EXPECT_EQ(fixtures::ContentChanges(catalogBefore, fixtures::DatabaseContent(catalog)), "");
                EXPECT_EQ(fixtures::FileChangeCounter(CatalogPath()), counter);
                EXPECT_EQ(fixtures::ContentChanges(projectsBefore, fixtures::DatabaseContent(*Databases().dbMech)), "");
            }
        }
        Control<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
    }
}

} // namespace
