#pragma once
// The picture exit button "cmdExit" of a window (a picture label showing picture 186, pressed 185),
// and asking whether a window is loaded.
#include <QString>

class QWidget;

namespace windows {

// Shows the raised face and puts the button 700 twips above the window's inner bottom, or with
// `alignWithImage` level with the top of the window's control "image1". Raises 91 when the window
// lacks either control.
void ExitButtonPosition(QWidget *window, bool alignWithImage = false);
void ExitButtonDown(QWidget *window);
void ExitButtonUp(QWidget *window);

// True while a window of that name (case counts) exists, shown or hidden.
bool FormIsLoaded(const QString &name);

} // namespace windows
