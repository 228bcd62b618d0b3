/*
 * Fills the window registry for the shaft mechanisms. Windows with their own builder function are
 * registered directly, while output and summary windows share a class and differ only in the
 * design their factory passes on. The three mechanism windows go through RegisterMechanismWindow
 * with their specification.
 */
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"
#include "mechanisms/windows/shaftkinds/DirectEntryKind.h"
#include "mechanisms/windows/shaftkinds/NipRollsKind.h"
#include "mechanisms/windows/shaftkinds/NipRollsWindows.h"
#include "mechanisms/windows/shaftkinds/RotaryKind.h"
#include "mechanisms/windows/shaftkinds/RotaryPartWindows.h"
#include "mechanisms/windows/shaftkinds/RotaryResultWindows.h"
#include "mechanisms/windows/shaftkinds/ShaftOutputsWindow.h"

void RegisterShaftMechanismWindows()
{
    using namespace mechanisms;
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmRotaryParts"), &NewRotaryPartsWindow);
    windows.Register(QStringLiteral("frmForcesSpeeds"), &NewForcesSpeedsWindow);
    windows.Register(QStringLiteral("frmWeb"), &NewWebWindow);
    windows.Register(QStringLiteral("frmDirectEntryInputs"), &NewDirectEntryInputs);
    // The factory runs long after this function has returned, so it captures a pointer to the
    // design, and the design must live as long as the registration.
    const mechanisms::OutputsDesign *rotaryOutputs = &RotaryOutputs();
    windows.Register(QLatin1String(rotaryOutputs->name), [rotaryOutputs](QWidget *parent) -> QWidget * {
        return new mechanisms::OutputsWindow(*rotaryOutputs, parent);
    });
    // The pointer is captured by value, so each factory keeps its own design; a reference to the
    // loop variable would dangle once the loop ends.
    for (const ShaftOutputsDesign *outputs : {&NipRollsOutputs(), &DirectOutputs()}) {
        windows.Register(QLatin1String(outputs->name),
                         [outputs](QWidget *parent) -> QWidget * { return new ShaftOutputsWindow(*outputs, parent); });
    }
    for (const mechanisms::SummaryDesign *summary : {&RotarySummary(), &NipRollsSummary()}) {
        windows.Register(QLatin1String(summary->name), [summary](QWidget *parent) -> QWidget * {
            return new mechanisms::InputSummaryWindow(*summary, parent);
        });
    }
    // The specifications are function-local statics, so the references passed here stay valid.
    RegisterMechanismWindow(mechanisms::RotaryKind());
    RegisterMechanismWindow(mechanisms::NipRollsKind());
    RegisterMechanismWindow(mechanisms::DirectEntryKind());
}
