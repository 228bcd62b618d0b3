/*
 * Shows the performance curves of servo, step, actuator and slide systems on a chart and writes
 * that chart to a picture file. A choice runs downwards: the kind fills the type list, the type
 * fills the system list, and setting the system id loads its curves from the database tables and
 * redraws. CurvesGenerate has to run before PlotCurve, which only draws the curves already held in
 * members. The chart holds font sizes and line widths meant for the exported picture, so the
 * preview reduces them for one drawing and puts them back. The frame's loaded flag keeps the
 * alternate-unit lists from redrawing while they are being filled.
 */
#include "curves/windows/frmPerfCurveExport.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/lists/ListHelpers.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "curves/logic/CatalogLists.h"
#include "curves/logic/CurveSets.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"
#include "curves/windows/ListChoice.h"
#include "curves/windows/frmGraphDatasetSettings.h"
#include "curves/windows/frmGraphDatasetSystemsPick.h"
#include "curves/windows/frmGraphFontSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace curves {

namespace {

// Serves as the object name and as the window part of the procedure name in SystemTypesFill.
const QString kWindow = QStringLiteral("frmPerfCurveExport");
// The largest picture side the export writes: 10,000 x 10,000 pixels take 400 MB while drawn.
constexpr int kMaxExportSide = 10000;
// "The disk is full or the file cannot be written: the curve export %1 was not written. ..."
constexpr int kExportNotWritten = 3913;

curves::FrameSpec Spec()
{
    curves::FrameSpec spec;
    spec.speedUnitsText = 0; // the window's captions read the same in every language
    spec.torqueUnitsText = 0;
    spec.menuText = 2186;
    spec.saveBitmapText = 2187;
    spec.testSpeed = false;
    spec.graphAllCurves = false;
    spec.exitFocusAndEnter = false;
    // PlotCurve resets the data and clears the picture itself before it sends any set.
    spec.resetBeforeDraw = false;
    spec.axisClickAlwaysRedraws = true;
    spec.forceListName = QStringLiteral("cmbForceDisplayUnits");
    return spec;
}

// For axis titles only; PlotCurve hands the untrimmed list text to the unit conversion.
QString Trimmed(const QComboBox *combo) { return combo->currentText().trimmed(); }

} // namespace

// The order matters: Build places its panel in the frame's layouts, so the frame comes first, and
// Connect looks the buttons up by the names Build gave them, so it comes last.
frmPerfCurveExport::frmPerfCurveExport(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("Performance Curve Export"));
    frame_ = new curves::CurveFrame(this, Spec());
    Build();
    Connect();
    frame_->draw = [this] { PlotCurve(); };
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

// Covers a window destroyed without having been closed; after a close, unloaded_ is set and the
// call does nothing.
frmPerfCurveExport::~frmPerfCurveExport() { Unload(); }

