#include "mechanisms/windows/frame/MechanismWindowOpen.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/progress/frmPleaseWait.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"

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

QWidget *MechanismWindowOpen(const QString &windowName, MechanismOpening opening, QWidget *caller)
{
    if (!ui::Windows().Has(windowName)) {
        ui::OpenWindow(windowName); // tells the user it is not available
        return nullptr;
    }
    QWidget *window = nullptr;
    {
        const LoadingWait wait(windowName != QLatin1String("frmDirectDataEntry"));
        // The window keeps the mechanism it is given. A window of that name that is no registered kind (a stand-in)
        // is made by its factory.
        window = MechanismWindowCreate(windowName, opening);
        if (!window)
            window = ui::Windows().Create(windowName);
    }
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ShowInsteadOf(window, caller);
    return window;
}

} // namespace mechanisms
