#pragma once
// "Search results" of a gearmotor search with the duviri profile: the gearmotors of the searched types with
// their acceleration-torque and gearhead-torque margins, thinned by the gearmotor brake, backlash, feedback
// and voltage filters; the selection stores the gearmotor criteria with the mechanism.
#include "search/windows/ResultsWindow.h"

namespace search {

class frmGearmotorSearchResults : public ResultsWindow {
    Q_OBJECT

public:
    explicit frmGearmotorSearchResults(QWidget *parent = nullptr);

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
};

} // namespace search
