/*
 * Builds and runs the controls around a speed-torque or speed-force chart, as a FrameSpec
 * describes them. The constructor makes the controls and then connects them; most events end in
 * Replot, which prepares the chart and calls the owner's draw hook. Object().loaded holds drawing
 * back while the unit lists and the axis choice are being filled, so UnitsAndAxisLoad comes before
 * the first useful Replot. The hidden check box chkFlipAxes_ keeps which quantity lies on the X
 * axis, and its toggling is what redraws after an axis change. Handlers run inside errors::Guard
 * under a procedure name made by Proc.
 */
#include "curves/windows/CurveFrame.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/win/WinServices.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/ExitButton.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/TextSelect.h"
#include "common/windows/Twips.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "curves/logic/CurveSettings.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace curves {
namespace {

// "...: the picture %1 was not saved, and the curves after it were not drawn. ..."
constexpr int kWalkPictureNotSaved = 3915;

// A picture box drawn as a button: it takes no keys, so Return on it does nothing.
QPushButton *PictureButton(QWidget *parent, const QString &name, int picture)
{
    auto *button = windows::NamedControl<QPushButton>(parent, name);
    button->setFlat(true);
    // In a dialog an auto-default button could be pressed by a Return typed in another control.
    button->setAutoDefault(false);
    windows::ReturnIgnoredSet(button);
    texts::PictureLoad(picture, button);
    return button;
}

QLabel *ResultLabel(QWidget *parent, const QString &name)
{
    // ShowResult reads Digits back from this tag, so a label made here shows its value with 4
    // digits.
    auto *label = windows::NamedControl<QLabel>(parent, name, {.tag = QStringLiteral("Format=0.0##;Digits=4;")});
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(70);
    return label;
}

// The chart's size in the design: 9135 by 4995 units of 1/1440 inch (also the report picture's size).
constexpr int kChartWidthTwips = 9135;
// At 96 dots an inch a pixel is 15 of these units, which makes the design 609 by 333 pixels.
constexpr int kChartHeightTwips = 4995;

} // namespace

// The spec for linear motion: force in place of torque. The numbers are those of the texts that
// Build puts into the controls' tags; fields not set here keep FrameSpec's own defaults.
FrameSpec SpeedForceFrameSpec()
{
    FrameSpec spec;
    spec.linear = true;
    spec.testSpeedText = 2181;
    spec.continuousText = 2182;
    spec.peakText = 2183;
    spec.speedUnitsText = 2184;
    spec.torqueUnitsText = 2185;
    spec.solveText = 2179;
    spec.graphText = 2180;
    spec.menuText = 2186;
    spec.saveBitmapText = 2187;
    spec.exitFocusAndEnter = false;
    return spec;
}

CurveFrame::CurveFrame(QWidget *window, const FrameSpec &spec) : QObject(window), window_(window), spec_(spec)
{
    // Build comes first, as Connect attaches to the controls it makes. The frame is a child of the
    // window and is deleted with it.
    Build(spec);
    Connect();
}

CurveFrame::~CurveFrame() = default;

