/*
 * Drives the one shared progress window through a run: Begin puts it in search mode and shows it,
 * Advance passes on the percentage, and End, which the destructor also calls, unloads it and
 * clears the mode.
 */
#include "common/windows/progress/frmPleaseWait.h"
#include "search/windows/SearchWindows.h"

namespace {

// The program's progress window in search mode: "Searching ..." with Cancel.
class PleaseWaitProgress : public search::SearchProgress {
public:
    ~PleaseWaitProgress() override { End(); }

    void Begin() override
    {
        windows::frmPleaseWait &wait = windows::frmPleaseWait::Instance();
        wait.setSearchWait(true);
        wait.Load();
        wait.ShowModeless();
        shown_ = true;
    }
    void Advance(int percent) override
    {
        if (shown_)
            windows::frmPleaseWait::Instance().SetProgress(percent);
    }
    void End() override
    {
        // After an explicit End the destructor comes here again, and the second call does nothing.
        if (!shown_)
            return;
        windows::frmPleaseWait &wait = windows::frmPleaseWait::Instance();
        wait.Unload();
        wait.setSearchWait(false);
        shown_ = false;
    }

private:
    bool shown_ = false;
};

} // namespace

std::unique_ptr<search::SearchProgress> OpenSearchProgress() { return std::make_unique<PleaseWaitProgress>(); }
