#pragma once
// Windows open each other by name through one registry of factories, so a window whose code has
// not landed (or that a test replaces by a double) is looked up, never linked against directly.
// Each area registers its windows at start-up from a function of its own, called by main().
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

class QWidget;

namespace ui {

// Makes a new window; parent may be null (a top-level window).
using WindowFactory = std::function<QWidget *(QWidget *parent)>;
// Makes a new window that shows one record, the one of id `id`, which it keeps for as long as it is open (the
// profile editor of one mechanism): such a window is never made without its record.
using RecordWindowFactory = std::function<QWidget *(std::int32_t id, QWidget *parent)>;

class WindowRegistry {
public:
    // Registers (or replaces) the factory of a window name; returns the factory it replaced.
    WindowFactory Register(const QString &name, WindowFactory factory);
    void Unregister(const QString &name);
    bool Has(const QString &name) const;
    QStringList Names() const;
    // A new window of that name, or nullptr when no factory is registered.
    // nullptr also for a window registered for records.
    QWidget *Create(const QString &name, QWidget *parent = nullptr) const;

    // The same for a window made for one record; Has, Names and Unregister count it among the others.
    RecordWindowFactory RegisterForRecord(const QString &name, RecordWindowFactory factory);
    // A new window of that name for the record `id`, or nullptr when no record factory is registered.
    QWidget *CreateForRecord(const QString &name, std::int32_t id, QWidget *parent = nullptr) const;
    bool IsForRecord(const QString &name) const { return recordFactories_.count(name) != 0; }

private:
    std::map<QString, WindowFactory> factories_;
    std::map<QString, RecordWindowFactory> recordFactories_;
};

// The program's registry.
WindowRegistry &Windows();

// Registers a window class whose constructor takes only its parent under a name.
template <typename Window>
void RegisterWindowClass(const QString &name)
{
    Windows().Register(name, [](QWidget *parent) -> QWidget * { return new Window(parent); });
}

// Text shown when a window has no factory. Without a text function it names the window; the program
// installs one that names the command as the user knows it, in the user's language.
QString NotAvailableText(const QString &name);
using NotAvailableTextFunction = std::function<QString(const QString &name)>;
// Installs the text function (empty: back to the default); returns the one it replaced.
NotAvailableTextFunction SetNotAvailableText(NotAvailableTextFunction text);

// Creates the named window; when it is not available the user is told so in a message box and the
// result is nullptr.
QWidget *OpenWindow(const QString &name, QWidget *parent = nullptr);
// The same for a window made for one record.
QWidget *OpenRecordWindow(const QString &name, std::int32_t id, QWidget *parent = nullptr);

// Puts a factory (usually a test double) in place for one scope and restores the previous one.
class ScopedWindowFactory {
public:
    ScopedWindowFactory(const QString &name, WindowFactory factory);
    ~ScopedWindowFactory();
    ScopedWindowFactory(const ScopedWindowFactory &) = delete;
    ScopedWindowFactory &operator=(const ScopedWindowFactory &) = delete;

private:
    QString name_;
    WindowFactory previous_;
};

// The same for a window made for one record.
class ScopedRecordWindowFactory {
public:
    ScopedRecordWindowFactory(const QString &name, RecordWindowFactory factory);
    ~ScopedRecordWindowFactory();
    ScopedRecordWindowFactory(const ScopedRecordWindowFactory &) = delete;
    ScopedRecordWindowFactory &operator=(const ScopedRecordWindowFactory &) = delete;

private:
    QString name_;
    RecordWindowFactory previous_;
};

} // namespace ui
