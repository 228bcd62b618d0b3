#pragma once
// A window that stays open while the user switches the program's language (Options > Language) hears of it as
// Qt's LanguageChange; `reload` then sets the texts the window made in code again.
//
//     LanguageFollow(this, [this] { TextsLoad(); });
#include <functional>

class QWidget;

void LanguageFollow(QWidget *window, std::function<void()> reload);
