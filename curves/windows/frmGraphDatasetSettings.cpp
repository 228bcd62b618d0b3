/*
 * Shows the legend text, symbol and colour of six chart data sets in a grid and writes the edited
 * rows back. The caller sets grfCurrentChart and then runs SettingsDisplay; the Save button runs
 * SettingsSave. Both walk the rows in the same way, selecting a data set through the chart's
 * ThisSet property and then reading or writing that set's values. Without a chart, both end in a
 * reported error.
 */
#include "curves/windows/frmGraphDatasetSettings.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/lists/ListHelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmGraphDatasetSettings");
// The order is the chart's symbol numbering, because the list index is read from and written to
// SymbolData unchanged: Square is 2, and no selection is -1.
const QStringList kSymbols = {QStringLiteral("Plus"), QStringLiteral("Triangle"), QStringLiteral("Square"),
                              QStringLiteral("Diamond"), QStringLiteral("None")};

// Selects the whole text when the box gets the focus.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            windows::TextSelectAll(static_cast<QWidget *>(watched));
        // False lets the box go on to handle the focus event itself; true would swallow it.
        return false;
    }
};

} // namespace

frmGraphDatasetSettings::frmGraphDatasetSettings(QWidget *parent)
    : ExportDialog(kWindow, QStringLiteral("Graph Dataset Settings"), parent)
{

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Legend Text"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Color"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Symbol"), this), 0, 3);
    auto *selectAll = new SelectAllOnFocus(this);
    // Control names count from 0 but captions and chart sets count from 1, so row 0 is "Dataset 1"
    // with txtLegendText(0).
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Dataset %1").arg(i + 1), this), i + 1, 0);
        txtLegendText_[i] = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtLegendText(%1)").arg(i));
        txtLegendText_[i]->setMinimumWidth(220);
        txtLegendText_[i]->installEventFilter(selectAll);
        cmbColor_[i] = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbColor(%1)").arg(i));
        lists::ComboColorsFill(cmbColor_[i]);
        cmbSymbolType_[i] = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSymbolType(%1)").arg(i));
        cmbSymbolType_[i]->addItems(kSymbols);
        cmbSymbolType_[i]->setCurrentIndex(-1);
        grid->addWidget(txtLegendText_[i], i + 1, 1);
        grid->addWidget(cmbColor_[i], i + 1, 2);
        grid->addWidget(cmbSymbolType_[i], i + 1, 3);
    }
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    AddEndButtons(main, QStringLiteral("Save"), QStringLiteral("cmdSave"), [this] { return SettingsSave(); });
    windows::FormCenter(this);
}

bool frmGraphDatasetSettings::SettingsDisplay()
{
    return errors::Guard(QStringLiteral("SettingsDisplay"), [this] {
        if (!grfCurrentChart)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        for (int i = 0; i < 6; ++i) {
            // ThisSet has to come first in each pass: the LegendText, SymbolData and ColorData
            // calls after it refer to the set it selects.
            grfCurrentChart->Let(QStringLiteral("ThisSet"), std::int16_t(i + 1));
            txtLegendText_[i]->setText(grfCurrentChart->Get(QStringLiteral("LegendText")).s);
            const int symbol = grfCurrentChart->Get(QStringLiteral("SymbolData")).i;
            // With five names the accepted range is -1 to 4. A symbol of 5 stops the display with
            // error 380, and the rows before it stay filled.
            if (symbol < -1 || symbol >= kSymbols.size())
                throw errors::AppError(
                    380, QStringLiteral("Invalid property value: symbol %1 of data set %2").arg(symbol).arg(i + 1));
            cmbSymbolType_[i]->setCurrentIndex(symbol);
            // A colour missing from the list makes findData return -1, which leaves the box empty;
            // Save then asks for a colour for that row.
            cmbColor_[i]->setCurrentIndex(cmbColor_[i]->findData(grfCurrentChart->Get(QStringLiteral("ColorData")).i));
        }
    });
}

bool frmGraphDatasetSettings::SettingsSave()
{
    // The refusal below leaves the lambda by a plain return, not by an error, so success is
    // tracked here and set only after the last row.
    bool saved = false;
    errors::Guard(QStringLiteral("SettingsSave"), [&] {
        if (!grfCurrentChart)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        for (int i = 0; i < 6; ++i) {
            grfCurrentChart->Let(QStringLiteral("ThisSet"), std::int16_t(i + 1));
            grfCurrentChart->Let(QStringLiteral("LegendText"), txtLegendText_[i]->text());
            grfCurrentChart->Let(QStringLiteral("SymbolData"), std::int32_t(cmbSymbolType_[i]->currentIndex()));
            // An empty box has no item data and would be written as colour 0, so the row is
            // refused and the focus moves to its colour list.
            if (cmbColor_[i]->currentIndex() < 0) {
                ui::MsgBox(QStringLiteral("Please choose a colour for data set %1.").arg(i + 1), ui::Buttons::OK,
                           windowTitle(), ui::Icon::Exclamation);
                cmbColor_[i]->setFocus();
                return;
            }
            grfCurrentChart->Let(QStringLiteral("ColorData"), cmbColor_[i]->currentData().toInt());
        }
        saved = true;
    });
    return saved;
}

} // namespace curves