// Runs before Connect, so the start values given here reach no handler. Load passes on the ones
// the chart and the window object need.
void frmPerfCurveExport::Build()
{
    auto *panel = new QVBoxLayout;

    auto *kinds = new QGroupBox(this);
    auto *kindsLayout = new QGridLayout(kinds);
    const char *kindTexts[4] = {"Servo Motors", "Step Motors", "Actuators", "Slides"};
    for (int i = 0; i < 4; ++i) {
        // The index in the name is the zero-based option; KindChosen adds 1 to get the kind, so
        // slides are option 3 and kind 4.
        optSystemType_[i] = windows::NamedControl<QRadioButton>(kinds, QStringLiteral("optSystemType(%1)").arg(i),
                                                                {.text = QString::fromLatin1(kindTexts[i])});
        // Two buttons to a row: option 2 lands in row 1, column 0.
        kindsLayout->addWidget(optSystemType_[i], i / 2, i % 2);
    }
    // The start choice has to differ from option 3, which Load checks later, because a radio
    // button that is already checked sends no toggled signal.
    optSystemType_[0]->setChecked(true);
    panel->addWidget(kinds);

    auto *lists = new QGridLayout;
    cmbSystemType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystemType"));
    cmbSystem_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystem"));
    cmbSystemType_->setMinimumWidth(260);
    cmbSystem_->setMinimumWidth(260);
    lists->addWidget(new QLabel(QStringLiteral("Type:"), this), 0, 0);
    lists->addWidget(cmbSystemType_, 0, 1);
    lists->addWidget(new QLabel(QStringLiteral("System:"), this), 1, 0);
    lists->addWidget(cmbSystem_, 1, 1);
    panel->addLayout(lists);

    auto *fraCurveType = windows::NamedControl<QGroupBox>(this, QStringLiteral("fraCurveType"),
                                                          {.text = QStringLiteral("Curve Type")});
    auto *curveTypes = new QVBoxLayout(fraCurveType);
    optCurveType_[0] = windows::NamedControl<QRadioButton>(
        fraCurveType, QStringLiteral("optCurveType(0)"),
        {.text = QStringLiteral("Plot peak of all systems and continuous of the first system")});
    optCurveType_[1] = windows::NamedControl<QRadioButton>(fraCurveType, QStringLiteral("optCurveType(1)"),
                                                           {.text = QStringLiteral("Plot continuous only")});
    optCurveType_[0]->setChecked(true);
    curveTypes->addWidget(optCurveType_[0]);
    curveTypes->addWidget(optCurveType_[1]);
    panel->addWidget(fraCurveType);

    // The display-unit lists are the frame's; the alternate-axis lists stand beside them.
    auto *units = frame_->UnitsGrid();
    // The frame made these two captions; they are found by object name, and when a name is not
    // found the frame's text stays.
    if (auto *label = findChild<QLabel *>(QStringLiteral("Label2(0)")))
        label->setText(QStringLiteral("Display speed units:"));
    if (auto *label = findChild<QLabel *>(QStringLiteral("Label2(1)")))
        label->setText(QStringLiteral("Display force/torque units:"));
    cmbAltSpeedUnits_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAltSpeedUnits"));
    cmbAltForceUnits_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAltForceUnits"));
    // Starting values for rotary systems; UnitTypesSet replaces both tags when the kind or the
    // motor calls for linear units.
    SetTag(cmbAltSpeedUnits_, QStringLiteral("UnitType=Rotary Speed;"));
    SetTag(cmbAltForceUnits_, QStringLiteral("UnitType=Torque;"));
    chkAltSpeedUnitsVisible_ = windows::NamedControl<QCheckBox>(
        this, QStringLiteral("chkAltSpeedUnitsVisible"), {.text = QStringLiteral("Alternate Speed Units visible")});
    chkAltTqUnitsVisible_ = windows::NamedControl<QCheckBox>(
        this, QStringLiteral("chkAltTqUnitsVisible"), {.text = QStringLiteral("Alternate Torque/Force Units visible")});
    chkAltSpeedUnitsVisible_->setChecked(true);
    chkAltTqUnitsVisible_->setChecked(true);
    units->addWidget(chkAltSpeedUnitsVisible_, 2, 0);
    units->addWidget(cmbAltSpeedUnits_, 2, 1);
    units->addWidget(chkAltTqUnitsVisible_, 3, 0);
    units->addWidget(cmbAltForceUnits_, 3, 1);

    auto *style = new QGridLayout;
    chkShowGrid_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkShowGrid"),
                                                    {.text = QStringLiteral("Show grid")});
    chkShowTitle_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkShowTitle"),
                                                     {.text = QStringLiteral("Show title")});
    chkShowGrid_->setChecked(true);
    chkShowTitle_->setChecked(true);
    txtGridLineWidth_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtGridLineWidth"),
                                                         {.text = QStringLiteral("6")});
    cmbGridColor_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbGridColor"));
    // Load sends this 16 to the chart as GraphLineWeight. It is a width in the exported picture;
    // the preview draws a thinner line.
    txtGraphLineWidth_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtGraphLineWidth"),
                                                          {.text = QStringLiteral("16")});
    for (QLineEdit *box : {txtGridLineWidth_, txtGraphLineWidth_})
        box->setMaximumWidth(60);
    txtGraphTitle_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtGraphTitle"));
    chkSystemNameForTitle_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkSystemNameForTitle"),
                                                              {.text = QStringLiteral("Use system name for title")});
    chkSystemNameForTitle_->setChecked(true);
    style->addWidget(chkShowGrid_, 0, 0);
    style->addWidget(new QLabel(QStringLiteral("Line width:"), this), 0, 1, Qt::AlignRight);
    style->addWidget(txtGridLineWidth_, 0, 2);
    style->addWidget(cmbGridColor_, 0, 3);
    style->addWidget(new QLabel(QStringLiteral("Graph line width:"), this), 1, 1, Qt::AlignRight);
    style->addWidget(txtGraphLineWidth_, 1, 2);
    style->addWidget(chkShowTitle_, 2, 0);
    style->addWidget(txtGraphTitle_, 2, 1, 1, 3);
    style->addWidget(chkSystemNameForTitle_, 3, 1, 1, 3);
    panel->addLayout(style);

    auto *file = new QGridLayout;
    // The folder name is joined directly, so this relies on AppFolder ending in a separator.
    // SystemChosen replaces the text with a full file name while the system name is used for
    // files.
    txtExportFilename_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtExportFilename"),
                                                          {.text = Program().AppFolder + QStringLiteral("Curves/")});
    txtExportFilename_->setMinimumWidth(300);
    chkUseSystemName_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkUseSystemName"),
                                                         {.text = QStringLiteral("Use system name for filename")});
    chkUseSystemName_->setChecked(true);
    // The 1000 by 1000 stands only until Load sets 2600 by 1800 through the setters, which also
    // fill the members behind the boxes.
    txtExportWidth_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtExportWidth"),
                                                       {.text = QStringLiteral("1000")});
    txtExportHeight_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtExportHeight"),
                                                        {.text = QStringLiteral("1000")});
    for (QLineEdit *box : {txtExportWidth_, txtExportHeight_})
        box->setMaximumWidth(70);
    cmbResolution_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbResolution"));
    cmbResolution_->addItems({QStringLiteral("72"), QStringLiteral("300"), QStringLiteral("600")});
    cmbResolution_->setCurrentIndex(1);
    file->addWidget(new QLabel(QStringLiteral("Export filename:"), this), 0, 0);
    file->addWidget(txtExportFilename_, 0, 1, 1, 4);
    file->addWidget(chkUseSystemName_, 1, 1, 1, 4);
    file->addWidget(new QLabel(QStringLiteral("Export dimensions:"), this), 2, 0);
    file->addWidget(txtExportWidth_, 2, 1);
    file->addWidget(new QLabel(QStringLiteral("by"), this), 2, 2);
    file->addWidget(txtExportHeight_, 2, 3);
    file->addWidget(new QLabel(QStringLiteral("Export resolution:"), this), 3, 0);
    file->addWidget(cmbResolution_, 3, 1);
    file->setColumnStretch(4, 1);
    panel->addLayout(file);

    auto *buttons = new QHBoxLayout;
    // Makes one push button and adds it to the row. Connect finds the buttons by these names, so a
    // name changed here must be changed there too.
    const auto button = [&](const char *name, const char *text) {
        auto *b = windows::NamedControl<QPushButton>(this, QString::fromLatin1(name),
                                                     {.text = QString::fromLatin1(text)});
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    button("cmdDataSets", "Data Sets ...");
    button("cmdFonts", "Fonts ...");
    button("cmdOtherSystemsPick", "Pick Other Systems...");
    button("cmdExport", "Export Now");
    panel->addLayout(buttons);
    panel->addStretch(1);

    frame_->ChartRow()->insertLayout(0, panel);
    // The preview beside the panel takes four fifths of the other curve windows' chart, so that the window and its
    // Exit fit a screen of 1024 x 768.
    QWidget *chart = frame_->Chart().Widget();
    // Multiplying before dividing matters in whole numbers: 801 * 4 / 5 gives 640, while 4 / 5 on
    // its own would be 0. An empty export size box later takes this size.
    chart->setFixedSize(chart->width() * 4 / 5, chart->height() * 4 / 5);
}

