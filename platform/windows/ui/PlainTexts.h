#pragma once
// What the program shows is shown as written. A name, a note or a catalog text may hold what Qt would read as
// markup: a label (and a message box, a tool tip, which are labels too) shows its text as rich text as soon as
// it merely looks like some ("<b>", "<br>", "<img src=...>" loads a picture from the disk, "&amp;" becomes "&"),
// and a window title takes "[*]" for the place of its modified mark.
//
// Every label of the program, Qt's own included (the texts of message and input boxes, tool tips), shows its
// text as plain text: one application event filter (InstallPlainTextRule), installed at start-up, meets each
// label when it is first polished, before it shows, so a label made tomorrow is covered too. No text of the
// program holds markup of its own; one that ever does sets its label's format after it was polished and
// escapes the user's part (QString::toHtmlEscaped).
#include <QString>

namespace ui {

// Installs the rule on the application (once; a second call does nothing).
void InstallPlainTextRule();

// The title to give setWindowTitle so that the title bar shows `title` as written: Qt takes a lone "[*]" for
// the place of the modified mark and shows "[*][*]" as "[*]".
QString TitleAsWritten(const QString &title);

} // namespace ui
