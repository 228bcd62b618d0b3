/*
 * Keeps two maps from window name to factory, one for plain windows and one for windows made for a
 * record, and builds windows through the factory found. The Open functions ask the shared registry
 * and show a message box when they get no window. The scoped classes swap a factory in through the
 * registering functions and later put back what these returned.
 */
#include "platform/windows/ui/WindowRegistry.h"

#include "platform/ui/Dialogs.h"

#include <utility>

namespace ui {

// An empty factory removes the name. The returned value is therefore enough to undo the call: for
// a name that had no factory it is empty, and registering it again erases the entry.
WindowFactory WindowRegistry::Register(const QString &name, WindowFactory factory)
{
    WindowFactory previous;
    auto found = factories_.find(name);
    if (found != factories_.end())
        previous = std::move(found->second);
    if (factory)
        factories_[name] = std::move(factory);
    else
        factories_.erase(name);
    return previous;
}

// Touches only the record map, so a plain factory of the same name stays.
RecordWindowFactory WindowRegistry::RegisterForRecord(const QString &name, RecordWindowFactory factory)
{
    RecordWindowFactory previous;
    auto found = recordFactories_.find(name);
    if (found != recordFactories_.end())
        previous = std::move(found->second);
    if (factory)
        recordFactories_[name] = std::move(factory);
    else
        recordFactories_.erase(name);
    return previous;
}

void WindowRegistry::Unregister(const QString &name)
{
    factories_.erase(name);
    recordFactories_.erase(name);
}

bool WindowRegistry::Has(const QString &name) const
{
    return factories_.count(name) != 0 || recordFactories_.count(name) != 0;
}

// A name present in both maps is listed twice. Each map is in order by itself, but the joined list
// needs the sort.
QStringList WindowRegistry::Names() const
{
    QStringList names;
    for (const auto &entry : factories_)
        names << entry.first;
    for (const auto &entry : recordFactories_)
        names << entry.first;
    names.sort();
    return names;
}

QWidget *WindowRegistry::Create(const QString &name, QWidget *parent) const
{
    auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second(parent);
}

QWidget *WindowRegistry::CreateForRecord(const QString &name, std::int32_t id, QWidget *parent) const
{
    auto found = recordFactories_.find(name);
    return found == recordFactories_.end() ? nullptr : found->second(id, parent);
}

WindowRegistry &Windows()
{
    static WindowRegistry registry;
    return registry;
}

namespace {
NotAvailableTextFunction &NotAvailableTextInstalled()
{
    static NotAvailableTextFunction text;
    return text;
}
} // namespace

QString NotAvailableText(const QString &name)
{
    if (const NotAvailableTextFunction &text = NotAvailableTextInstalled())
        return text(name);
    return QStringLiteral("The window \"%1\" is not available in this version.").arg(name);
}

NotAvailableTextFunction SetNotAvailableText(NotAvailableTextFunction text)
{
    return std::exchange(NotAvailableTextInstalled(), std::move(text));
}

QWidget *OpenWindow(const QString &name, QWidget *parent)
{
    // Null means no plain factory, even if the name has a record one, or a factory that itself
    // returned null; the user gets the same message.
    QWidget *window = Windows().Create(name, parent);
    if (!window)
        MsgBox(NotAvailableText(name), Buttons::OK, QString(), Icon::Information);
    return window;
}

QWidget *OpenRecordWindow(const QString &name, std::int32_t id, QWidget *parent)
{
    QWidget *window = Windows().CreateForRecord(name, id, parent);
    if (!window)
        MsgBox(NotAvailableText(name), Buttons::OK, QString(), Icon::Information);
    return window;
}

ScopedWindowFactory::ScopedWindowFactory(const QString &name, WindowFactory factory)
    : name_(name), previous_(Windows().Register(name, std::move(factory)))
{}

// Scopes on the same name must end in reverse order, since each puts back the factory it found at
// its start.
ScopedWindowFactory::~ScopedWindowFactory() { Windows().Register(name_, std::move(previous_)); }

ScopedRecordWindowFactory::ScopedRecordWindowFactory(const QString &name, RecordWindowFactory factory)
    : name_(name), previous_(Windows().RegisterForRecord(name, std::move(factory)))
{}

ScopedRecordWindowFactory::~ScopedRecordWindowFactory() { Windows().RegisterForRecord(name_, std::move(previous_)); }

} // namespace ui