// Ties the controls to their handlers. The longer handlers run inside errors::Guard under a name
// such as cmdExport_Click, so that a failure is reported with the control it came from.
void frmPerfCurveExport::Connect()
{
    // Turns a body into a slot without arguments, which Qt accepts for signals that carry some.
    // The name is kept as a bare pointer, so it has to be a string literal that outlives the
    // connection.
    const auto guard = [this](const char *name, const std::function<void()> &body) {
        return [this, name, body] { errors::Guard(errors::ProcIn(QString::fromLatin1(name), this), body); };
    };
    for (int i = 0; i < 4; ++i)
        connect(optSystemType_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A switch toggles two buttons, the one going off and the one going on; reacting only
            // to the second runs KindChosen once.
            if (on)
                errors::Guard(errors::ProcIn(QStringLiteral("optSystemType_Click"), this), [&] { KindChosen(i); });
        });
    connect(cmbSystemType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        errors::Guard(errors::ProcIn(QStringLiteral("cmbSystemType_Click"), this), [&] {
            // Index -1 means that the list has no choice, for instance after it was emptied; the
            // type then stays as it is.
            if (index < 0)
                return;
            const int id = cmbSystemType_->itemData(index).toInt();
            setSystemTypeID(id);
            curves::LastExport().SystemTypeID = id;
        });
    });
    connect(cmbSystem_, &QComboBox::currentIndexChanged, this, [this](int index) {
        errors::Guard(errors::ProcIn(QStringLiteral("cmbSystem_Click"), this), [&] { SystemChosen(index); });
    });
    connect(chkShowGrid_, &QCheckBox::toggled, this, guard("chkShowGrid_Click", [this] {
                frame_->Chart().Let(QStringLiteral("GridVisible"), chkShowGrid_->isChecked());
                PlotCurve();
            }));
    connect(chkShowTitle_, &QCheckBox::toggled, this, guard("chkShowTitle_Click", [this] {
                frame_->Chart().Let(QStringLiteral("GraphTitleVisible"), chkShowTitle_->isChecked());
                PlotCurve();
            }));
    connect(chkAltSpeedUnitsVisible_, &QCheckBox::toggled, this, guard("chkAltSpeedUnitsVisible_Click", [this] {
                // The flag is stored before the redraw because PlotCurve reads the flag and not
                // the check box.
                object().AltSpeedUnitsVisible = chkAltSpeedUnitsVisible_->isChecked();
                PlotCurve();
            }));
    connect(chkAltTqUnitsVisible_, &QCheckBox::toggled, this, guard("chkAltTqUnitsVisible_Click", [this] {
                object().AltTqUnitsVisible = chkAltTqUnitsVisible_->isChecked();
                PlotCurve();
            }));
    // While the unit lists are refilled (loading, a new kind or system) nothing is drawn.
    connect(cmbAltSpeedUnits_, &QComboBox::currentIndexChanged, this, guard("cmbAltSpeedUnits_Click", [this] {
                // A new unit alters the picture only while its axis is shown, and index -1 gives
                // no unit to convert to.
                if (object().AltSpeedUnitsVisible && frame_->Object().loaded && cmbAltSpeedUnits_->currentIndex() >= 0)
                    PlotCurve();
            }));
    connect(cmbAltForceUnits_, &QComboBox::currentIndexChanged, this, guard("cmbAltForceUnits_Click", [this] {
                if (object().AltTqUnitsVisible && frame_->Object().loaded && cmbAltForceUnits_->currentIndex() >= 0)
                    PlotCurve();
            }));
    connect(cmbGridColor_, &QComboBox::currentIndexChanged, this, guard("cmbGridColor_Click", [this] {
                if (cmbGridColor_->currentIndex() < 0)
                    return;
                // The item data is the colour number itself; it goes to the chart first so that
                // the redraw already uses it.
                frame_->Chart().Let(QStringLiteral("GridColor"), cmbGridColor_->currentData().toInt());
                PlotCurve();
            }));
    // Neither box has an effect at once: SystemChosen reads both flags when the next system is
    // picked.
    connect(chkSystemNameForTitle_, &QCheckBox::toggled, this, [](bool on) { object().SystemNameForTitle = on; });
    connect(chkUseSystemName_, &QCheckBox::toggled, this, [](bool on) { object().SystemNameForFile = on; });
    // Each change of text reaches the chart, but the redraw waits until the box is left. When
    // SystemChosen fills the box, this passes the title on before the new curves are drawn.
    connect(txtGraphTitle_, &QLineEdit::textChanged, this, guard("txtGraphTitle_Change", [this] {
                frame_->Chart().Let(QStringLiteral("GraphTitle"), txtGraphTitle_->text());
            }));
    for (QLineEdit *box : {txtGraphLineWidth_, txtGridLineWidth_, txtExportWidth_, txtExportHeight_})
        InstallKeyFilter(box, keyfilters::KeyFilterKind::Integer);
    // Qt asks the event filter installed last first, so this loop has to follow the one above.
    for (QLineEdit *box : {txtGraphTitle_, txtGraphLineWidth_, txtGridLineWidth_, txtExportWidth_, txtExportHeight_})
        box->installEventFilter(this); // after the key filters: Enter is seen before they drop it

    // Looks the button up by the name given in Build and derives the procedure name from it, so
    // cmdExport reports as cmdExport_Click.
    const auto clicked = [this](const char *name, const std::function<void()> &body) {
        auto *b = findChild<QPushButton *>(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, name, body] {
            errors::Guard(errors::ProcIn(QString::fromLatin1(name) + QStringLiteral("_Click"), this), body);
        });
    };
    // The data-set and font dialogs edit the chart as it stands; their Save re-plots.
    const auto chartSettingsEdit = [this](auto &dialog) {
        // The flag starts as cancelled, so closing the dialog in a way that leaves it alone skips
        // the redraw. The template parameter serves both dialogs because they share these member
        // names.
        dialog.setCancelFlag(true);
        dialog.grfCurrentChart = &frame_->Chart();
        dialog.SettingsDisplay();
        ui::ShowModal(&dialog);
        if (!dialog.CancelFlag())
            PlotCurve();
    };
    // The helper is captured by copy, here and for the fonts, because Connect has long returned
    // when the click comes.
    clicked("cmdDataSets", [this, chartSettingsEdit] {
        frmGraphDatasetSettings dialog(this);
        chartSettingsEdit(dialog);
    });
    clicked("cmdFonts", [this, chartSettingsEdit] {
        frmGraphFontSettings dialog(this);
        chartSettingsEdit(dialog);
    });
    clicked("cmdOtherSystemsPick", [this] {
        frmGraphDatasetSystemsPick dialog(this);
        // Sets 1 and 2 belong to the chosen system; 3 to 6 are the systems to compare it with. The
        // dialog starts from the present picks, so sets the user leaves alone come back unchanged.
        for (int set = 3; set <= 6; ++set)
            dialog.setDatasetSystemID(set, DatasetSystemID(set));
        ui::ShowModal(&dialog);
        if (dialog.CancelFlag())
            return;
        for (int set = 3; set <= 6; ++set)
            setDatasetSystemID(set, dialog.DatasetSystemID(set));
        // The picks are only ids; their curves have to be loaded before they can be drawn.
        CurvesGenerate();
        PlotCurve();
    });
    clicked("cmdExport", [this] { CurveExport(); });
}

