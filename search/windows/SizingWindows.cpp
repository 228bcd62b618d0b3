/*
 * Ties window names to the code that makes the windows, so that openers can ask for one by name
 * and need not know its class. Each entry stores a factory lambda in the shared registry;
 * registering constructs no window, since a factory body runs only when it is called. The sizing
 * windows come from a shared instance, the results windows are made without the parent on offer,
 * and the criteria and details windows pass that parent to their constructor.
 */
#include "platform/windows/ui/WindowRegistry.h"
#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmActuatorSearchDetails.h"
#include "search/windows/frmActuatorSearchResults.h"
#include "search/windows/frmGearmotorSearchDetails.h"
#include "search/windows/frmGearmotorSearchResults.h"
#include "search/windows/frmLinearSearchDetails.h"
#include "search/windows/frmLinearSearchResults.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchDetails.h"
#include "search/windows/frmSearchResults.h"
#include "search/windows/frmSelectionCriteria.h"
#include "search/windows/frmStepSearchDetails.h"
#include "search/windows/frmStepSearchResults.h"

namespace search {

// Has to run before any of these names is looked up in the registry. The names are plain strings,
// so the compiler does not notice when one here differs from the one an opener asks for.
void RegisterSizingWindows()
{
    ui::WindowRegistry &windows = ui::Windows();
    // One sizing window for the run: every opener gets the same window, with the state it was left in.
    windows.Register(QStringLiteral("frmSearch"), [](QWidget *) -> QWidget * { return frmSearch::Instance(); });
    // Instance() holds the window in a QPointer, so if the window is ever destroyed the next
    // request builds a new one instead of returning a dangling pointer.
    windows.Register(QStringLiteral("frmActuatorSearch"),
                     [](QWidget *) -> QWidget * { return frmActuatorSearch::Instance(); });
    windows.Register(QStringLiteral("frmSelectionCriteria"),
                     [](QWidget *parent) -> QWidget * { return new frmSelectionCriteria(parent); });
    // Every request makes a new results window and ignores the parent, so Qt does not delete it
    // along with the widget that asked for it.
    windows.Register(QStringLiteral("frmSearchResults"), [](QWidget *) -> QWidget * { return new frmSearchResults; });
    windows.Register(QStringLiteral("frmGearmotorSearchResults"),
                     [](QWidget *) -> QWidget * { return new frmGearmotorSearchResults; });
    windows.Register(QStringLiteral("frmStepSearchResults"),
                     [](QWidget *) -> QWidget * { return new frmStepSearchResults; });
    windows.Register(QStringLiteral("frmLinearSearchResults"),
                     [](QWidget *) -> QWidget * { return new frmLinearSearchResults; });
    windows.Register(QStringLiteral("frmActuatorSearchResults"),
                     [](QWidget *) -> QWidget * { return new frmActuatorSearchResults; });
    windows.Register(QStringLiteral("frmGearmotorSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmGearmotorSearchDetails(parent); });
    windows.Register(QStringLiteral("frmStepSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmStepSearchDetails(parent); });
    windows.Register(QStringLiteral("frmLinearSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmLinearSearchDetails(parent); });
    windows.Register(QStringLiteral("frmActuatorSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmActuatorSearchDetails(parent); });
    windows.Register(QStringLiteral("frmSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmSearchDetails(parent); });
}

} // namespace search
