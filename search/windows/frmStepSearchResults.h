#pragma once
// "Step search results": the step systems of the searched types with their torque and speed margins and the
// inertia ratio; the selection stores the step filters with the mechanism.
#include "search/windows/ResultsWindow.h"

namespace search {

class frmStepSearchResults : public ResultsWindow {
    Q_OBJECT

public:
    explicit frmStepSearchResults(QWidget *parent = nullptr);

    void ResultsFill() override;
    bool SearchCriteriaSave();

    void cmdSaveSelection_Click() override;
    void cmdDetails_Click() override;
    void cmdNTCurve_Click() override;
    void cmdPrintSearchResults_Click() override;

protected:
    void Load() override;
    void RowClick(bool refresh) override;
    int SortChoiceOf(const QString &columnKey) const override;
    bool StepSpecs() const override { return true; }
};

} // namespace search