// Serves the title box and the four number boxes: entering one selects its text, and leaving the
// title or a line width box applies its value. The export size boxes get the selection only, as
// their text is read when the export starts.
bool frmPerfCurveExport::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        windows::TextSelectAll(box);
    } else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(box, event)) {
        // The commit runs inside a guard of its own because an event filter is called by Qt and
        // not through the guarded slots.
        errors::Guard(errors::ProcIn(box->objectName() + QStringLiteral("_LostFocus"), this), [&] {
            if (box == txtGraphTitle_) {
                frame_->Chart().Let(QStringLiteral("GraphTitle"), box->text());
                // Before loading has finished the title still reaches the chart, but nothing is
                // drawn yet.
                if (frame_->Object().loaded)
                    PlotCurve();
            } else if (box == txtGraphLineWidth_ || box == txtGridLineWidth_) {
                // The last argument says that the box is being left, which lets a blank grid width
                // fall back to 2.
                LineWidthCommit(box, box == txtGridLineWidth_, true);
            }
        });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (box == txtGraphLineWidth_ || box == txtGridLineWidth_)) {
            errors::Guard(errors::ProcIn(box->objectName() + QStringLiteral("_KeyPress"), this),
                          [&] { LineWidthCommit(box, box == txtGridLineWidth_, false); });
            // Enter stops here, so neither the key filter nor the box itself receives it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A line width the chart takes as a whole number. A grid width that is blank or no number becomes 2 when
// the box is left; a width that is no number when Enter is pressed (or the curve width when the box is
// left) changes nothing.
void frmPerfCurveExport::LineWidthCommit(QLineEdit *box, bool grid, bool leaving)
{
    bool number = false;
    double width = format::LocaleNumber(box->text(), &number);
    if (!number) {
        // Only a grid width on leaving gets the fallback; the other cases return with the chart
        // and the box untouched.
        if (!(grid && leaving))
            return;
        box->setText(QStringLiteral("2"));
        width = 2;
    }
    // lround takes halves away from zero, so 2.5 reaches the chart as 3. DrawAtWindowScale later
    // reads the width back as a whole number and scales it.
    frame_->Chart().Let(grid ? QStringLiteral("GridWeight") : QStringLiteral("GraphLineWeight"),
                        std::int32_t(std::lround(width)));
    PlotCurve();
}

// Qt sends a show event each time the window appears again; loaded_ lets Load do its work only the
// first time.
void frmPerfCurveExport::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Load();
}

void frmPerfCurveExport::Load()
{
    if (loaded_)
        return;
    // Set before the work starts, so a load that fails partway is not tried again at the next
    // show. It is separate from the frame's loaded flag, which permits drawing.
    loaded_ = true;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        chart.Let(QStringLiteral("GridColor"), Colors::GrayText);
        {
            // Filling the list and choosing its entry would otherwise run the colour handler,
            // which writes to the chart and draws. The colour is read back from the chart, and one
            // that is not in the list gives index -1, no choice.
            const QSignalBlocker quiet(cmbGridColor_);
            lists::ComboColorsFill(cmbGridColor_);
            cmbGridColor_->setCurrentIndex(cmbGridColor_->findData(chart.Get(QStringLiteral("GridColor")).i));
        }
        SetLegend(chart, 1, QStringLiteral("Cont. duty 240-480 V"), Colors::Blue, Symbols::None);
        SetLegend(chart, 2, QStringLiteral("Intermittent 240-480 V"), Colors::Black, Symbols::None);
        SetLegend(chart, 3, QStringLiteral("120 V limit"), Colors::Red, Symbols::None);
        // These sizes fit the exported picture of 2600 by 1800; DrawAtWindowScale shrinks them for
        // the preview.
        chart.Let(QStringLiteral("GraphTitleFontSize"), 56.0f);
        chart.Let(QStringLiteral("GraphTitleFontBold"), true);
        chart.Let(QStringLiteral("AxesTitleFontSize"), 38.0f);
        chart.Let(QStringLiteral("AxesTitleFontBold"), false);
        chart.Let(QStringLiteral("LegendFontSize"), 44.0f);
        chart.Let(QStringLiteral("HashFontSize"), 50.0f);
        frame_->UnitListsLoad();
        SystemTypesFill();
        frame_->SpeedXFromSetting();
        // Follows the filling of the lists, because the alternate-unit handlers redraw once this
        // is true.
        frame_->Object().loaded = true;
        object().SystemNameForTitle = chkSystemNameForTitle_->isChecked();
        // The second axes drawn are the ones ticked, from the first drawing on.
        object().AltSpeedUnitsVisible = chkAltSpeedUnitsVisible_->isChecked();
        object().AltTqUnitsVisible = chkAltTqUnitsVisible_->isChecked();
        optSystemType_[3]->setChecked(true); // its click changes the kind to slides
        // The setters keep the boxes and the members in step; from here the preview has an export
        // size to take its scale from.
        setExportHeight(1800);
        setExportWidth(2600);
        chart.Let(QStringLiteral("GraphLineWeight"), std::int32_t(txtGraphLineWidth_->text().toInt()));
        object().SystemNameForFile = chkUseSystemName_->isChecked();
        // Picked after the kind has changed, because that refills both lists. A list with two
        // entries gives index 1, an empty one -1. No system is chosen yet, so a redraw started
        // here ends at the SystemID test in PlotCurve.
        cmbAltForceUnits_->setCurrentIndex(std::min(2, cmbAltForceUnits_->count() - 1));
        cmbAltSpeedUnits_->setCurrentIndex(std::min(3, cmbAltSpeedUnits_->count() - 1));
    });
}

