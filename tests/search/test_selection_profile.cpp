// Whether a mechanism has a profile to size against, for the search and for the places that show a selection, and
// whether its selected system lacks the profile it was weighed against: a profile deleted, stored not valid, or,
// for an electric cylinder selected against its duviri profile, replaced by a duty cycle (whose save weighs no
// system again).
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "database/Databases.h"
#include "search/MechanismInputs.h"
#include "search/SearchNotices.h"
#include "search/SearchProgress.h"
#include "search/SelectionProfile.h"
#include "search/sizing/SizingRuns.h"
#include "SearchCatalogFixture.h"
#include "fixtures/Rows.h"

#include <functional>

namespace {

using search_fixture::SearchCatalog;

class SelectionProfile : public SearchCatalog {};

TEST_F(SelectionProfile, ASelectionLacksTheProfileItWasWeighedAgainst)
{
    const auto set = [this](const char *sql) {
        Projects().Execute(QString::fromLatin1(sql), {fixtures::NewestMechanism()});
    };
    const std::function<void()> asStored = [] {};
    const std::function<void()> deleted = [set] {
        set("DELETE FROM ProfilePoints WHERE ProfileID = ?");
        set("DELETE FROM Profiles WHERE MechID = ?");
    };
    const std::function<void()> notValid = [set] { set("UPDATE Profiles SET ValidProfile = False WHERE MechID = ?"); };
    const std::function<void()> dutyCycle = [set] {
        set("UPDATE Profiles SET logDefinedByDutyCycle = True WHERE MechID = ?");
    };
    const std::function<void()> dutyCycleNotValid = [set] {
        set("UPDATE Profiles SET logDefinedByDutyCycle = True, ValidProfile = False WHERE MechID = ?");
    };
    constexpr double kForce = 120.0; // N, the cylinder's applied force
    const struct Case {
        const char *name;
        const char *kind;
        bool selectedWithProfile; // logSelectionUsesProfile
        std::function<void()> since;
        bool toSizeAgainst, lacks;
        bool replaced; // weighed against a duviri profile a cylinder sized by its duty cycle no longer has
        double appliedForce = kForce; // sngFt
    } cases[] = {
        {"servo, its profile", "Rotary", true, asStored, true, false, false},
        {"servo, the profile deleted", "Rotary", true, deleted, false, true, false},
        {"servo, the profile not valid", "Rotary", true, notValid, false, true, false},
        {"servo selected without the profile, the profile deleted", "Rotary", false, deleted, false, false, false},
        {"cylinder, its duviri profile", "ACTUATOR", true, asStored, true, false, false},
        {"cylinder, its duviri profile replaced by a duty cycle", "ACTUATOR", true, dutyCycle, true, true, true},
        {"cylinder, its duviri profile deleted", "ACTUATOR", true, deleted, true, true, true},
        {"cylinder, its duviri profile deleted, its applied force 0", "ACTUATOR", true, deleted, false, true, true,
         0.0},
        {"cylinder, its duviri profile not valid", "ACTUATOR", true, notValid, false, true, false},
        {"cylinder, its duty cycle", "ACTUATOR", false, dutyCycle, true, false, false},
        {"cylinder, its duty cycle not valid", "ACTUATOR", false, dutyCycleNotValid, false, true, false},
        {"cylinder, its duty cycle replaced by a duviri profile", "ACTUATOR", false, asStored, true, false, false},
        {"cylinder without a profile", "ACTUATOR", false, deleted, true, false, false},
        {"cylinder without a profile, its applied force 0", "ACTUATOR", false, deleted, false, true, false, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddMechanism(QString::fromLatin1(c.kind),
                     {{QStringLiteral("SelectedSystem"), 1},
                      {QStringLiteral("logSelectionUsesProfile"), c.selectedWithProfile},
                      {QStringLiteral("sngFt"), c.appliedForce}},
                     {{0.0, 0.0, false}, {0.1, 0.1, false}, {0.2, 0.0, false}},
                     QLatin1String(c.kind) == QLatin1String("Rotary") ? QStringLiteral("RPM") : QStringLiteral("m/s"));
        c.since();
        MakeCurrent(fixtures::NewestMechanism());
        EXPECT_EQ(search::ProfileToSizeAgainst(), c.toSizeAgainst);
        EXPECT_EQ(search::ReadMechanism(search::MechanismParts::Profile).HasProfileToSize(), c.toSizeAgainst);
        EXPECT_EQ(search::SelectionLacksItsProfile(), c.lacks);
        EXPECT_EQ(search::SelectionProfileReplaced(), c.replaced);
        EXPECT_EQ(search::SelectionWeighsProfile(),
                  c.selectedWithProfile || QLatin1String(c.kind) == QLatin1String("ACTUATOR"));
    }
}

// A cylinder without a Profiles row is sized by the default duty cycle at its applied force; with the force 0 that
// asks nothing of the motor, and the search weighs no system (every one would pass) and says why. A stored duty
// cycle not valid for another cause (no speed at the force) is told as a profile not valid.
TEST_F(SelectionProfile, ACylinderSearchWithoutAppliedForceWeighsNothingAndSaysWhy)
{
    const char *withoutProfile = "DELETE FROM Profiles WHERE MechID = ?";
    const char *dutyCycleNotValid =
        "UPDATE Profiles SET logDefinedByDutyCycle = True, ValidProfile = False WHERE MechID = ?";
    const struct Case {
        const char *name;
        QVariant appliedForce;
        const char *since;
        texts::Notice notice;
    } cases[] = {
        {"the force given", 120.0, withoutProfile, search::NoSystemsSelected()},
        {"the force 0", 0.0, withoutProfile, search::NoAppliedForceToSize()},
        {"the force empty", QVariant(), withoutProfile, search::NoAppliedForceToSize()},
        {"a duty cycle not valid, the force given", 120.0, dutyCycleNotValid,
         search::NoProfileToSize(QStringLiteral("Axis"))},
        {"a duty cycle not valid, the force 0", 0.0, dutyCycleNotValid, search::NoAppliedForceToSize()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddMechanism(QStringLiteral("ACTUATOR"), {{QStringLiteral("sngFt"), c.appliedForce}}, {},
                     QStringLiteral("m/s"));
        Projects().Execute(QString::fromLatin1(c.since), {fixtures::NewestMechanism()});
        MakeCurrent(fixtures::NewestMechanism());
        search::SizingRunRequest request;
        request.run = search::SizingRun::Actuator;
        request.sql = QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = -1");
        search::SilentProgress progress;
        const search::SearchRunReport report = search::RunSizingSearch(
            request, search::ReadMechanism(search::MechanismPartsOf(request.run)), progress);
        ASSERT_TRUE(report.notice.has_value());
        EXPECT_EQ(*report.notice, c.notice);
        EXPECT_EQ(report.total, 0);
    }
}

} // namespace
