#pragma once
// Picture buttons whose face shows the state of a part of a mechanism. The state lives in the
// button's tag as "State": "Valid" (blue check), "Invalid" (red cross), anything else the plain face;
// the comparison is exact. The button is a picture label of 25 x 25 pixels. The window argument is
// the owning window; it does not change the picture.
#include <QString>

class QWidget;

namespace windows {

// The picture number of a state: without focus 234 / 236 / 232, with focus 239 / 240 / 238.
int StatePicture(const QString &state, bool focused);

// Writes the state into the button's tag and paints it without focus.
void ButtonStateSet(QWidget *button, const QString &state, QWidget *window);
// Lets pending events run once, then paints.
void ButtonRefresh(QWidget *button, QWidget *window, bool focused = false);
void ButtonPaint(QWidget *button, QWidget *window, bool focused = false);

} // namespace windows
