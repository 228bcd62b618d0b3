#pragma once
// The program folder the every-window tests open their windows in: the demo catalog, the default units and
// margins of a first start, the build's chart libraries, the report style file and templates, one project
// with a lead screw mechanism made current and a catalog system made current, as the main window and the
// catalog browser leave them when they open a window. The documents the print windows write are recorded,
// not opened.
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "fixtures/ProgramFolder.h"

#include <QString>

#include <memory>

class QWidget;

namespace window_tests {

// The power supply window's percent dialog, which the program makes itself: it reads its rows from an open power
// supply window on the current project, which owns it here.
QWidget *PercentDialogOpen();

// The registered window of that name, as its opener makes it: a window made for one record (the profile editor)
// for the folder's mechanism. Null when none is registered.
QWidget *WindowMade(const QString &name, QWidget *parent = nullptr);

class WindowsFolder {
public:
    WindowsFolder();
    ~WindowsFolder();
    WindowsFolder(const WindowsFolder &) = delete;
    WindowsFolder &operator=(const WindowsFolder &) = delete;

    // Every catalog table on its first row and the first servo system current, as the catalog browser leaves
    // them for a record window or a print command (the windows opened before may have moved them).
    static void CatalogRowsMakeCurrent();

private:
    std::unique_ptr<fixtures::ProgramFolder> folder_;
    std::unique_ptr<settings::ScopedSettingsFolder> settingsFolder_;
    desktop::ScopedOpenRecorder documents_;
};

} // namespace window_tests
