#pragma once
// Showing a pop-up menu at the pointer and waiting for the user's choice. The chosen item's
// triggered() signal runs before the call returns, as with QMenu::exec. Tests put a presenter in
// place that picks an item (or none) without showing anything.
#include <functional>

class QAction;
class QMenu;

namespace binding {

// The chosen item, nullptr when the menu was dismissed.
QAction *PopupMenu(QMenu *menu);

// Picks an item of the menu; the chosen item is then triggered as the user's click would.
using PopupPresenter = std::function<QAction *(QMenu *menu)>;

// Installs a presenter (nullptr: the real menu) and returns the previous one.
PopupPresenter SetPopupPresenter(PopupPresenter presenter);

class ScopedPopupPresenter {
public:
    explicit ScopedPopupPresenter(PopupPresenter presenter) : previous_(SetPopupPresenter(std::move(presenter))) {}
    ~ScopedPopupPresenter() { SetPopupPresenter(std::move(previous_)); }
    ScopedPopupPresenter(const ScopedPopupPresenter &) = delete;
    ScopedPopupPresenter &operator=(const ScopedPopupPresenter &) = delete;

private:
    PopupPresenter previous_;
};

} // namespace binding
