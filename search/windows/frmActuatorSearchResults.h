#pragma once
// "Search Results" of an actuator search (electric cylinders, rodless actuators, slides): each candidate
// judged on stroke, duty, critical speed, column load, margins and travel life, with the commands on the
// selected one; the selection stores the actuator criteria with the mechanism. The search run sets
// frmCallingForm (the actuator sizing window) and shows it.
#include "search/windows/ResultsWindow.h"

namespace search {

class frmActuatorSearchResults : public ResultsWindow {
    Q_OBJECT

public:
    explicit frmActuatorSearchResults(QWidget *parent = nullptr);

    void ResultsFill() override;
    bool SearchCriteriaSave();
    // The specification window of the current system's actuator; false when the system is gone.
    bool ActuatorShow();

    void cmdSaveSelection_Click() override;
    void cmdDetails_Click() override;
    void cmdNTCurve_Click() override;
    void cmdPrintSearchResults_Click() override;
    void cmdExit_Click() override;

protected:
    void Load() override;
    void RowClick(bool refresh) override;
    int SortChoiceOf(const QString &columnKey) const override;
    QString ProfileCaption() const override;
};

} // namespace search
