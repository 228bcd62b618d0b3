/*
 * Routes every box, file dialog, modal window and busy pointer to one backend, looked up at the
 * moment of the call. The lookup has three levels: the backend given to SetBackend, then the one
 * given to SetDefaultBackend, then a built-in one that answers without blocking. Both pointers are
 * borrowed, so an installed backend must live until it is replaced.
 */
#include "platform/ui/Dialogs.h"

#include <QtGlobal>

namespace ui {

namespace {

// Without a window layer (command-line tools, benchmarks): every box takes its first button, cancels
// its entry, and is logged.
class NoWindowDialogs final : public DialogBackend {
public:
    Answer Message(const MessageRequest &request) override
    {
        qWarning("%s: %s", qPrintable(request.title), qPrintable(request.text));
        switch (request.buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        case Buttons::OK:
        case Buttons::OKCancel: break;
        }
        return Answer::OK;
    }
    QString Input(const InputRequest &) override { return QString(); }
    QString OpenFile(const FileRequest &) override { return QString(); }
    QString SaveFile(const FileRequest &) override { return QString(); }
    int Modal(QWidget *) override { return 0; }
};

DialogBackend *g_backend = nullptr;
DialogBackend *g_default = nullptr;

DialogBackend &DefaultBackend()
{
    // Built on first use, so a box asked for while other statics are still being set up finds a
    // backend.
    static NoWindowDialogs none;
    return g_default ? *g_default : none;
}

} // namespace

void SetDefaultBackend(DialogBackend *backend) { g_default = backend; }

DialogBackend *SetBackend(DialogBackend *backend)
{
    DialogBackend *previous = g_backend;
    g_backend = backend;
    return previous;
}

DialogBackend &Backend() { return g_backend ? *g_backend : DefaultBackend(); }

Answer MsgBox(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    return Backend().Message({text, title, buttons, icon});
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return Backend().Input({prompt, title, defaultText});
}

QString OpenFileName(const QString &title, const QString &path, const QString &filter)
{
    return Backend().OpenFile({title, path, filter});
}

QString SaveFileName(const QString &title, const QString &path, const QString &filter)
{
    return Backend().SaveFile({title, path, filter});
}

int ShowModal(QWidget *window) { return Backend().Modal(window); }

// Push and pop each look the backend up anew, so the same one must be installed at both for its
// pointer stack to balance.
BusyPointer::BusyPointer() { Backend().PushBusyPointer(); }

void BusyPointer::Restore()
{
    if (active_)
        Backend().PopBusyPointer();
    // Makes a second Restore, or the destructor after one, do nothing: one push gets one pop.
    active_ = false;
}

QString DisplayText(const QString &text)
{
    QString shown = text;
    // The pairs go first; replacing lone CRs first would turn each CR/LF into two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace ui
