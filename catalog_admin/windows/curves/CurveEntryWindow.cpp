/*
 * Builds and runs what dialogs for entering curve points have in common: the chart, the unit
 * lists, the test speed and the results calculated from it. The constructor makes and connects the
 * controls; a derived window places them with MakeSolveBlock and LayOutRows and supplies Graph().
 * LoadBegin resets the chart for a system, loading_ keeps the unit handlers quiet while the lists
 * are filled, and ShowDisplayUnits then brings the labels into line. MakeSolveBlock records the
 * result labels in results_ and resultUnits_, which Solve, ClearResults and the unit handlers walk
 * through later.
 */
#include "catalog_admin/windows/curves/CurveEntryWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/glintplot/GlintplotControl.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "charts/windows/ChartObject.h"
#include "catalog_lookups/windows/CurveGraph.h"
#include "curves/windows/CurvePlot.h"
#include "catalog_admin/curves/CurvePoints.h"
#include "catalog_admin/windows/curves/CurveEntryParts.h"
#include "catalog_admin/windows/curves/SmallChart.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace curve_windows {

CurveEntryWindow::CurveEntryWindow(QWidget *parent, const char *name, std::int32_t title, const char *speedType,
                                   const char *valueType, std::int32_t exitText)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(name));
    SetTag(this, QStringLiteral("RC=%1;").arg(title));
    setWindowTitle(texts::LoadLanguageString(title));

    lblDriveName_ = MakeLabel(this, "lblDriveName", -1, 0);
    QFont bold = lblDriveName_->font();
    bold.setBold(true);
    lblDriveName_->setFont(bold);
    sgGraph_ = new glintplot::GlintplotControl(this);
    sgGraph_->setObjectName(QStringLiteral("sgGraph"));
    sgGraph_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cmbSpeedDisplayUnits_ = MakeUnitList(this, "cmbSpeedDisplayUnits", speedType);
    // The object name depends on the value type, and the change handler below derives its reported
    // name from it: a Force window reports cmbForceDisplayUnits_Click.
    cmbValueDisplayUnits_ = MakeUnitList(
        this, QByteArray(valueType) == "Force" ? "cmbForceDisplayUnits" : "cmbTorqueDisplayUnits", valueType);
    txtTestSpeed_ = MakeBox(this, "txtTestSpeed", QStringLiteral("Default=0.0;Digits=3;"));
    WatchNumberBox(txtTestSpeed_);
    lblTestSpeedUnits_ = MakeLabel(this, "lblTestSpeedUnits", -1, 0);
    cmdGraph_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdGraph"));
    cmdGraph_->setVisible(false);
    cmdExit_ = exitText > 0 ? MakeButton(this, "cmdExit", exitText) : MakeExitPicture(this);

    connect(cmdGraph_, &QPushButton::clicked, this, [this] { Handle("cmdGraph_Click", [this] { Graph(); }); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { reject(); });
    // Filling the list can change its current index and so emit this signal. With loading_ set,
    // neither the redraw nor the label update runs, which is why ShowDisplayUnits has to follow
    // the filling.
    connect(cmbSpeedDisplayUnits_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_)
            return;
        Handle("cmbSpeedDisplayUnits_Click", [this] {
            Graph();
            lblTestSpeedUnits_->setText(cmbSpeedDisplayUnits_->currentText());
        });
    });
    connect(cmbValueDisplayUnits_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_)
            return;
        // The temporary byte array lives until Handle returns, so the name pointer stays valid for
        // the whole call.
        Handle((cmbValueDisplayUnits_->objectName() + QStringLiteral("_Click")).toLatin1().constData(), [this] {
            Graph();
            for (QLabel *units : resultUnits_)
                units->setText(cmbValueDisplayUnits_->currentText());
        });
    });
}

// Defined here because the header only forward-declares ChartObject, and destroying chart_ needs
// the complete type.
CurveEntryWindow::~CurveEntryWindow() = default;

