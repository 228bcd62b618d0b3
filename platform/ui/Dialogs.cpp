#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"

namespace ui {

namespace {
DialogBackend *g_backend = nullptr;

DialogBackend &QtBackend()
{
    static QtDialogs backend;
    return backend;
}
} // namespace

DialogBackend *SetBackend(DialogBackend *backend)
{
    DialogBackend *previous = g_backend;
    g_backend = backend;
    return previous;
}

DialogBackend &Backend()
{
    return g_backend ? *g_backend : QtBackend();
}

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

int ShowModal(QWidget *window)
{
    return Backend().Modal(window);
}

QString DisplayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace ui
