#pragma once
// "Search results" of a servo, direct-drive or motor-only search (and of gearmotors searched without the
// profile): the evaluated systems with their margins in pass, partial and fail colours, and the commands on
// the selected one. The search run sets frmCallingForm (the sizing window), logComplexSearch and
// MotorOnlySearch, then shows it; it fills itself when first shown.
#include "search/windows/ResultsWindow.h"

namespace search {

class frmSearchResults : public ResultsWindow {
    Q_OBJECT
    Q_PROPERTY(bool MotorOnlySearch READ MotorOnlySearch WRITE setMotorOnlySearch)

public:
    explicit frmSearchResults(QWidget *parent = nullptr);

    bool MotorOnlySearch() const { return motorOnly_; }
    void setMotorOnlySearch(bool value) { motorOnly_ = value; }

    void ResultsFill() override;
    // Writes the servo criteria of the sizing window into the mechanism row; false after a reported error.
    bool SearchCriteriaSave();

    void cmdSaveSelection_Click() override;
    void cmdDetails_Click() override;
    void cmdNTCurve_Click() override;
    void cmdPrintSearchResults_Click() override;

protected:
    void Load() override;
    void RowClick(bool refresh) override;

private:
    bool motorOnly_ = false;
};

} // namespace search
