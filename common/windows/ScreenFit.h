#pragma once
// Windows within the screen they show on, whatever its size and scale: a window's size never takes it past the
// available area of its screen, frame and title bar included. A window whose controls need more room than the
// screen has keeps their size and shows them in a scroll area.
#include <QMargins>
#include <QSize>

class QWidget;

namespace windows {

// The frame the window system puts around `window`: as it told it, else as it framed the program's other windows,
// else a title bar and borders as a window manager draws them; none on a screen without a window manager.
QMargins FrameMarginsGuess(const QWidget *window);
// Keeps the frame the window system has put around `window` (once it is framed), for the windows still to come.
void FrameMarginsLearn(const QWidget *window);

// The largest size of `window` (its inside, without the frame) that keeps its frame on the available area of its
// screen.
QSize ScreenRoom(const QWidget *window);

// Brings a window that is about to show, or that grew, within its screen's room: the height its wrapped texts need
// at its width first, then as large as it was asked to be but within the room; a window whose controls need more
// than the room gets them in a scroll area (named "ScreenFitScroll"), at the size they need, and is as large as
// the room lets it be. True when the window was changed.
bool FitToScreen(QWidget *window);

} // namespace windows