void frmPerfCurveExport::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}

void frmPerfCurveExport::Unload()
{
    if (unloaded_)
        return;
    // Set first, so a second call, even one made while the frame is unloading, returns at once.
    unloaded_ = true;
    // From here the unit lists and the title box no longer start a redraw.
    frame_->Object().loaded = false;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
    // Closing returns the window object to its start.
    curves::ExportObject &o = object();
    // object() is reached without a window instance, so its values outlast this window. Without
    // the reset the next one would begin with the last system and its compared systems; -1 marks
    // none for each of sets 3 to 6.
    o.TypeToDisplay = 1;
    o.SystemID = -1;
    o.SystemNameForFile = true;
    o.DatasetSystemIDs = {-1, -1, -1, -1};
    showingSteppers_ = false;
}

// Turns the zero-based button into a kind from 1 to 4 and settles the curve type. Step motors have
// a single curve, so for option 1 the peak choice is disabled and the continuous one checked; the
// other kinds go back to peak.
void frmPerfCurveExport::KindChosen(int option)
{
    setTypeToDisplay(option + 1);
    setShowingSteppers(option == 1);
    optCurveType_[0]->setEnabled(option != 1);
    optCurveType_[1]->setEnabled(true);
    optCurveType_[option == 1 ? 1 : 0]->setChecked(true);
}

// Sets the unit kind in the tags of all four lists, but leaves their entries alone, so
// UnitListsRefill has to follow. LinearMode also makes PlotCurve title the axis Thrust instead of
// Torque.
void frmPerfCurveExport::UnitTypesSet(bool linear)
{
    const QString force = linear ? QStringLiteral("UnitType=Force") : QStringLiteral("UnitType=Torque");
    const QString speed = linear ? QStringLiteral("UnitType=Linear Speed") : QStringLiteral("UnitType=Rotary Speed");
    tags::TagValue(frame_->ForceUnits(), force);
    tags::TagValue(cmbAltForceUnits_, force);
    tags::TagValue(frame_->SpeedUnits(), speed);
    tags::TagValue(cmbAltSpeedUnits_, speed);
    object().LinearMode = linear;
}

// Fills the lists first and then applies the defaults, which need entries to choose from. Callers
// switch the frame's loaded flag off around it, or a change in an alternate-unit list could redraw
// with half the units changed.
void frmPerfCurveExport::UnitListsRefill()
{
    units::UnitsCombosFill(this);
    units::DefaultUnitsApply(this);
}

void frmPerfCurveExport::setTypeToDisplay(int kind)
{
    // Checking the radio button below runs KindChosen, which calls back here. The nested call
    // returns at once, while the rest of KindChosen still sets the curve type.
    if (typeBusy_)
        return;
    typeBusy_ = true;
    errors::Guard(QStringLiteral("TypeToDisplay"), [&] {
        // The old system belongs to the old kind, so it is dropped before anything else changes.
        setSystemID(-1);
        object().TypeToDisplay = kind;
        // A kind outside 1 to 4 leaves the buttons as they are.
        if (kind >= 1 && kind <= 4)
            optSystemType_[kind - 1]->setChecked(true);
        setShowingSteppers(kind == 2);
        // Actuators (3) and slides (4) are linear. Motors start as rotary here, and setSystemID
        // corrects this once the motor of the chosen system is known.
        UnitTypesSet(kind == 3 || kind == 4);
        // The former value is put back rather than true, so a change of kind before loading has
        // finished does not permit drawing early.
        const bool loaded = frame_->Object().loaded;
        frame_->Object().loaded = false;
        UnitListsRefill();
        frame_->Object().loaded = loaded;
        // Comes last because it reads both the kind and the stepper flag set above.
        SystemTypesFill();
    });
    typeBusy_ = false;
}

bool frmPerfCurveExport::SystemTypesFill()
{
    const QString procedure = showingSteppers_ ? QStringLiteral("StepSystemTypesFill")
                                               : QStringLiteral("SystemTypesFill in ") + kWindow;
    return errors::Guard(procedure, [this] {
        // The clamp keeps an odd kind within the families: 0 becomes 1 and 7 becomes 4. Step
        // motors are decided by their flag alone.
        const auto kind = showingSteppers_ ? curves::Family::Step : curves::Family(std::clamp(TypeToDisplay(), 1, 4));
        curves::FillQuietly(cmbSystemType_, curves::FamilySystemTypes(kind, Flags().LanguageOffset));
        if (cmbSystemType_->count() > 0) {
            // Qt signals only a real change of index, so this relies on the quiet fill leaving the
            // list without a choice.
            cmbSystemType_->setCurrentIndex(0); // its click lists the type's systems
            return;
        }
        if (!curves::SystemTypesExist(showingSteppers_))
            return;
        // With no type to offer, -1 stands for none, and the system list is emptied so that no
        // system of the former type can still be picked.
        setSystemTypeID(-1);
        const QSignalBlocker quiet(cmbSystem_);
        cmbSystem_->clear();
    });
}

// Stores the type and lists its systems. The chosen system and its picture stay until another
// system is picked, and a nested call is ignored.
void frmPerfCurveExport::setSystemTypeID(int id)
{
    if (systemTypeBusy_)
        return;
    systemTypeBusy_ = true;
    errors::Guard(QStringLiteral("SystemTypeID"), [&] {
        systemTypeId_ = id;
        SystemsList();
    });
    systemTypeBusy_ = false;
}

bool frmPerfCurveExport::SystemsList()
{
    // The stepper flag goes along with the type id, as step systems are kept in a table of their
    // own.
    return errors::Guard(QStringLiteral("SystemsList"), [this] {
        // The user picks the system.
        curves::FillQuietly(cmbSystem_, curves::SystemsOfType(systemTypeId_, showingSteppers_));
    });
}

