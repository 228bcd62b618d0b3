/*
 * Registers the rotary table's part, force and speed, output and summary windows by name, then the
 * mechanism's own window through RegisterMechanismWindow. The outputs and the summary use shared
 * window classes that a design object turns into the rotary ones.
 */
#include "mechanisms/shaftkinds/RegisterShaftMechanismWindows.h"

#include "mechanisms/frame/RegisterMechanismWindow.h"
#include "mechanisms/shaftkinds/RotaryKind.h"
#include "mechanisms/shaftkinds/RotaryPartWindows.h"
#include "mechanisms/shaftkinds/RotaryResultWindows.h"
#include "platform/ui/WindowRegistry.h"

void RegisterShaftMechanismWindows()
{
    using namespace ShaftKinds;
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmRotaryParts"), &NewRotaryPartsWindow);
    windows.Register(QStringLiteral("frmForcesSpeeds"), &NewForcesSpeedsWindow);
    // The lambda runs long after this function has returned, so it captures a pointer by value;
    // the design it points to must live as long as the registration.
    const Summaries::OutputsDesign *outputs = &RotaryOutputs();
    windows.Register(QLatin1String(outputs->name),
                     [outputs](QWidget *parent) -> QWidget * { return new Summaries::OutputsWindow(*outputs, parent); });
    const Summaries::SummaryDesign *summary = &RotarySummary();
    windows.Register(QLatin1String(summary->name), [summary](QWidget *parent) -> QWidget * {
        return new Summaries::InputSummaryWindow(*summary, parent);
    });
    RegisterMechanismWindow(Mechanisms::RotaryKind());
}
