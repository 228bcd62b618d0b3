/*
 * Turns a number or a name into a resource path and loads the pixmap from there.
 */
#include "common/windows/texts/Pictures.h"

QPixmap NumberedPicture(int number) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(number)); }

QPixmap NamedPicture(const QString &name) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name)); }
