#include "foundation/errors/ActivationGuard.h"

#include "foundation/errors/ErrorReport.h"

#include <QEvent>
#include <QObject>

#include <utility>

namespace errors {

namespace {

// The trouble a gesture told last (not a window coming to the front); forgotten when a window comes to the front
// without trouble. A window that closes after the gesture (Exit after a Save that failed) brings another one to the
// front, which meets the same trouble.
std::optional<ToldTrouble> &LastTold()
{
    static std::optional<ToldTrouble> told;
    return told;
}

// What a window's activations told, held by the window (a child object of it): it goes with the window, and is
// forgotten when the window is hidden.
class ActivationMemory final : public QObject {
public:
    explicit ActivationMemory(QObject *window) : QObject(window)
    {
        setObjectName(QStringLiteral("qv_activationMemory"));
        window->installEventFilter(this);
    }

    static ActivationMemory &Of(QObject *window)
    {
        for (QObject *child : window->children())
            if (auto *memory = dynamic_cast<ActivationMemory *>(child))
                return *memory;
        return *new ActivationMemory(window);
    }

    std::optional<ToldTrouble> told;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide)
            told.reset();
        return false;
    }
};

// The activation running now (activations nest when one shows another window).
struct Activation {
    ActivationMemory *memory;
    Activation *outer;
    bool troubleMet = false;
};
Activation *g_activation = nullptr;

} // namespace

namespace detail {

bool ToBeTold(const ToldTrouble &trouble)
{
    if (g_activation) {
        g_activation->troubleMet = true;
        std::optional<ToldTrouble> &told = g_activation->memory->told;
        if (told == trouble || LastTold() == trouble)
            return false;
        told = trouble;
        return true;
    }
    LastTold() = trouble;
    return true;
}

} // namespace detail

bool GuardActivation(QObject *window, const std::function<void()> &body)
{
    Activation activation{&ActivationMemory::Of(window), g_activation};
    g_activation = &activation;
    struct Ending {
        Activation &activation;
        ~Ending() { g_activation = activation.outer; }
    } ending{activation};
    const bool ran = Guard(ProcIn(QStringLiteral("Form_Activate"), window), body);
    if (!activation.troubleMet) {
        activation.memory->told.reset();
        LastTold().reset();
    }
    return ran;
}

} // namespace errors
