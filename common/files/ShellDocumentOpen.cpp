#include "common/files/ShellDocumentOpen.h"

#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/mdlInternational.h"

#include <QDir>
#include <QFileInfo>

namespace files {
namespace {

bool Refused(std::int32_t text)
{
    ui::MsgBox(texts::LoadLanguageString(text), ui::Buttons::OK, texts::LoadLanguageString(2566));
    return false;
}

} // namespace

bool ShellDocumentOpen(const QString &fileName, const QString &folder, QWidget *)
{
    const QDir dir(folder);
    if (!folder.isEmpty() && !dir.exists())
        return Refused(3533); // "Path not found"
    const QFileInfo document(dir.filePath(fileName));
    if (!document.isFile())
        return Refused(3532); // "File not found"
    if (desktop::OpenDocument(document.absoluteFilePath()))
        return true;
    // Nothing failed in the program: the document is there, to be opened once a reader is installed.
    ui::MsgBox(texts::LoadLanguageString(3531) + QStringLiteral("\r\n") +
                   QDir::toNativeSeparators(document.absoluteFilePath()),
               ui::Buttons::OK, texts::LoadLanguageString(3534), ui::Icon::Information);
    return false;
}

} // namespace files
