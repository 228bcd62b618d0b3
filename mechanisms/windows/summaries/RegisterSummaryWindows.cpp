/*
 * Gives the window registry one factory per window name, so that a window is built only when its
 * factory is called.
 */
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/OutputsWindow.h"
#include "mechanisms/windows/summaries/frmCouplingSummary.h"

void RegisterSummaryWindows()
{
    using namespace mechanisms;
    ui::WindowRegistry &windows = ui::Windows();
    for (const OutputsDesign *design : {&LeadScrewOutputs(), &RackPinionOutputs(), &ConveyorOutputs()}) {
        // The lambda copies the pointer, because the loop variable is gone by the time the factory
        // runs. The design itself is not copied, so it must live as long as the registry entry.
        windows.Register(QLatin1String(design->name),
                         [design](QWidget *parent) -> QWidget * { return new OutputsWindow(*design, parent); });
    }
    for (const SummaryDesign *design : {&LeadScrewSummary(), &RackPinionSummary(), &ConveyorSummary()}) {
        windows.Register(QLatin1String(design->name),
                         [design](QWidget *parent) -> QWidget * { return new InputSummaryWindow(*design, parent); });
    }
    windows.Register(QStringLiteral("frmCouplingSummary"),
                     [](QWidget *parent) -> QWidget * { return new frmCouplingSummary(parent); });
}
