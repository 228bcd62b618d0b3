/*
 * Leads from a font name and style flags to an installed font file. FamilyOf chooses the family
 * from words within the name, and FontFilePath takes the file name from a fixed table and searches
 * the data folders for it. Nothing is remembered between calls, so each one searches again.
 */
#include "platform/pdf/FontFiles.h"

#include "platform/pdf/PdfWriter.h"

#include <QStandardPaths>

namespace pdf {
namespace {

constexpr std::int32_t kFileNotFound = 53;

// Rows follow the order of FontFamily, so the two must change together. Bold adds 1 to the column
// and italic 2: serif in bold italic is kFiles[1][3].
const char *FileName(FontFamily family, int styleFlags)
{
    // clang-format off
    static const char *const kFiles[3][4] = {
        {"LiberationSans-Regular.ttf",  "LiberationSans-Bold.ttf",  "LiberationSans-Italic.ttf",  "LiberationSans-BoldItalic.ttf"},
        {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"},
        {"LiberationMono-Regular.ttf",  "LiberationMono-Bold.ttf",  "LiberationMono-Italic.ttf",  "LiberationMono-BoldItalic.ttf"},
    };
    // clang-format on
    const int style = (styleFlags & FontStyle::Bold ? 1 : 0) + (styleFlags & FontStyle::Italic ? 2 : 0);
    return kFiles[static_cast<int>(family)][style];
}

} // namespace

FontFamily FamilyOf(const QString &name)
{
    // The test for fixed faces comes first, so a name with both "sans" and "mono" in it is Fixed.
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("mono")))
        return FontFamily::Fixed;
    // "MS Sans Serif" contains "serif" too; the test for "sans" lets it fall through to Sans.
    if (lower.contains(QLatin1String("times")) ||
        (lower.contains(QLatin1String("serif")) && !lower.contains(QLatin1String("sans"))))
        return FontFamily::Serif;
    return FontFamily::Sans;
}

MissingFont::MissingFont(const QString &file, const QStringList &folders)
    : errors::AppError(
          kFileNotFound,
          QStringLiteral("File not found: %1 (looked for in %2)").arg(file, folders.join(QLatin1String(", "))),
          QStringLiteral("PDF writer")),
      file_(file), folders_(folders)
{}

QString FontFilePath(FontFamily family, int styleFlags)
{
    const QString file = QLatin1String("fonts/truetype/liberation2/") + QLatin1String(FileName(family, styleFlags));
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
    if (found.isEmpty()) {
        // The folders are gathered for the message only, each with the subfolder that was searched
        // in it.
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        for (QString &folder : folders)
            folder += QLatin1String("/fonts/truetype/liberation2");
        throw MissingFont(QLatin1String(FileName(family, styleFlags)), folders);
    }
    return found;
}

} // namespace pdf