// Controls the spec leaves out are not created, so code that uses an optional one has to test its
// pointer first, as Connect and TestSpeedUnitsShow do. The widgets are children of the window,
// which owns them.
void CurveFrame::Build(const FrameSpec &spec)
{
    chart_ = CreateCurveChart(window_);
    QWidget *chart = chart_.Widget();
    chart->setObjectName(QStringLiteral("cgLargeNTCurve"));
    chart->setFixedSize(twips::ToPixelsX(kChartWidthTwips), twips::ToPixelsY(kChartHeightTwips));

    picSpeedX_ = PictureButton(window_, QStringLiteral("picSpeedX"), 350);
    picSpeedY_ = PictureButton(window_, QStringLiteral("picSpeedY"), 353);
    picSaveGraph_ = PictureButton(window_, QStringLiteral("picSaveGraph"), 136);
    // Never shown by this code: the box stores the axis choice, and the two axis pictures set it
    // through SetSpeedX.
    chkFlipAxes_ = windows::NamedControl<QCheckBox>(window_, QStringLiteral("chkFlipAxes"),
                                                    {.tag = windows::RcTag(3030)});
    chkFlipAxes_->setText(QStringLiteral("Flip Axes"));
    chkFlipAxes_->hide();

    // A list name given in the spec wins; without one the name follows from linear or rotary
    // motion.
    const QString forceName = !spec.forceListName.isEmpty() ? spec.forceListName
                              : spec.linear                 ? QStringLiteral("cmbForceDisplayUnits")
                                                            : QStringLiteral("cmbTorqueDisplayUnits");
    cmbSpeedDisplayUnits_ = windows::NamedControl<QComboBox>(
        window_, QStringLiteral("cmbSpeedDisplayUnits"),
        {.tag = spec.linear ? QStringLiteral("UnitType=Linear Speed;") : QStringLiteral("UnitType=Rotary Speed;")});
    cmbForceDisplayUnits_ = windows::NamedControl<QComboBox>(
        window_, forceName,
        {.tag = spec.linear ? QStringLiteral("UnitType=Force;") : QStringLiteral("UnitType=Torque;")});
    auto *speedUnitsLabel = windows::NamedControl<QLabel>(
        window_, QStringLiteral("Label2(0)"),
        {.tag = spec.speedUnitsText ? windows::RcTag(spec.speedUnitsText) : QString()});
    auto *forceUnitsLabel = windows::NamedControl<QLabel>(
        window_, QStringLiteral("Label2(1)"),
        {.tag = spec.torqueUnitsText ? windows::RcTag(spec.torqueUnitsText) : QString()});

    // Only the layout below needs these labels, so they stay local; peakLabel remains null when
    // the spec asks for no peak result.
    QLabel *testSpeedLabel = nullptr, *continuousLabel = nullptr, *peakLabel = nullptr;
    const QString quantity = spec.linear ? QStringLiteral("Force") : QStringLiteral("Torque");
    if (spec.testSpeed) {
        testSpeedLabel = windows::NamedControl<QLabel>(window_, QStringLiteral("Label3(0)"),
                                                       {.tag = windows::RcTag(spec.testSpeedText)});
        txtTestSpeed_ = windows::NamedControl<QLineEdit>(window_, QStringLiteral("txtTestSpeed"),
                                                         {.tag = QStringLiteral("Default=0.0;Digits=3;")});
        txtTestSpeed_->setMaximumWidth(90);
        lblTestSpeedUnits_ = windows::NamedControl<QLabel>(window_, QStringLiteral("lblTestSpeedUnits"));
        continuousLabel = windows::NamedControl<QLabel>(window_, QStringLiteral("Label3(1)"),
                                                        {.tag = windows::RcTag(spec.continuousText)});
        // For a linear spec the name becomes lblContinuousForceResult, for a rotary one
        // lblContinuousTorqueResult.
        continuousResult_ = ResultLabel(window_, QStringLiteral("lblContinuous%1Result").arg(quantity));
        continuousResultUnits_ = windows::NamedControl<QLabel>(
            window_, QStringLiteral("lblContinuous%1ResultUnits").arg(quantity));
        // Nested in the test speed's block: a spec with peakResult but no testSpeed gets no peak
        // row.
        if (spec.peakResult) {
            peakLabel = windows::NamedControl<QLabel>(window_, QStringLiteral("Label3(2)"),
                                                      {.tag = windows::RcTag(spec.peakText)});
            peakResult_ = ResultLabel(window_, QStringLiteral("lblPeak%1Result").arg(quantity));
            peakResultUnits_ = windows::NamedControl<QLabel>(window_,
                                                             QStringLiteral("lblPeak%1ResultUnits").arg(quantity));
        }
        cmdSolve_ = windows::NamedControl<QPushButton>(window_, QStringLiteral("cmdSolve"),
                                                       {.tag = windows::RcTag(spec.solveText)});
        cmdSolve_->setAutoDefault(false);
    }
    cmdGraph_ = windows::NamedControl<QPushButton>(window_, QStringLiteral("cmdGraph"),
                                                   {.tag = windows::RcTag(spec.graphText)});
    // A hidden button takes no room in the layout; the window that wants it shows it.
    cmdGraph_->hide();
    if (spec.graphAllCurves) {
        cmdGraphAllCurves_ = windows::NamedControl<QPushButton>(window_, QStringLiteral("cmdGraphAllCurves"));
        cmdGraphAllCurves_->setText(QStringLiteral("Graph All Curves"));
        cmdGraphAllCurves_->hide();
    }
    cmdPrint_ = windows::NamedControl<QPushButton>(
        window_, QStringLiteral("cmdPrint"), {.tag = spec.printText ? windows::RcTag(spec.printText) : QString()});
    cmdPrint_->setText(QStringLiteral("Print Performance Curve"));
    cmdPrint_->setAutoDefault(false);
    cmdPrint_->hide();
    cmdExit_ = PictureButton(window_, QStringLiteral("cmdExit"), 186);
    cmdExit_->setFocusPolicy(spec.exitFocusAndEnter ? Qt::StrongFocus : Qt::NoFocus);
    // PictureButton has already made the button ignore Return; a spec with exitFocusAndEnter takes
    // that back here.
    windows::ReturnIgnoredSet(cmdExit_, !spec.exitFocusAndEnter);

    mnuGraph_ = new QMenu(window_);
    mnuGraph_->setObjectName(QStringLiteral("mnuGraph"));
    SetTag(mnuGraph_, windows::RcTag(spec.menuText));
    // Created without text; the tag set below carries the number of its caption.
    QAction *save = mnuGraph_->addAction(QString());
    save->setObjectName(QStringLiteral("mnuSaveAsBitmap"));
    SetTag(save, windows::RcTag(spec.saveBitmapText));
    connect(save, &QAction::triggered, this,
            [this] { errors::Guard(Proc("mnuSaveAsBitmap_Click"), [this] { SaveAsBitmap(); }); });
    if (spec.metafileText) {
        QAction *metafile = mnuGraph_->addAction(QString());
        metafile->setObjectName(QStringLiteral("mnuSaveAsMetafile"));
        SetTag(metafile, windows::RcTag(spec.metafileText));
        metafile->setVisible(false);
    }

    // Layout: the chart above; below it the axis and menu pictures, the unit lists, the test speed with
    // its results, and the buttons.
    auto *pictures = new QGridLayout;
    pictures->addWidget(picSpeedX_, 0, 0);
    pictures->addWidget(picSpeedY_, 0, 1);
    pictures->addWidget(picSaveGraph_, 1, 0, 1, 2, Qt::AlignLeft);
    pictures->setRowStretch(2, 1);

    unitsGrid_ = new QGridLayout;
    unitsGrid_->addWidget(speedUnitsLabel, 0, 0);
    unitsGrid_->addWidget(cmbSpeedDisplayUnits_, 0, 1);
    unitsGrid_->addWidget(forceUnitsLabel, 1, 0);
    unitsGrid_->addWidget(cmbForceDisplayUnits_, 1, 1);
    // The empty row 4 takes the spare height, which keeps the lists together at the top and leaves
    // rows 2 and 3 free.
    unitsGrid_->setRowStretch(4, 1);

    resultsGrid_ = new QGridLayout;
    if (spec.testSpeed) {
        resultsGrid_->addWidget(testSpeedLabel, 0, 0, Qt::AlignRight);
        resultsGrid_->addWidget(txtTestSpeed_, 0, 1);
        resultsGrid_->addWidget(lblTestSpeedUnits_, 0, 2);
        resultsGrid_->addWidget(continuousLabel, 1, 0, Qt::AlignRight);
        resultsGrid_->addWidget(continuousResult_, 1, 1);
        resultsGrid_->addWidget(continuousResultUnits_, 1, 2);
        if (peakLabel) {
            resultsGrid_->addWidget(peakLabel, 2, 0, Qt::AlignRight);
            resultsGrid_->addWidget(peakResult_, 2, 1);
            resultsGrid_->addWidget(peakResultUnits_, 2, 2);
        }
        // Unit texts differ in length and start empty; the minimum keeps short ones from narrowing
        // the column.
        resultsGrid_->setColumnMinimumWidth(2, 60);
    }
    resultsGrid_->setRowStretch(4, 1);

    auto *buttons = new QVBoxLayout;
    // The column, the bottom row and the main layout are kept in members because ScreenRoomFit
    // rearranges them later.
    buttonColumn_ = buttons;
    if (cmdSolve_)
        buttons->addWidget(cmdSolve_);
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdGraph_);
    if (cmdGraphAllCurves_)
        buttons->addWidget(cmdGraphAllCurves_);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit_, 0, Qt::AlignRight);

    auto *bottom = new QHBoxLayout;
    bottomRow_ = bottom;
    bottom->addLayout(pictures);
    bottom->addSpacing(12);
    bottom->addLayout(unitsGrid_);
    bottom->addSpacing(12);
    bottom->addLayout(resultsGrid_);
    bottom->addStretch(1);
    bottom->addLayout(buttons);

    chartRow_ = new QHBoxLayout;
    chartRow_->addWidget(chart, 0, Qt::AlignTop);
    auto *main = new QVBoxLayout(window_);
    mainLayout_ = main;
    main->addLayout(chartRow_);
    main->addLayout(bottom);
    main->addWidget(chkFlipAxes_);
    // The window follows the layout's size hint and cannot be resized by hand, so a smaller chart
    // in ScreenRoomFit also makes the window smaller.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void CurveFrame::Connect()
{
    // Button value 2 opens the same menu as a click on picSaveGraph_; other buttons do nothing
    // here.
    chart_.OnMouseUp([this](std::int16_t &button, std::int16_t &, float &, float &) {
        if (button == 2)
            errors::Guard(Proc("cgLargeNTCurve_MouseUp"), [this] { GraphMenu(); });
    });
    connect(picSpeedX_, &QPushButton::clicked, this, [this] {
        errors::Guard(Proc("picSpeedX_Click"), [this] {
            // A real change redraws through the check box's toggled signal, so Replot is called
            // directly only when the axis stays as it is. Calling it in both cases would draw
            // twice.
            if (!SpeedX())
                SetSpeedX(true);
            else if (spec_.axisClickAlwaysRedraws)
                Replot();
        });
    });
    connect(picSpeedY_, &QPushButton::clicked, this, [this] {
        errors::Guard(Proc("picSpeedY_Click"), [this] {
            if (SpeedX())
                SetSpeedX(false);
            else if (spec_.axisClickAlwaysRedraws)
                Replot();
        });
    });
    connect(picSaveGraph_, &QPushButton::pressed, this, [this] { texts::PictureLoad(137, picSaveGraph_); });
    connect(picSaveGraph_, &QPushButton::released, this, [this] { texts::PictureLoad(136, picSaveGraph_); });
    connect(picSaveGraph_, &QPushButton::clicked, this,
            [this] { errors::Guard(Proc("picSaveGraph_Click"), [this] { GraphMenu(); }); });
    connect(chkFlipAxes_, &QCheckBox::toggled, this,
            [this] { errors::Guard(Proc("chkFlipAxes_Click"), [this] { Replot(); }); });
    // The signal also comes when code fills or selects in the list; Replot then stops at the
    // loaded flag before drawing, while the unit beside the test speed is still updated.
    connect(cmbSpeedDisplayUnits_, &QComboBox::currentIndexChanged, this, [this] {
        errors::Guard(Proc("cmbSpeedDisplayUnits_Click"), [this] {
            Replot();
            TestSpeedUnitsShow();
        });
    });
    connect(cmbForceDisplayUnits_, &QComboBox::currentIndexChanged, this, [this] {
        errors::Guard(Proc(spec_.linear ? "cmbForceDisplayUnits_Click" : "cmbTorqueDisplayUnits_Click"),
                      [this] { Replot(); });
    });
    connect(cmdGraph_, &QPushButton::clicked, this,
            [this] { errors::Guard(Proc("cmdGraph_Click"), [this] { Replot(); }); });
    if (cmdSolve_)
        connect(cmdSolve_, &QPushButton::clicked, this, [this] {
            errors::Guard(Proc("cmdSolve_Click"), [this] {
                // The hook is looked up at the click, so the owner may set it after the frame is
                // constructed; without one the button does nothing.
                if (solve)
                    solve();
            });
        });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] {
        errors::Guard(Proc("cmdPrint_Click"), [this] {
            if (print)
                print();
        });
    });
    if (cmdGraphAllCurves_)
        connect(cmdGraphAllCurves_, &QPushButton::clicked, this,
                [this] { errors::Guard(Proc("cmdGraphAllCurves_Click"), [this] { GraphAllCurves(); }); });
    connect(cmdExit_, &QPushButton::pressed, this, [this] { windows::ExitButtonDown(window_); });
    connect(cmdExit_, &QPushButton::released, this, [this] { windows::ExitButtonUp(window_); });
    connect(cmdExit_, &QPushButton::clicked, this,
            [this] { errors::Guard(Proc("cmdExit_Click"), [this] { Exit(); }); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    // Escape goes through click(), so it takes the same guarded way out as the mouse, pressed and
    // released pictures included.
    connect(escape, &QShortcut::activated, cmdExit_, &QPushButton::click);
    if (txtTestSpeed_)
        txtTestSpeed_->installEventFilter(this);
    if (spec_.exitFocusAndEnter)
        cmdExit_->installEventFilter(this);
    // The window is watched for its first Show, when ScreenRoomFit runs.
    window_->installEventFilter(this);
}

QString CurveFrame::Proc(const char *handler) const { return errors::ProcIn(QString::fromLatin1(handler), window_); }

// Fits the window to the screen in two steps: first the buttons move out of the bottom row when
// the window is too wide or too high, then the chart gives up what is still missing, down to half
// its design size in each direction.
void CurveFrame::ScreenRoomFit()
{
    // Set before the work, since the chart's present size is taken as its design size below; a
    // second run would start from an already reduced one.
    roomFitted_ = true;
    const QSize room = windows::ScreenRoom(window_);
    const QMargins margins = mainLayout_->contentsMargins();
    // Brings the layout up to date, so that the size hints below count the controls as they are
    // now.
    mainLayout_->activate();
    const bool rowTooWide = bottomRow_->sizeHint().width() > room.width() - margins.left() - margins.right();
    // The index test leaves the buttons alone when they are no longer in the bottom row.
    if ((rowTooWide || mainLayout_->totalSizeHint().height() > room.height()) &&
        bottomRow_->indexOf(buttonColumn_) >= 0) {
        // The buttons become the window's last row, which stays in sight where the rest must scroll.
        bottomRow_->removeItem(buttonColumn_);
        // The column had to leave its old row first, as a layout can have only one parent.
        buttonColumn_->setDirection(QBoxLayout::LeftToRight);
        mainLayout_->addLayout(buttonColumn_);
    }
    mainLayout_->invalidate();
    QWidget *chart = chart_.Widget();
    const QSize design = chart->size();
    // Measured with the chart still at design size, so what exceeds the room is what the chart has
    // to lose.
    const QSize wanted = mainLayout_->totalSizeHint();
    // A window that still scrolls up and down has a scroll bar beside its controls.
    const int scrollBar = wanted.height() > room.height() ? window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                                          : 0;
    // With a design width of 609, a wanted width of 700, room for 650 and no scroll bar, the chart
    // loses 50 and becomes 559 wide; it would stop at 304.
    const int width = qMax(design.width() / 2, design.width() - qMax(0, wanted.width() + scrollBar - room.width()));
    chart->setFixedSize(width, qMax(design.height() / 2, design.height() - qMax(0, wanted.height() - room.height())));
    chartRow_->invalidate();
    mainLayout_->invalidate();
    // If the total height did not change, something beside the chart sets it, and a lower chart
    // would gain nothing.
    if (mainLayout_->totalSizeHint().height() == wanted.height()) // the chart is not what makes the window tall
        chart->setFixedHeight(design.height());
}

bool CurveFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first Show fits the window; later ones keep the sizes found then.
    if (watched == window_) {
        if (event->type() == QEvent::Show && !roomFitted_)
            ScreenRoomFit();
    } else if (watched == txtTestSpeed_) {
        // Entering the box selects its text for overtyping. Leaving it tidies the number only when
        // MayActOnFocusOut agrees to this loss of focus.
        if (event->type() == QEvent::FocusIn)
            windows::TextSelectAll(txtTestSpeed_);
        else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(txtTestSpeed_, event))
            errors::Guard(Proc("txtTestSpeed_LostFocus"), [this] { TestSpeedLeft(); });
    } else if (watched == cmdExit_) {
        if (event->type() == QEvent::FocusIn)
            texts::PictureLoad(241, cmdExit_);
        else if (event->type() == QEvent::FocusOut)
            windows::ExitButtonUp(window_);
    }
    // The base class returns false, so the watched control still receives each event handled
    // above.
    return QObject::eventFilter(watched, event);
}

