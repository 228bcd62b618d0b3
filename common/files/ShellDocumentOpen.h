#pragma once
// Opening a document (a PDF data sheet) in the program the desktop associates with it.
#include <QString>

class QWidget;

namespace files {

// Opens `fileName` of `folder` through the desktop services (never a command line). Yes when it was
// opened. Otherwise one message box says why, and the answer is no: "File not found" or "Path not
// found" (title "Error"), or, when no program opens such a document, the message that a PDF reader
// is needed with the document's full path, as information (title "Acrobat reader not installed"). The message boxes are modal to the program;
// `owner` is accepted for the callers' sake.
bool ShellDocumentOpen(const QString &fileName, const QString &folder, QWidget *owner = nullptr);

} // namespace files
