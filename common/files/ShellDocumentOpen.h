#pragma once
// Opening a document (a PDF data sheet) in the program the desktop associates with it.
#include "common/texts/Notice.h"

#include <QString>

namespace common_files {

// Opens `fileName` of `folder` through the desktop services (never a command line). Yes when it was
// opened. Otherwise one notice told through `tell` says why, and the answer is no: "File not found" or
// "Path not found" (title "Error"), or, when no program opens such a document, the message that no program
// to show PDF files was found, with the document's full path, as information (title "No PDF viewer found").
bool ShellDocumentOpen(const QString &fileName, const QString &folder, const texts::Tell &tell);

} // namespace common_files