QString CurveFrame::SpeedUnitText() const { return cmbSpeedDisplayUnits_->currentText(); }

QString CurveFrame::ForceUnitText() const { return cmbForceDisplayUnits_->currentText(); }

bool CurveFrame::SpeedX() const { return chkFlipAxes_->isChecked(); }

// Changes both axis pictures to match, then the check box. Setting the value it already has emits
// no toggled signal, so the pictures are refreshed without a redraw.
void CurveFrame::SetSpeedX(bool speedOnX)
{
    texts::PictureLoad(speedOnX ? 351 : 350, picSpeedX_);
    texts::PictureLoad(speedOnX ? 352 : 353, picSpeedY_);
    chkFlipAxes_->setChecked(speedOnX); // a change re-plots
}

void CurveFrame::UnitListsLoad()
{
    // Cleared first, because filling the lists and applying the defaults can emit index changes
    // that would otherwise draw with half-loaded units. It stays false on return: a caller using
    // this method alone must set it again.
    Object().loaded = false;
    units::UnitsCombosFill(window_);
    units::DefaultUnitsApply(window_);
}

void CurveFrame::SpeedXFromSetting() { SetSpeedX(SpeedOnXSetting()); }

// The flag goes up last, so neither the lists nor the axis setting starts a drawing. Nothing is
// drawn here either; that takes a later Replot.
void CurveFrame::UnitsAndAxisLoad()
{
    UnitListsLoad();
    SpeedXFromSetting();
    Object().loaded = true;
}

