#include "common/files/ShellDocumentOpen.h"

#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace files {
namespace {

bool Refused(const QString &text)
{
    ui::MsgBox(text, ui::Buttons::OK, QStringLiteral("Error"));
    return false;
}

} // namespace

bool ShellDocumentOpen(const QString &fileName, const QString &folder, QWidget *)
{
    const QDir dir(folder);
    if (!folder.isEmpty() && !dir.exists())
        return Refused(QStringLiteral("Path not found"));
    const QFileInfo document(dir.filePath(fileName));
    if (!document.isFile())
        return Refused(QStringLiteral("File not found"));
    if (desktop::OpenDocument(document.absoluteFilePath()))
        return true;
    // Nothing failed in the program: the document is there, to be opened once a reader is installed.
    ui::MsgBox(QStringLiteral("You do not have the Adobe Acrobat Reader installed.  This program "
                              "is necessary in order to read PDF files.\r\n") +
                   QDir::toNativeSeparators(document.absoluteFilePath()),
               ui::Buttons::OK, QStringLiteral("Acrobat reader not installed"), ui::Icon::Information);
    return false;
}

} // namespace files
