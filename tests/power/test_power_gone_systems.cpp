// The power supply sizing of a project whose axes' systems are no longer in the catalog: one box names every such
// axis, with its system where the catalog keeps the name, in the language shown.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "database/maintenance/DroppedSystems.h"
#include "power/windows/frmPowerSupplySize.h"
#include "PowerFixture.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PowerGoneSystems : public power_fixture::PowerProject {};

TEST_F(PowerGoneSystems, OneBoxNamesEveryAxisWhoseSystemIsGone)
{
    AddServoSystem(3, 1, 1, true, {{QStringLiteral("SysVoltage"), 230.0}});
    AddServoSystem(4, 1, 1, true, {{QStringLiteral("SysVoltage"), 230.0}});
    AddAxis(QStringLiteral("X axis"), 3);
    AddAxis(QStringLiteral("Y axis"), 1);
    AddAxis(QStringLiteral("Z axis"), 4);
    // The system 3 deleted in the browser; the system 4 dropped by a catalog update, which keeps its name.
    Catalog().Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID IN (3, 4)"));
    database::DroppedSystemKeep(Catalog(), 4, false, {QStringLiteral("VX-04 / VD-G1"), 4});
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const int offset : {0, 20000}) {
        SCOPED_TRACE(offset);
        Flags().LanguageOffset = offset;
        dialogs_.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs_.Shown().size();
        auto window = std::make_unique<power::frmPowerSupplySize>();
        window->setProperty("ProjectID", projectId_); // as the main window opens it
        window->setProperty("strProjectName", QStringLiteral("Project"));
        window->show();
        ASSERT_EQ(dialogs_.Shown().size(), before + 1) << "one box for every axis";
        EXPECT_EQ(dialogs_.Shown().back().text, texts::LoadLanguageString(3836) + QStringLiteral("\n\"X axis\"\n") +
                                                    texts::LoadLanguageString(3833).arg(
                                                        QStringLiteral("\"Z axis\""), QStringLiteral("VX-04 / VD-G1")));
    }
}

} // namespace