void CurveFrame::TestSpeedUnitsShow()
{
    // The label exists only in a frame with a test speed.
    if (lblTestSpeedUnits_)
        lblTestSpeedUnits_->setText(SpeedUnitText());
}

// Needs a frame built with testSpeed. Blank text is replaced in the box itself by the tag's
// default, so the user sees the value that is used.
float CurveFrame::TestSpeed()
{
    if (txtTestSpeed_->text().trimmed().isEmpty())
        txtTestSpeed_->setText(format::DecimalPointLocalize(tags::TagValue(txtTestSpeed_, QStringLiteral("Default"))));
    return format::SingleFromText(txtTestSpeed_->text());
}

// Text that is no number, blank included, becomes the tag's default; after that the box is
// rewritten with the tag's number of digits, 3 as Build sets it. It neither solves nor redraws.
void CurveFrame::TestSpeedLeft()
{
    bool number = false;
    format::LocaleNumber(txtTestSpeed_->text(), &number);
    if (!number)
        txtTestSpeed_->setText(format::DecimalPointLocalize(tags::TagValue(txtTestSpeed_, QStringLiteral("Default"))));
    const auto digits = static_cast<std::int16_t>(tags::TagValue(txtTestSpeed_, QStringLiteral("Digits")).toInt());
    txtTestSpeed_->setText(format::SigDigsFormat(format::SingleFromText(txtTestSpeed_->text()), digits));
}

