#pragma once
// The font files documents print in: the Liberation faces the program installs (Debian package
// fonts-liberation2). They have the widths of the standard PDF faces they stand in for (sans-serif, serif and
// fixed), so a layout measured for those stays, and they draw Latin, Greek and Cyrillic letters. A file is
// looked for under fonts/truetype/liberation2/ of the system's data folders (XDG_DATA_HOME, then
// XDG_DATA_DIRS: /usr/local/share and /usr/share unless the environment names others).
#include "foundation/errors/AppError.h"

#include <QString>
#include <QStringList>

namespace pdf {

enum class FontFamily { Sans, Serif, Fixed };

// The family a font name draws in: "Times ..." and other serif names serif, "Courier ..." and "... Mono"
// fixed, "Arial" and every other name sans-serif.
FontFamily FamilyOf(const QString &name);

// A font file that no data folder holds (error 53, "File not found"); the description names the file and
// the folders looked in.
class MissingFont final : public errors::AppError {
public:
    MissingFont(const QString &file, const QStringList &folders);
    const QString &File() const { return file_; }
    const QStringList &Folders() const { return folders_; }

private:
    QString file_;
    QStringList folders_;
};

// The installed file of the face of `family` in the style flags SetFont takes (FontStyle); MissingFont when
// no data folder holds it.
QString FontFilePath(FontFamily family, int styleFlags);

} // namespace pdf
