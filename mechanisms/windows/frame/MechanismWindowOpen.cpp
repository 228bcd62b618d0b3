#include "mechanisms/windows/frame/MechanismWindowOpen.h"

#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/progress/frmPleaseWait.h"

#include <QWidget>

#include <optional>

namespace mechanisms {

namespace {

// The progress window shown while a mechanism window loads its part windows.
class LoadingWait {
public:
    explicit LoadingWait(bool show)
    {
        if (!show)
            return;
        hourglass_.emplace();
        windows::frmPleaseWait::Instance().Load();
        windows::frmPleaseWait::Instance().ShowModeless();
    }
    ~LoadingWait()
    {
        if (hourglass_)
            windows::frmPleaseWait::Instance().Unload();
    }
    LoadingWait(const LoadingWait &) = delete;
    LoadingWait &operator=(const LoadingWait &) = delete;

private:
    std::optional<ui::BusyPointer> hourglass_;
};

} // namespace

QWidget *MechanismWindowOpen(const QString &windowName, std::int32_t mechId, QWidget *caller)
{
    if (!ui::Windows().Has(windowName)) {
        ui::OpenWindow(windowName); // tells the user it is not available
        return nullptr;
    }
    // The window edits the mechanism the program's current identifier names, or a new one until its first save.
    Flags().NewMechanism = mechId == 0;
    if (mechId != 0)
        Current().CurrentMechID = mechId;
    QWidget *window = nullptr;
    {
        const LoadingWait wait(windowName != QLatin1String("frmDirectDataEntry"));
        window = ui::Windows().Create(windowName);
    }
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ShowInsteadOf(window, caller);
    return window;
}

} // namespace mechanisms
