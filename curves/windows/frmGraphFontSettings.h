#pragma once
// "Graph Font Settings": the fonts of a speed-torque chart's title, axis titles, legends and axis numbers
// (name, size, bold), each row with a sample. The dialog reads them from the chart handed over and writes
// them on Save; it keeps nothing itself. Cancel, Esc and the close box leave the chart as it was.
#include "charts/windows/ChartObject.h"
#include "curves/state/ExportObjects.h"
#include "curves/windows/ExportDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace curves {

class frmGraphFontSettings : public curves::ExportDialog {
    Q_OBJECT
    Q_PROPERTY(bool CancelFlag READ CancelFlag WRITE setCancelFlag)

public:
    explicit frmGraphFontSettings(QWidget *parent = nullptr);

    // The chart whose fonts are edited; set before SettingsDisplay.
    charts::ChartObject *grfCurrentChart = nullptr;

    bool CancelFlag() const { return curves::FontDialogObject().CancelFlag; }
    void setCancelFlag(bool value) override { curves::FontDialogObject().CancelFlag = value; }

    bool SettingsDisplay();
    // Every size is checked first: an empty size is refused with a message and nothing is written.
    bool SettingsSave();
    bool SamplesUpdate();
    bool FontComboFill(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        const char *property; // "GraphTitle", "AxesTitle", "Legend", "Hash"
        QComboBox *font = nullptr;
        QLineEdit *size = nullptr;
        QCheckBox *bold = nullptr;
        QLabel *sample = nullptr;
    };
    std::array<Row, 4> rows_{};
    bool suppressSamples_ = false;
};

} // namespace curves
