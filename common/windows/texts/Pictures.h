#pragma once
// The pictures compiled into the program (data/pictures/<number or name>.png).
#include <QPixmap>

// The picture of that number; a null pixmap when there is none.
QPixmap NumberedPicture(int number);

// A picture kept by name rather than number (an illustration no window loads by number).
QPixmap NamedPicture(const QString &name);