// The file name and the title are filled in before setSystemID, because that call draws the chart
// and the picture should already carry the new title.
void frmPerfCurveExport::SystemChosen(int index)
{
    if (index < 0)
        return;
    const QString name = cmbSystem_->itemText(index);
    if (object().SystemNameForFile)
        txtExportFilename_->setText(curves::ExportFileName(Program().AppFolder, name));
    if (object().SystemNameForTitle)
        txtGraphTitle_->setText(name);
    // The item data holds the database id that setSystemID seeks.
    const int id = cmbSystem_->itemData(index).toInt();
    setSystemID(id);
    curves::LastExport().SystemID = id;
}

// Stores the id, finds its row, loads the curves and draws them. The id is kept even when no row
// matches, so passing -1 clears the choice without touching the chart.
void frmPerfCurveExport::setSystemID(int id)
{
    if (systemBusy_)
        return;
    systemBusy_ = true;
    errors::Guard(QStringLiteral("SystemID"), [&] {
        object().SystemID = id;
        auto &d = Databases();
        dao::Recordset &systems = showingSteppers_ ? *d.tblStepSystems : *d.tblSystems;
        // A DAO Seek works on the current index, so the index is set before each search.
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {id});
        if (systems.NoMatch())
            return; // nothing to draw: the chart keeps its picture
        // Kind 1 holds rotary and linear motors alike, so the units follow the motor's own type. A
        // system without a motor id searches for -1, and when nothing is found the units stay as
        // they were.
        if (TypeToDisplay() == 1) {
            d.tblMotors->SetIndex(QStringLiteral("MotorID"));
            d.tblMotors->Seek(QStringLiteral("="), {dao::ValueOr(systems.Get(QStringLiteral("MotorID")), -1)});
            if (!d.tblMotors->NoMatch()) {
                const QString type = dao::ValueOr(d.tblMotors->Get(QStringLiteral("strMType")), QString()).toString();
                UnitTypesSet(type == QStringLiteral("Linear"));
                // Keeps the alternate-unit lists from redrawing during the refill; the one drawing
                // that counts comes after CurvesGenerate.
                frame_->Object().loaded = false;
                UnitListsRefill();
                frame_->Object().loaded = true;
            }
        }
        CurvesGenerate();
        PlotCurve();
    });
    systemBusy_ = false;
}

// The button itself is the state: CurvesGenerate, OtherCurve and PlotCurve read it through here at
// the moment they run.
bool frmPerfCurveExport::PeakMode() const { return optCurveType_[0]->isChecked(); }

// The set must be 3 to 6, as it becomes an array index: set 5 is element 2. Peak and continuous
// curves are kept in separate arrays.
catalog::PerfCurve &frmPerfCurveExport::OtherCurve(int set)
{
    return PeakMode() ? otherPeak_[set - 3] : otherContinuous_[set - 3];
}

// Loads the chosen system and the compared ones from the curve tables into members and draws
// nothing. The last argument of LoadedCurve is the chart set: 1 for the base curve, 2 for the peak
// curve, 3 to 6 for the others.
bool frmPerfCurveExport::CurvesGenerate()
{
    return errors::Guard(QStringLiteral("CurvesGenerate"), [this] {
        auto &d = Databases();
        // Made before SetIndex below, while the shared tables still stand where other code left
        // them.
        const catalog::KeptPosition continuous(*d.tblContinuousCurves), peak(*d.tblPeakCurves), step(*d.tblStepCurves);
        for (dao::Recordset *table : {d.tblContinuousCurves.get(), d.tblPeakCurves.get(), d.tblStepCurves.get()})
            table->SetIndex(QStringLiteral("SystemID"));
        const std::int32_t id = SystemID();
        if (PeakMode()) {
            baseCurve_ = curves::LoadedCurve(*d.tblContinuousCurves, id, 1);
            peakCurve_ = curves::LoadedCurve(*d.tblPeakCurves, id, 2);
        } else {
            // peakCurve_ is not reloaded here and may hold an earlier system, which is why
            // PlotCurve looks at it in peak mode only.
            baseCurve_ = curves::LoadedCurve(TypeToDisplay() == 2 ? *d.tblStepCurves : *d.tblContinuousCurves, id, 1);
        }
        for (int set = 3; set <= 6; ++set) {
            catalog::PerfCurve &curve = OtherCurve(set);
            // Emptied even when no system is picked: PlotCurve takes the largest count over all
            // four sets without looking at their ids, so an old curve left here would lengthen the
            // others.
            curve = catalog::PerfCurve();
            if (DatasetSystemID(set) != -1)
                curve = curves::LoadedCurve(PeakMode() ? *d.tblPeakCurves : *d.tblContinuousCurves,
                                            DatasetSystemID(set), set);
        }
    });
}

void frmPerfCurveExport::Redraw() { PlotCurve(); }

