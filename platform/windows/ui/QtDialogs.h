#pragma once
// The backend of the running program: Qt's message box, input dialog and file dialogs.
#include "platform/ui/Dialogs.h"

#include <memory>

class QInputDialog;
class QMessageBox;

namespace ui {

class QtDialogs final : public DialogBackend {
public:
    Answer Message(const MessageRequest &request) override;
    QString Input(const InputRequest &request) override;
    QString OpenFile(const FileRequest &request) override;
    QString SaveFile(const FileRequest &request) override;
    int Modal(QWidget *window) override;
    void PushBusyPointer() override;
    void PopBusyPointer() override;
};

// The boxes Message and Input show, made but not yet shown (a test shows one to read what the user reads).
// Titles and texts show as written: a title by TitleAsWritten, the texts by the plain-text rule of
// PlainTexts.h, which the message box's text takes before it is even shown.
std::unique_ptr<QMessageBox> MessageBoxFor(const MessageRequest &request);
std::unique_ptr<QInputDialog> InputDialogFor(const InputRequest &request);

// Makes the Qt backend the default one (what SetBackend(nullptr) restores); the program and the test
// main call it once, after the application object exists.
void InstallQtDialogs();

} // namespace ui
