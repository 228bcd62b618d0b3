/*
 * Runs a callback each time a window receives Qt's language change event, through an event filter
 * object that is the window's child.
 */
#include "common/windows/LanguageFollow.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class LanguageListener final : public QObject {
public:
    LanguageListener(QWidget *window, std::function<void()> reload) : QObject(window), reload_(std::move(reload))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            reload_();
        // The event is passed on, so the window still handles the language change itself.
        return false;
    }

private:
    std::function<void()> reload_;
};

} // namespace

void LanguageFollow(QWidget *window, std::function<void()> reload)
{
    new LanguageListener(window, std::move(reload)); // goes with the window
}
