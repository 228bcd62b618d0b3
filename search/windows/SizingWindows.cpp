#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchDetails.h"
#include "search/windows/frmSearchResults.h"
#include "search/windows/frmSelectionCriteria.h"

#include "platform/ui/WindowRegistry.h"

void RegisterSizingWindows()
{
    ui::WindowRegistry &windows = ui::Windows();
    // One sizing window for the run: every opener gets the same window, with the state it was left in.
    windows.Register(QStringLiteral("frmSearch"), [](QWidget *) -> QWidget * { return frmSearch::Instance(); });
    windows.Register(QStringLiteral("frmSelectionCriteria"),
                     [](QWidget *parent) -> QWidget * { return new frmSelectionCriteria(parent); });
    windows.Register(QStringLiteral("frmSearchResults"),
                     [](QWidget *) -> QWidget * { return new frmSearchResults; });
    windows.Register(QStringLiteral("frmSearchDetails"),
                     [](QWidget *parent) -> QWidget * { return new frmSearchDetails(parent); });
}
