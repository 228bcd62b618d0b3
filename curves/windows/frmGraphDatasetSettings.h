#pragma once
// "Graph Dataset Settings": legend text, line colour and point symbol of data sets 1 to 6 of a
// speed-torque chart, read from the chart handed over and written into it on Save. Cancel, Esc and the
// close box leave the chart as it was.
#include "charts/windows/ChartObject.h"
#include "curves/state/ExportObjects.h"
#include "curves/windows/ExportDialog.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace curves {

class frmGraphDatasetSettings : public curves::ExportDialog {
    Q_OBJECT
    Q_PROPERTY(bool CancelFlag READ CancelFlag WRITE setCancelFlag)

public:
    explicit frmGraphDatasetSettings(QWidget *parent = nullptr);

    charts::ChartObject *grfCurrentChart = nullptr;

    bool CancelFlag() const { return curves::DatasetSettingsObject().CancelFlag; }
    void setCancelFlag(bool value) override { curves::DatasetSettingsObject().CancelFlag = value; }

    bool SettingsDisplay();
    // Writes the rows in order; a row without a colour stops it with a message (the rows before it are
    // written) and the dialog stays open.
    bool SettingsSave();

private:
    std::array<QLineEdit *, 6> txtLegendText_{};
    std::array<QComboBox *, 6> cmbColor_{};
    std::array<QComboBox *, 6> cmbSymbolType_{};
};

} // namespace curves
