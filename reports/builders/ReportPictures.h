#pragma once
// The pictures the report templates place, written as Windows bitmaps in the program folder under fixed
// names: a template's Image item names the file ("NTCurve" reads "NTCurve.bmp"), the builder does not.
#include <QString>

class QImage;

namespace reports {

inline const QString ProfilePicture = QStringLiteral("Profile.bmp");   // duviri profile chart
inline const QString CurvePicture = QStringLiteral("NTCurve.bmp");     // performance curve
inline const QString AmpPicture = QStringLiteral("amp.bmp");           // drive outline
inline const QString MotorPicture = QStringLiteral("motor.bmp");       // motor outline
inline const QString ActuatorPicture = QStringLiteral("actuator.bmp"); // cylinder, table or positioner outline

// The picture's path in the program folder.
QString PicturePath(const QString &fileName);

// Deletes the picture, the file and one held in memory; a missing file or a failed deletion is no failure.
void PictureDelete(const QString &fileName);

// Deletes every picture above: a finished document holds its pictures, so none is left in the program folder.
void PicturesDelete();

// Writes the image as a bitmap at path, whole (files::WriteWholeFile). An image that shows nothing writes
// a small blank bitmap in its place, so the template's Image item always finds a picture. Raises AppError
// (61, 75) when the file cannot be written.
void PictureWrite(const QImage &image, const QString &path);

// Hands the picture to the PDF engine in memory under the picture's path, placed as PictureWrite's bitmap
// would be (a blank for an image that shows nothing), without writing it: for a section that goes to a PDF
// document only. Held until the picture is deleted or the PDF document has printed its next section.
void PictureHold(const QImage &image, const QString &fileName);

} // namespace reports
