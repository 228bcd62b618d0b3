#pragma once
// The program folder the every-window tests open their windows in: the demo catalog, the default units and
// margins of a first start, the build's chart libraries, and one project with a lead screw mechanism made
// current, as the main window leaves them when it opens a window.
#include "platform/settings/Settings.h"
#include "fixtures/ProgramFolder.h"

#include <memory>

namespace window_tests {

class WindowsFolder {
public:
    WindowsFolder();
    ~WindowsFolder();
    WindowsFolder(const WindowsFolder &) = delete;
    WindowsFolder &operator=(const WindowsFolder &) = delete;

private:
    std::unique_ptr<fixtures::ProgramFolder> folder_;
    std::unique_ptr<settings::ScopedSettingsFolder> settingsFolder_;
};

} // namespace window_tests