// Sends the loaded curves to the chart in the displayed units, titles the axes and draws the
// preview. It reads no table, so it can be repeated after each change of style or unit.
bool frmPerfCurveExport::PlotCurve()
{
    return errors::Guard(QStringLiteral("PlotCurve"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        const bool step = TypeToDisplay() == 2;
        chart.Call(QStringLiteral("DataReset"));
        chart.Let(QStringLiteral("NumSets"), std::int16_t(step ? 1 : 2));
        chart.Call(QStringLiteral("GraphClear"));
        // The chart has been cleared by now, so without a system it stays blank.
        if (SystemID() == -1)
            return;
        chart.Let(QStringLiteral("GridVisible"), chkShowGrid_->isChecked());
        const QString speedUnits = frame_->SpeedUnitText();
        const QString forceUnits = frame_->ForceUnitText();
        const QString s = speedUnits.trimmed();
        const QString f = forceUnits.trimmed();
        const QString q = object().LinearMode ? QStringLiteral("Thrust") : QStringLiteral("Torque");
        const bool speedX = frame_->SpeedX();
        if (speedX) {
            // The bottom axis carries its unit inside the title, as in Speed (rpm), while the left
            // axis has a separate property for it.
            chart.Let(QStringLiteral("BottomTitle"), QStringLiteral("Speed (") + s + QStringLiteral(")"));
            chart.Let(QStringLiteral("LeftTitle"), q);
            chart.Let(QStringLiteral("LeftUnits"), f);
        } else {
            chart.Let(QStringLiteral("BottomTitle"), q + QStringLiteral(" (") + f + QStringLiteral(")"));
            chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Speed"));
            chart.Let(QStringLiteral("LeftUnits"), s);
        }

        // Every curve is drawn over the largest count, the shorter ones ending on their last point. A
        // system without rows leaves its set empty (its legend is still listed).
        const auto plot = [&](catalog::PerfCurve &curve, int count) {
            // An empty curve has no last point to repeat, so it is left out before the padding.
            if (curve.Count() == 0)
                return;
            // With a longest curve of 32 points, one of 20 is sent as 32, its last 12 repeating
            // point 20.
            PadCurve(curve, count);
            SendCurve(curve, speedUnits, forceUnits, speedX, chart);
        };
        int count = baseCurve_.Count();
        if (step) {
            plot(baseCurve_, count);
        } else {
            // The largest count has to be known before the first curve is sent, so the lengths are
            // compared here and the drawing follows in a second pass.
            if (PeakMode())
                count = std::max(count, peakCurve_.Count());
            for (int set = 3; set <= 6; ++set)
                count = std::max(count, OtherCurve(set).Count());
            chart.Let(QStringLiteral("NumPoints"), std::int16_t(count));
            plot(baseCurve_, count);
            if (PeakMode())
                plot(peakCurve_, count);
            for (int set = 3; set <= 6; ++set) {
                if (DatasetSystemID(set) == -1)
                    continue;
                // Ends as the highest set picked: with systems in sets 3 and 5 the chart has 5
                // sets, and set 4 stays empty.
                chart.Let(QStringLiteral("NumSets"), std::int16_t(set));
                plot(OtherCurve(set), count);
            }
        }

        // Both second axes are switched off first, so one shown by an earlier drawing disappears
        // when its box is no longer ticked or the axes have changed places.
        chart.Let(QStringLiteral("RightAxisVisible"), false);
        chart.Let(QStringLiteral("TopAxisVisible"), false);
        if (object().AltTqUnitsVisible) {
            const QString a = Trimmed(cmbAltForceUnits_);
            // The factor is the value of one displayed unit in the alternate unit, as 1 inch makes
            // 25.4 mm; the second axis is labelled through it and the curves are sent only once.
            const float k = units::ValueConvert(1.0f, forceUnits, cmbAltForceUnits_->currentText());
            if (speedX) {
                chart.Let(QStringLiteral("RightAxisVisible"), true);
                chart.Let(QStringLiteral("RightAxisConversion"), k);
                chart.Let(QStringLiteral("RightTitle"), q);
                chart.Let(QStringLiteral("RightUnits"), QStringLiteral("(") + a + QStringLiteral(")"));
            } else {
                chart.Let(QStringLiteral("TopAxisVisible"), true);
                chart.Let(QStringLiteral("TopAxisConversion"), k);
                chart.Let(QStringLiteral("TopTitle"), q + QStringLiteral(" (") + a + QStringLiteral(")"));
            }
        }
        // Takes the side the force axis leaves free: top when speed runs along the bottom,
        // otherwise right. Both second axes can therefore show together.
        if (object().AltSpeedUnitsVisible) {
            const QString b = Trimmed(cmbAltSpeedUnits_);
            const float k = units::ValueConvert(1.0f, speedUnits, cmbAltSpeedUnits_->currentText());
            if (speedX) {
                chart.Let(QStringLiteral("TopAxisVisible"), true);
                chart.Let(QStringLiteral("TopAxisConversion"), k);
                chart.Let(QStringLiteral("TopTitle"), QStringLiteral("Speed (") + b + QStringLiteral(")"));
            } else {
                chart.Let(QStringLiteral("RightAxisVisible"), true);
                chart.Let(QStringLiteral("RightAxisConversion"), k);
                chart.Let(QStringLiteral("RightTitle"), QStringLiteral("Speed"));
                chart.Let(QStringLiteral("RightUnits"), QStringLiteral("(") + b + QStringLiteral(")"));
            }
        }
        chart.Let(QStringLiteral("ThisSet"), std::int16_t(1));
        // At least 2 points are set, even when the system has no rows and the count is 0.
        chart.Let(QStringLiteral("NumPoints"), std::int16_t(std::max(count, 2)));
        DrawAtWindowScale();
    });
}

// Keeps the member and the box in step. Typing into the box does not come back here;
// ExportSizeCollect reads it when an export starts, so the preview keeps its scale until then.
void frmPerfCurveExport::setExportWidth(int pixels)
{
    if (widthBusy_)
        return;
    widthBusy_ = true;
    exportWidth_ = pixels;
    txtExportWidth_->setText(format::Picture(double(pixels), QStringLiteral("#0")));
    widthBusy_ = false;
}

void frmPerfCurveExport::setExportHeight(int pixels)
{
    if (heightBusy_)
        return;
    heightBusy_ = true;
    exportHeight_ = pixels;
    txtExportHeight_->setText(format::Picture(double(pixels), QStringLiteral("#0")));
    heightBusy_ = false;
}

// Reads both size boxes and stores them only when both are accepted, so a refusal leaves the
// former size whole. The result stays false on a refusal or an error.
bool frmPerfCurveExport::ExportSizeCollect()
{
    bool accepted = false;
    errors::Guard(QStringLiteral("ExportSizeCollect"), [&] {
        // An empty box takes the chart's size on the screen; anything else must be a number of pixels
        // within the limit, or the export is refused with a message.
        const auto size = [](QLineEdit *box, int current, int *pixels) {
            const QString text = box->text().trimmed();
            if (text.isEmpty()) {
                *pixels = current;
                return true;
            }
            bool number = false;
            const double value = format::LocaleNumber(text, &number);
            // The limits are those that round into 1 to 10000: 0.5 becomes 1 and 10000.4 becomes
            // 10000, while 10000.5 would become 10001 and is refused. Written as a negated range,
            // the test refuses a value that is not a number as well.
            if (!number || !(value >= 0.5 && value < kMaxExportSide + 0.5))
                return false;
            *pixels = int(std::lround(value));
            return true;
        };
        QWidget *chart = frame_->Chart().Widget();
        int width = 0;
        int height = 0;
        // The width is tested first and the height only if the width passed, so there is one
        // message and the focus goes to the first box at fault.
        QLineEdit *refused = !size(txtExportWidth_, chart->width(), &width)      ? txtExportWidth_
                             : !size(txtExportHeight_, chart->height(), &height) ? txtExportHeight_
                                                                                 : nullptr;
        if (refused) {
            ui::MsgBox(texts::LoadLanguageString(3472).arg(kMaxExportSide), ui::Buttons::OK,
                       texts::LoadLanguageString(2579), ui::Icon::Exclamation);
            refused->setFocus();
            return;
        }
        // A box left empty now shows the chart size that was taken for it.
        setExportHeight(height);
        setExportWidth(width);
        accepted = true;
    });
    return accepted;
}