// The label's tag must hold Digits, as those made by ResultLabel do.
void CurveFrame::ShowResult(QLabel *label, float value)
{
    const auto digits = static_cast<std::int16_t>(tags::TagValue(label, QStringLiteral("Digits")).toInt());
    label->setText(format::SigDigsFormat(value, digits));
}

// The order matters: the reset comes before titleSettings, so that what the hook sets on the chart
// is not wiped, and both run even while loaded is false. Only the draw hook waits for the flag.
// Either hook may be unset.
void CurveFrame::Replot()
{
    if (spec_.resetBeforeDraw) {
        chart_.Call(QStringLiteral("DataReset"));
        chart_.Call(QStringLiteral("GraphClear"));
        chart_.Let(QStringLiteral("GridVisible"), true);
        chart_.Let(QStringLiteral("GridColor"), Colors::GrayText);
    }
    if (titleSettings)
        titleSettings();
    if (!Object().loaded)
        return;
    if (draw)
        draw();
}

void CurveFrame::GraphMenu() { binding::PopupMenu(mnuGraph_); }

void CurveFrame::SaveAsBitmap()
{
    // An empty name means the user cancelled or the save failed, and then the chart is left as it
    // is.
    if (ChartBitmapSaveAsked(chart_, spec_.saveBitmapText, Proc("mnuSaveAsBitmap_Click")).isEmpty())
        return;
    if (spec_.redrawAfterSave)
        chart_.Call(QStringLiteral("GraphDraw"));
}

