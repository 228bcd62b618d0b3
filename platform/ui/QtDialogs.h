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
};

} // namespace ui