// Collects the size, enlarges the chart to it, draws, saves the picture and puts the preview back.
bool frmPerfCurveExport::CurveExport()
{
    // A file the disk or its folder refuses is told once the chart is back at its size in the window.
    const QString path = txtExportFilename_->text();
    // Stands outside the guarded body, whose locals, Restore among them, are gone before this
    // object is.
    const texts::RefusedWriteTold told(kExportNotWritten, {QDir::toNativeSeparators(curves::PictureFileName(path))});
    return errors::Guard(QStringLiteral("CurveExport"), [&] {
        if (!ExportSizeCollect())
            return;
        charts::ChartObject &chart = frame_->Chart();
        QWidget *widget = chart.Widget();
        // Taken before the chart is enlarged, as this is the size Restore returns to.
        const QSize onScreen = widget->size();
        // Typed sizes have passed the limits already; a size taken from the chart for an empty box
        // is tested only here.
        if (exportWidth_ <= 0 || exportHeight_ <= 0 || exportWidth_ > kMaxExportSide || exportHeight_ > kMaxExportSide)
            throw errors::AppError(
                380, QStringLiteral("Invalid property value: the export size must be from 1 to %1 pixels a side")
                         .arg(kMaxExportSide));
        // The program's own folder for curves is made on the first export into it.
        const QString curvesFolder = QDir(Program().AppFolder).filePath(QStringLiteral("Curves"));
        // Only the program's own folder is created. The comparison uses absolute paths without the
        // file name, and mkpath does nothing when the folder exists.
        if (QFileInfo(path).absolutePath() == QFileInfo(curvesFolder).absoluteFilePath())
            QDir().mkpath(curvesFolder);
        // The chart goes back to its size in the window however the export ends.
        struct Restore {
            frmPerfCurveExport *window;
            QWidget *widget;
            QSize size;
            ~Restore()
            {
                // An exception leaving a destructor would end the program, so a failure while
                // restoring must not get out. The size goes back first because DrawAtWindowScale
                // measures the widget.
                errors::BestEffort([&] {
                    widget->setFixedSize(size);
                    window->frame_->Chart().Call(QStringLiteral("GraphClear"));
                    window->DrawAtWindowScale();
                });
            }
        } restore{this, widget, onScreen};
        // Restore exists before this line, so a failure from here on still brings the preview
        // back. GraphDraw is called directly, as at full size the chart's own fonts and line
        // widths are the right ones.
        widget->setFixedSize(exportWidth_, exportHeight_);
        chart.Call(QStringLiteral("GraphClear"));
        chart.Call(QStringLiteral("GraphDraw"));
        // The saved name can differ from the one typed; the box then shows the file that was
        // really written.
        const QString written = curves::ChartPictureSave(chart, path);
        if (written != path)
            txtExportFilename_->setText(written);
    });
}

// The chart holds the fonts and line widths of the exported picture. In the window it is drawn at the
// window's share of the export size, so that the preview shows the picture the file will hold; the
// chart keeps the export's values afterwards (the font dialog and the export read them).
void frmPerfCurveExport::DrawAtWindowScale()
{
    charts::ChartObject &chart = frame_->Chart();
    const QSize shown = chart.Widget()->size();
    double scale = 1.0;
    // The smaller ratio decides. A preview of 650 by 450 for a picture of 2600 by 1800 gives 0.25,
    // so a title size of 56 is drawn at 14 and a line width of 16 at 4. The scale does not go
    // above 1.
    if (exportWidth_ > 0 && exportHeight_ > 0)
        scale = std::min({1.0, double(shown.width()) / exportWidth_, double(shown.height()) / exportHeight_});
    // At full size there is nothing to reduce, and a widget without width or height gives 0, by
    // which nothing can be scaled.
    if (scale <= 0.0 || scale >= 1.0) {
        chart.Call(QStringLiteral("GraphDraw"));
        return;
    }
    static const char *const kFontSizes[] = {"GraphTitleFontSize", "AxesTitleFontSize", "LegendFontSize",
                                             "HashFontSize"};
    static const char *const kLineWeights[] = {"GraphLineWeight", "GridWeight"};
    // Font sizes go in first and line weights after them; the loop below tells the two apart by
    // position.
    std::vector<std::pair<QString, charts::AutoValue>> kept;
    for (const char *name : kFontSizes)
        kept.emplace_back(QString::fromLatin1(name), chart.Get(QString::fromLatin1(name)));
    for (const char *name : kLineWeights)
        kept.emplace_back(QString::fromLatin1(name), chart.Get(QString::fromLatin1(name)));
    // Needed on both ways out: if reduced values stayed, the next drawing would reduce them again,
    // 56 to 14 and then to 3.5.
    const auto putBack = [&] {
        for (const auto &[name, value] : kept)
            chart.Let(name, value);
    };
    try {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const charts::AutoValue &value = kept[i].second;
            // Fonts are read as fractions and line weights as whole numbers. A value of 0 or less
            // is left alone, and a reduced one stops at 1: a line weight of 1 at scale 0.25 rounds
            // to 0 and is raised to 1.
            if (i < std::size(kFontSizes) && value.r > 0)
                chart.Let(kept[i].first, float(std::max(1.0, value.r * scale)));
            else if (i >= std::size(kFontSizes) && value.i > 0)
                chart.Let(kept[i].first, std::int32_t(std::max(1L, std::lround(value.i * scale))));
        }
        chart.Call(QStringLiteral("GraphDraw"));
    } catch (...) {
        // The export values go back before the error travels on to the caller's guard.
        putBack();
        throw;
    }
    putBack();
}

} // namespace curves
