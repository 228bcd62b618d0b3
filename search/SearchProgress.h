#pragma once
// The progress window of a search: shown with its Cancel button while the rows are evaluated, its gauge
// advanced from 0 to 100. The program's window is frmPleaseWait in search mode; benchmarks hand the loop a
// silent one.

namespace search {

class SearchProgress {
public:
    virtual ~SearchProgress() = default;
    virtual void Begin() = 0;              // show, in search mode
    virtual void Advance(int percent) = 0; // the gauge, 0 to 100
    virtual void End() = 0;                // search mode off, hide and unload
};

// A progress that shows nothing (benchmarks, callers without a window).
class SilentProgress : public SearchProgress {
public:
    void Begin() override {}
    void Advance(int) override {}
    void End() override {}
};

} // namespace search
