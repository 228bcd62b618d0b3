#pragma once
// The backend of the running program: Qt's message box, input dialog and file dialogs.
#include "platform/ui/Dialogs.h"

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

// Makes the Qt backend the default one (what SetBackend(nullptr) restores); the program and the test
// main call it once, after the application object exists.
void InstallQtDialogs();

} // namespace ui
