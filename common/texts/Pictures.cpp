/*
 * Builds the resource path from the number: 12 reads ":/pictures/12.png".
 */
#include "common/texts/Pictures.h"

QPixmap NumberedPicture(int number)
{
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(number));
}
