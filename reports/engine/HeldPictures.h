#pragma once
// Pictures handed to the PDF report engine in memory, under the path of the file a template's Image item
// reads: the engine places a held picture instead of reading that file, so a builder that makes a picture
// for the next section does not write a bitmap for the engine to read back. A held picture is used by the
// PDF engine only (the printer and preview back end reads files) and is kept until it is released: a PDF
// document releases every held picture after each section it prints.
#include <QImage>
#include <QString>

namespace reports {

void HeldPictureSet(const QString &path, const QImage &picture);
// The picture held under path; null when none is.
const QImage *HeldPicture(const QString &path);
void HeldPictureRelease(const QString &path);
void HeldPicturesRelease();

} // namespace reports
