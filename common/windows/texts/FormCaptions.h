#pragma once
// Captions and pictures of a window in the current language.
#include <cstdint>

class QObject;
class QWidget;

namespace texts {

// Shows picture `number` on a label (its pixmap) or a button (its icon). A missing picture, or a
// control that shows none, leaves the control as it is.
void PictureLoad(std::int32_t number, QObject *control);

// Sets the window's title from the "RC" key of its own tag, and the caption of every control,
// menu action and group box of the window from the "RC" key of theirs, in the current language.
// Objects without "RC" are left alone.
void FormCaptionsLoad(QWidget *window);

} // namespace texts