// Call this once per window: the outer layout is installed on the window itself, and Qt accepts
// one layout per widget. The middle rows pass into the ownership of that layout.
void CurveEntryWindow::LayOutRows(std::int32_t driveCaption, std::initializer_list<QLayout *> middle)
{
    auto *drive = new QHBoxLayout;
    drive->addWidget(MakeLabel(this, "Label1", 0, driveCaption));
    drive->addWidget(lblDriveName_, 1);
    auto *exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(cmdExit_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(drive);
    for (QLayout *row : middle)
        layout->addLayout(row, 1);
    layout->addLayout(exitRow);
}

bool CurveEntryWindow::Handle(const char *name, const std::function<void()> &body)
{
    return errors::Guard(errors::ProcIn(QString::fromLatin1(name), this), body);
}

void CurveEntryWindow::reject()
{
    // Hiding or closing a dialog can lead back into reject(); closing_ turns such a nested call
    // into a no-op. It is reset at the end so that the same window can be shown and closed again.
    if (closing_)
        return;
    closing_ = true;
    hide();
    QDialog::reject();
    closing_ = false;
}

// Creates the chart object on first use and keeps it for the life of the window, so repeated
// drawing goes through one object bound to sgGraph_.
charts::ChartObject &CurveEntryWindow::Chart()
{
    if (!chart_)
        chart_ = std::make_unique<charts::ChartObject>(SmallChartObject(sgGraph_));
    return *chart_;
}

void CurveEntryWindow::LoadBegin(const std::vector<std::pair<std::int16_t, std::int32_t>> &colours, bool clearChart)
{
    texts::FormCaptionsLoad(this);
    sgGraph_->DataReset();
    if (clearChart)
        sgGraph_->GraphClear();
    // ThisSet selects the set that the following ColorData applies to, so the two assignments must
    // stay in this order. With the pairs (1, a) and (2, b), set 1 gets colour a, set 2 gets b, and
    // the line after the loop makes set 1 current again.
    for (const auto &[set, colour] : colours) {
        sgGraph_->SetProperty(QStringLiteral("ThisSet"), set);
        sgGraph_->SetProperty(QStringLiteral("ColorData"), colour);
    }
    sgGraph_->SetProperty(QStringLiteral("ThisSet"), 1);
    lblDriveName_->setText(systemName_);
}

void CurveEntryWindow::ShowDisplayUnits()
{
    lblTestSpeedUnits_->setText(cmbSpeedDisplayUnits_->currentText());
    for (QLabel *units : resultUnits_)
        units->setText(cmbValueDisplayUnits_->currentText());
}

// Appends to results_ and resultUnits_ without clearing them, so a second call would leave
// duplicate entries. The solve button exists only from here on.
QGridLayout *CurveEntryWindow::MakeSolveBlock(std::int32_t speedUnitsCaption, std::int32_t valueUnitsCaption,
                                              std::int32_t testSpeedCaption, std::int32_t solveCaption,
                                              const std::vector<ResultRow> &rows)
{
    auto *grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "Label2", 0, speedUnitsCaption), 0, 0);
    grid->addWidget(cmbSpeedDisplayUnits_, 0, 1, 1, 2);
    grid->addWidget(MakeLabel(this, "Label2", 1, valueUnitsCaption), 1, 0);
    grid->addWidget(cmbValueDisplayUnits_, 1, 1, 1, 2);
    grid->addWidget(MakeLabel(this, "Label3", 0, testSpeedCaption), 2, 0);
    grid->addWidget(txtTestSpeed_, 2, 1);
    grid->addWidget(lblTestSpeedUnits_, 2, 2);
    cmdSolve_ = MakeButton(this, "cmdSolve", solveCaption);
    grid->addWidget(cmdSolve_, 2, 3);
    // Solve() wraps itself in Handle, so it is connected directly.
    connect(cmdSolve_, &QPushButton::clicked, this, [this] { Solve(); });
    int row = 3;
    for (const ResultRow &r : rows) {
        // Result rows start at grid row 3, and row - 2 numbers their captions: the first becomes
        // Label3 element 1, the second element 2. Element 0 is the test speed's caption.
        grid->addWidget(MakeLabel(this, "Label3", row - 2, r.caption), row, 0);
        QLabel *result = MakeLabel(this, r.result, -1, 0);
        // Solve reads this tag back as the number picture for the label.
        SetTag(result, QStringLiteral("Format=0.0##;"));
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        result->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(result, row, 1);
        QLabel *units = MakeLabel(this, r.units, -1, 0);
        grid->addWidget(units, row, 2);
        results_.push_back({result, r.at});
        resultUnits_.push_back(units);
        ++row;
    }
    // Units labels start out empty; the minimum width keeps room for about nine characters. Spare
    // width goes to the unused column 4, so the controls stay together at the left.
    grid->setColumnMinimumWidth(2, QFontMetrics(font()).averageCharWidth() * 9);
    grid->setColumnStretch(4, 1);
    return grid;
}

void CurveEntryWindow::SendSets(std::vector<std::optional<curves::CurveDataSet>> sets)
{
    // These pointers refer into the by-value parameter, so sets must not grow or shrink until the
    // last one is sent. Empty entries are skipped: of three sets with the second empty, two are
    // sent.
    std::vector<curves::CurveDataSet *> loaded;
    for (auto &set : sets)
        if (set)
            loaded.push_back(&*set);
    curves::ShareCount(loaded);
    for (curves::CurveDataSet *set : loaded)
        curves::SendDataSet(*set, Chart());
    sgGraph_->GraphDraw();
}

void CurveEntryWindow::ClearResults()
{
    txtTestSpeed_->clear();
    for (const Result &result : results_)
        result.label->clear();
}

void CurveEntryWindow::Solve()
{
    Handle("cmdSolve_Click", [this] {
        // An empty box takes the Default from its own tag, 0.0, and shows it, so the user sees
        // which speed the results belong to.
        if (txtTestSpeed_->text().isEmpty())
            txtTestSpeed_->setText(tags::TagValue(txtTestSpeed_, QStringLiteral("Default")));
        bool ok = false;
        const double speed = format::LocaleNumber(txtTestSpeed_->text(), &ok);
        // On text that is no number the results already on show are left as they are.
        if (!ok) {
            ui::MsgBox(texts::LoadLanguageString(2597), ui::Buttons::OK, texts::LoadLanguageString(2579));
            txtTestSpeed_->setFocus();
            return;
        }
        for (const Result &result : results_) {
            // The speed's units come from the label beside the box, not from the unit list, so
            // that label must be up to date before solving.
            const float value = result.at(systemId_, float(speed), lblTestSpeedUnits_->text(),
                                          cmbValueDisplayUnits_->currentText());
            result.label->setText(format::Picture(value, tags::TagValue(result.label, QStringLiteral("Format"))));
        }
    });
}

void CurveEntryWindow::OpenLargeWindow(const QString &name, curves::CurveOpening opening, dao::Recordset &systems)
{
    // The large window draws this window's system; the systems table stands on its row meanwhile, and on the
    // row it had afterwards.
    catalog_admin::PlaceKeeper place(systems);
    opening.systemId = systemId_;
    // The window is declared after the place keeper and is therefore destroyed before it: the
    // table returns to its row once the large window is gone. A null result shows nothing.
    const std::unique_ptr<QWidget> window = curves::CurveWindowOpen(name, opening, this);
    if (window)
        ui::ShowModal(window.get());
}

} // namespace curve_windows
