#pragma once
// The one place where the text lookups talk to the user: an OK message box with the application's
// title, once the window layer has installed it (InstallTextMessageBox, TextMessageBox.h); until then
// the text is logged. Tests replace the presenter to read back what was shown.
#include <QString>

#include <functional>

using TextMessagePresenter = std::function<void(const QString &text)>;

void ShowTextMessage(const QString &text);

// Installs a presenter; an empty one logs the texts. Returns the previous presenter.
TextMessagePresenter SetTextMessagePresenter(TextMessagePresenter presenter);
