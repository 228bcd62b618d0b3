#pragma once
// The numbered pictures compiled into the program (data/pictures/<number>.png).
#include <QPixmap>

// The picture of that number; a null pixmap when there is none.
QPixmap NumberedPicture(int number);
