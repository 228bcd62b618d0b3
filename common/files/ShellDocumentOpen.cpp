#include "common/files/ShellDocumentOpen.h"

#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"

#include <QDir>
#include <QFileInfo>

namespace common_files {
namespace {

bool Refused(std::int32_t text, const texts::Tell &tell)
{
    tell(texts::TableNotice(text, 2566));
    return false;
}

} // namespace

bool ShellDocumentOpen(const QString &fileName, const QString &folder, const texts::Tell &tell)
{
    const QDir dir(folder);
    if (!folder.isEmpty() && !dir.exists())
        return Refused(3533, tell); // "Path not found"
    const QFileInfo document(dir.filePath(fileName));
    if (!document.isFile())
        return Refused(3532, tell); // "File not found"
    if (desktop::OpenDocument(document.absoluteFilePath()))
        return true;
    // Nothing failed in the program: the document is there, to be opened once a reader is installed.
    tell({3531,
          texts::LoadLanguageString(3531) + QStringLiteral("\r\n") +
              QDir::toNativeSeparators(document.absoluteFilePath()),
          texts::LoadLanguageString(3534), ui::Icon::Information});
    return false;
}

} // namespace common_files