// Draws the curve of each suitable system in turn and saves it as a bitmap in the program's
// folder. Systems are passed over by name, by missing type or by motor type; the first picture
// that cannot be saved ends the walk.
void CurveFrame::GraphAllCurves()
{
    auto &d = Databases();
    dao::Recordset &systems = *d.tblSystems;
    dao::Recordset &types = *d.tblSystemTypes;
    // Seek searches the current index, so it is chosen before the loop.
    types.SetIndex(QStringLiteral("SystemTypeID"));
    // MoveFirst needs a record to go to.
    if (systems.RecordCount() == 0)
        return;
    for (systems.MoveFirst(); !systems.Eof(); systems.MoveNext()) {
        const QString name = dao::ValueOr(systems.Get(QStringLiteral("SystemName")), QString()).toString();
        const std::int32_t typeId = dao::ToLong(dao::ValueOr(systems.Get(QStringLiteral("SystemTypeID")), -1));
        // The comparison is case-sensitive: "Custom 2" is passed over, "custom 2" is not.
        if (name.contains(QStringLiteral("Custom"), Qt::CaseSensitive))
            continue;
        // A system without a type looks for -1 and is passed over when no type has that number.
        types.Seek(QStringLiteral("="), {typeId});
        if (types.NoMatch())
            continue;
        const QString motorType = dao::ValueOr(types.Get(QStringLiteral("MotorType")), QString()).toString();
        // Without this hook every motor type is drawn.
        if (drawsMotorType && !drawsMotorType(motorType))
            continue;
        const std::int32_t systemId = dao::ToLong(systems.Get(QStringLiteral("SystemID")));
        // Set before beforeWalkDraw and Replot, so that the hooks find the system to draw. It is
        // not put back: after the walk the last system drawn stays selected.
        settings_.SystemID = systemId;
        if (beforeWalkDraw)
            beforeWalkDraw();
        Replot();
        // System 17 gives "17.bmp". The folder and the name are joined as they stand, so AppFolder
        // has to end with a separator; an earlier picture of the same system is replaced.
        const QString picture = Program().AppFolder + QString::number(systemId) + QStringLiteral(".bmp");
        // The failure has already been told or reported by the call, so the walk just ends.
        if (ChartPictureSaveTold(chart_, picture, kWalkPictureNotSaved, Proc("cmdGraphAllCurves_Click")).isEmpty())
            return;
        // A long walk keeps the windows answering; it stops when its window has been closed meanwhile.
        const QPointer<QWidget> window(window_);
        win::DoEvents();
        // The guard is a local variable because the frame is the window's child and is deleted
        // with it; no member may be touched before this test.
        if (!window)
            return;
    }
}

// Hides the window at once and lowers the flag, so that events still arriving draw nothing.
// Closing comes last, as it may delete the window and this frame with it.
void CurveFrame::Exit()
{
    window_->hide();
    Object().loaded = false;
    Object().logShowPeakPoints = false;
    window_->close();
}

// Saves the axis choice that SpeedXFromSetting reads next time. Later calls do nothing, and the
// check box must still exist at the first one.
void CurveFrame::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    SaveSpeedOnXSetting(SpeedX());
}

} // namespace curves
