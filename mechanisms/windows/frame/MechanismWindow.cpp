/*
 * Builds and loads the window in which one mechanism is edited. The constructor lays out the
 * header, the picture with its part buttons and tool bar, and the bottom row; Load then creates
 * the part windows, links them, fills them from the mechanism's row and sets the part states. A
 * state is kept as a dynamic property of the window, so setting one comes back through event(),
 * which updates the button of that part. reducersPresent_ decides which picture and part buttons
 * show, and each change of what is shown must end in PictureLayout, which places the tool bar,
 * then the captions, then sizes the picture area. Stored data is read through a shared recordset,
 * so a method calls MechanismSeek with mechId_ before it reads the row.
 */
#include "mechanisms/windows/frame/MechanismWindow.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/StateButtons.h"
#include "common/windows/ToolTipSwitch.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/progress/frmPleaseWait.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "catalog_lookups/windows/ProjectHeader.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/windows/frame/CaptionPlaces.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/parts/PartForms.h"

#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace mechanisms {

namespace {

constexpr int kHeaderPicture = 184;

// One constant for each tool bar button. BuildToolBar passes the fields on to
// PictureButton::ToolBarButton in this order, so the order of the numbers in the constants below
// matters.
struct ToolBarDesign {
    const char *name;
    int normal, pressed, focused, tooltip;
};
constexpr ToolBarDesign kProfileButton{"cmdduviriprofile", 191, 192, 207, 2708};
constexpr ToolBarDesign kSearchButton{"cmdSearch", 193, 194, 210, 2697};
constexpr ToolBarDesign kResultsButton{"cmdResults", 199, 200, 209, 2709};
constexpr ToolBarDesign kPrintButton{"cmdPrint", 203, 204, 211, 2704};
constexpr ToolBarDesign kDetailsButton{"cmdSelectedDetails", 201, 202, 208, 3054};

// The sizes of a caption: on one line, and on two when it holds a blank to break at (the halves as even as the
// words allow).
std::vector<QSize> CaptionShapes(QLabel &caption)
{
    // Wrapping may still be on from an earlier placing. It has to be off here, or adjustSize would
    // not give the one-line size that must stand first in the list.
    caption.setWordWrap(false);
    caption.adjustSize();
    std::vector<QSize> shapes{caption.size()};
    const QString text = caption.text();
    qsizetype breakAt = -1;
    // Takes the blank nearest the middle. In "Left end support" (16 characters) the blanks are at
    // 4 and 8: |16 - 8| = 8 and |16 - 16| = 0, so the text breaks at 8. On a tie the earlier blank
    // stays, as the comparison is strict.
    for (qsizetype i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1))
        if (breakAt < 0 || std::abs(text.size() - 2 * i) < std::abs(text.size() - 2 * breakAt))
            breakAt = i;
    // A text without a blank, or an empty one, has just the one-line shape.
    if (breakAt < 0)
        return shapes;
    const QFontMetrics metrics = caption.fontMetrics();
    const QMargins margins = caption.contentsMargins();
    // The wider half sets the width, with the blank at the break left out of both halves. The
    // label's own margins come on top, and one spare pixel.
    const int width = std::max(metrics.horizontalAdvance(text.left(breakAt)),
                               metrics.horizontalAdvance(text.mid(breakAt + 1))) +
                      margins.left() + margins.right() + 2 * caption.margin() + 1;
    caption.setWordWrap(true);
    shapes.emplace_back(width, caption.heightForWidth(width));
    // The label is left unwrapped whichever shape is used later; LabelsPlace turns wrapping on
    // again when it picks the two-line shape.
    caption.setWordWrap(false);
    return shapes;
}

} // namespace

// Keeps its own copy of the kind, so the caller's spec need not outlive the window. The controls
// must exist before Load, which sets pictures, texts and visibility on them.
MechanismWindow::MechanismWindow(const mechanisms::MechanismWindowSpec &kind, MechanismOpening opening, QWidget *parent)
    : QWidget(parent, Qt::Window), kind_(kind), mechId_(opening.mechId), projectId_(opening.projectId)
{
    setObjectName(kind_.windowName);
    SetTag(this, QStringLiteral("RC=%1;").arg(kind_.captionRc));
    BuildControls();
    Load();
}

MechanismWindow::~MechanismWindow() = default;

void MechanismWindow::BuildControls()
{
    auto *outer = new QVBoxLayout(this);
    // The window keeps the size its layout asks for and cannot be resized by hand. It therefore
    // grows when PictureLayout or HeaderFit raises a minimum size.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    outer->addWidget(BuildHeader());
    // Without a page member page_ stays null, and PartWindowLoad then embeds no part window. With
    // one, the picture and an empty holder stand side by side, and the holder is filled when that
    // part window is created.
    if (kind_.pageMember.isEmpty()) {
        outer->addWidget(BuildPicture());
    } else {
        auto *middle = new QHBoxLayout;
        middle->addWidget(BuildPicture(), 0, Qt::AlignTop);
        page_ = new QWidget(this);
        auto *pageLayout = new QVBoxLayout(page_);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        middle->addWidget(page_, 0, Qt::AlignTop);
        outer->addLayout(middle);
    }

    auto *bottom = new QHBoxLayout;
    // A picture number of 0 means the kind has no variant with reducers. cmdAddReducers_ then
    // stays null, which ReducersShow tests before it touches the button.
    if (kind_.pictureWithReducers) {
        cmdAddReducers_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdAddReducers"));
        cmdAddReducers_->setAutoDefault(false);
        SetTag(cmdAddReducers_, QStringLiteral("RC=%1;").arg(kind_.addReducersRc));
        bottom->addWidget(cmdAddReducers_);
        connect(cmdAddReducers_, &QPushButton::clicked, this, [this] { cmdAddReducers_Click(); });
    }
    bottom->addStretch(1);
    cmdSave_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdSave_->setAutoDefault(false);
    SetTag(cmdSave_, QStringLiteral("RC=%1;").arg(kind_.saveRc));
    bottom->addWidget(cmdSave_);
    cmdExit_ = PictureButton::ToolBarButton(this, QStringLiteral("cmdExit"), 186, 185, 241, 0);
    bottom->addWidget(cmdExit_);
    outer->addLayout(bottom);

    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit_, &QAbstractButton::clicked, this, [this] { cmdExit_Click(); });

    // Created here but switched by Activated, so that it follows the activation of the window.
    tmrToolTips_ = windows::ToolTipWatchCreate(this);
}

QWidget *MechanismWindow::BuildHeader()
{
    auto *header = windows::NamedControl<QLabel>(this, QStringLiteral("imgProjectHeader"));
    texts::PictureLoad(kHeaderPicture, header);
    header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As wide as the mechanism picture, at least as high as the header picture.
    header->setScaledContents(true);
    // Reads the pixmap, so the picture must be loaded into the label before this line.
    header->setMinimumHeight(header->pixmap().height());
    // Ignored across, so the width of the header picture does not widen the window. HeaderFit sets
    // the least width from the text lines instead.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    auto *lines = new QVBoxLayout(header);
    lines->setContentsMargins(28, 6, 8, 6);
    lines->setSpacing(0);
    const char *names[] = {"lblProjectName", "lblMechName", "lblSelectedSystem"};
    // The names and headerRc run in parallel: the line at index i takes its text number from
    // headerRc[i], so both must keep the same order.
    for (int i = 0; i < 3; ++i) {
        auto *line = windows::NamedControl<QLabel>(header, QLatin1String(names[i]),
                                                   {.tag = windows::RcTag(kind_.headerRc[i])});
        lines->addWidget(line, 0, Qt::AlignLeft);
    }
    lines->addStretch(1);
    return header;
}

QWidget *MechanismWindow::BuildPicture()
{
    // Set before BuildToolBar runs, as the tool bar buttons become children of this label.
    // LabelsPlace and PictureLayout look for direct children of it.
    picLeadScrew_ = windows::NamedControl<QLabel>(this, QStringLiteral("picLeadScrew"));
    picLeadScrew_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BuildToolBar();
    // Each part gets a button, filed in partButtons_ by name, and a caption. The captions all
    // share the name "lblButton" and are told apart by labelIndex alone, so an index must be
    // unique within a kind.
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
        PictureButton *button = PictureButton::PartButton(picLeadScrew_, spec.button, kind_.pressedLook);
        button->setGeometry(QRect(spec.place, QSize(25, 25)));
        partButtons_[spec.button] = button;
        windows::NamedControl<QLabel>(picLeadScrew_, QStringLiteral("lblButton"),
                                      {.index = spec.labelIndex, .tag = windows::RcTag(spec.labelRc)});
        const QString name = spec.button;
        connect(button, &QAbstractButton::clicked, this, [this, name] { PartButtonClick(name); });
    }
    return picLeadScrew_;
}

void MechanismWindow::LabelsPlace()
{
    // Each shown caption beside its button, where its text covers no drawing of the picture and no control: the
    // buttons, the tool bar and the captions placed before it. Those whose design place is free take it first.
    const std::shared_ptr<const DrawnPixels> counted = DrawnPixelsOf(picLeadScrew_->pixmap());
    // The shared pointer above is held to the end of the method so that this reference stays
    // valid.
    const DrawnPixels &drawn = *counted;
    // Starts with the shown buttons, all in the picture's coordinates. Captions are left out,
    // since their present places are about to be given up; each joins the list when it is placed.
    std::vector<QRect> taken;
    for (const QWidget *child : picLeadScrew_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && child->objectName() != QLatin1String("lblButton"))
            taken.push_back(child->geometry());
    std::vector<std::pair<QLabel *, CaptionRequest>> captions;
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
        auto *label = qobject_cast<QLabel *>(
            binding::FindControl(picLeadScrew_, QStringLiteral("lblButton"), QString::number(spec.labelIndex)));
        const PictureButton *button = Button(spec.button);
        if (label && !label->isHidden() && button)
            captions.emplace_back(label, CaptionRequest{button->geometry(), CaptionShapes(*label), spec.labelLeft});
    }
    // The first shape is the one-line size. A place of any other size is the two-line shape, so
    // wrapping goes on: with shapes 120x16 and 70x32, a place of 70x32 wraps. Each placed caption
    // is added to the taken places, so later ones keep clear of it.
    const auto place = [&taken](QLabel *label, const CaptionRequest &request, const QRect &at) {
        label->setWordWrap(at.size() != request.shapes.front());
        label->setGeometry(at);
        taken.push_back(at);
    };
    std::vector<std::pair<QLabel *, CaptionRequest>> moved;
    for (const auto &[label, request] : captions) {
        if (const std::optional<QRect> at = DesignPlace(drawn, request, taken))
            place(label, request, *at);
        else
            moved.emplace_back(label, request);
    }
    // Runs after the whole first pass, so a caption that had to move cannot take the design place
    // of another.
    for (const auto &[label, request] : moved)
        place(label, request, CaptionPlace(drawn, request, taken));
}

// The order of creation is the order on screen from left to right, as ToolBarPlace fills the
// corner starting from the last button.
void MechanismWindow::BuildToolBar()
{
    // The tool bar stands in the top right corner of the mechanism picture, which the drawings leave free.
    auto toolBarButton = [&](const ToolBarDesign &d) {
        PictureButton *button = PictureButton::ToolBarButton(picLeadScrew_, QLatin1String(d.name), d.normal, d.pressed,
                                                             d.focused, d.tooltip);
        button->setTakesEnter(kind_.toolBarTakesEnter);
        toolBar_.push_back(button);
        return button;
    };
    PictureButton *profile = toolBarButton(kProfileButton);
    PictureButton *search = toolBarButton(kSearchButton);
    if (!kind_.resultsWindow.isEmpty())
        cmdResults_ = toolBarButton(kResultsButton);
    PictureButton *print = toolBarButton(kPrintButton);
    cmdSelectedDetails_ = toolBarButton(kDetailsButton);
    // Overrides the kind's setting that the lambda has just applied: this button takes Enter in
    // every kind.
    cmdSelectedDetails_->setTakesEnter(true);

    connect(profile, &QAbstractButton::clicked, this, [this] { cmdduviriprofile_Click(); });
    connect(search, &QAbstractButton::clicked, this, [this] { cmdSearch_Click(); });
    // Null for a kind that names no results window.
    if (cmdResults_)
        connect(cmdResults_, &QAbstractButton::clicked, this, [this] { cmdResults_Click(); });
    connect(print, &QAbstractButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdSelectedDetails_, &QAbstractButton::clicked, this, [this] { cmdSelectedDetails_Click(); });
}

void MechanismWindow::ToolBarPlace()
{
    constexpr int kGap = 4;
    int right = picLeadScrew_->pixmap().width() - kGap;
    // Goes from the last button to the first, moving left. With a picture 500 wide and two shown
    // buttons 30 wide, the last stands at 496 - 30 = 466 and the one before it at 462 - 30 = 432.
    // A hidden button is passed over and leaves no hole.
    for (auto it = toolBar_.rbegin(); it != toolBar_.rend(); ++it) {
        // isHidden, not isVisible: while the window itself is not shown yet, as during Load,
        // isVisible is false for every child.
        if ((*it)->isHidden())
            continue;
        const QSize size = (*it)->sizeHint();
        right -= size.width();
        (*it)->setGeometry(QRect(QPoint(right, kGap), size));
        right -= kGap;
    }
}

// Gives nullptr for a name the kind has no button for; callers test for it.
PictureButton *MechanismWindow::Button(const QString &name) const
{
    const auto found = partButtons_.find(name);
    return found == partButtons_.end() ? nullptr : found->second;
}

// Callers may cast the result without a test of their own, because dynamic_cast of nullptr gives
// nullptr again.
QWidget *MechanismWindow::PartWindow(const QString &member) const
{
    for (const Member &m : members_) {
        if (m.name == member)
            return m.window;
    }
    return nullptr;
}

// A state that was never set reads as an empty string.
QString MechanismWindow::State(const QString &stateProperty) const
{
    return property(stateProperty.toLatin1().constData()).toString();
}

// Qt sends the change event before setProperty returns, so event() has updated the button by then.
// Setting the value already held sends no event, and the button is left alone.
void MechanismWindow::SetState(const QString &stateProperty, const QString &state)
{
    setProperty(stateProperty.toLatin1().constData(), state);
}

// The steps build on each other: windows, links, rows, states, then the layout. An error ends the
// steps inside the guard, but the clean-up after it still runs.
void MechanismWindow::Load()
{
    QString loading;
    // The mechanism's figures stored without a unit its list holds, in any of its windows: told once, when the
    // loading is done and its progress window gone, which would cover the box.
    std::optional<binding::StoredUnitFaultsGathered> unitFaults(std::in_place);
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        try {
            texts::FormCaptionsLoad(this);
            PictureShow();
            const int count = static_cast<int>(kind_.partWindows.size());
            for (int j = 0; j < count; ++j) {
                windows::frmPleaseWait::Instance().SetProgress((j + 1) * 100.0 / count);
                // Remembered for the handler below, which puts this name in front of the error
                // text. It is cleared after the loop, so an error of a later step passes on
                // unchanged.
                loading = kind_.partWindows[j].member;
                PartWindowLoad(kind_.partWindows[j]);
            }
            loading.clear();
            // The part types are set here, before PartWindowsFill hands over the ids. The states
            // come after the filling, because they depend on the figures the part windows now hold
            // and on which buttons show.
            PartWindowsChain();
            PartWindowsFill();
            PartStatesLoad();
            SelectedDetailsRefresh();
            PictureLayout();
            // Comes last, so that the values filled in while loading do not count as edits.
            ShownNote();
        } catch (const errors::AppError &error) {
            if (loading.isEmpty())
                throw;
            throw errors::AppError(error.Number(), QStringLiteral("Form: %1\r\n%2").arg(loading, error.Description()));
        }
    });
    windows::frmPleaseWait::Instance().Unload();
    unitFaults.reset();
    // Set after a failed load too. Until then Activated and showEvent skip their refreshing.
    loaded_ = true;
}

// Creates one part window and files it in members_. It throws when the registry has none of that
// name or when the window is no PartForm, and Load then creates no further ones.
void MechanismWindow::PartWindowLoad(const mechanisms::PartWindowSpec &spec)
{
    QWidget *window = ui::Windows().Create(spec.windowName, this);
    if (!window)
        throw errors::AppError(ErrorNumbers::ObjectNotSet, ui::NotAvailableText(spec.windowName));
    window->hide();
    window->setObjectName(spec.member);
    auto *form = dynamic_cast<PartForm *>(window);
    // The window is not in members_ yet, so it is deleted here before the error leaves.
    if (!form) {
        delete window;
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The window %1 is no part window.").arg(spec.windowName));
    }
    form->setFrmMainForm(this);
    // The page is no window of its own: it becomes a plain child in the holder. Changing the
    // parent hides a widget in Qt, hence the show() afterwards.
    if (page_ && spec.member == kind_.pageMember) {
        window->setParent(page_, Qt::Widget);
        page_->layout()->addWidget(window);
        window->show();
    }
    members_.push_back({spec.member, window, form});
    // From here on the values of this window count in Edited(), measured against the last
    // ShownNote.
    shown_.Include(window);
}

// The reducers flag is no control value, so it is noted beside shown_. Edited() compares both.
void MechanismWindow::ShownNote()
{
    shown_.Note();
    reducersNoted_ = reducersPresent_;
}

void MechanismWindow::PartWindowsChain()
{
    // A pair whose first window is missing is skipped; when the second is missing, the first gets
    // nullptr as its next form.
    for (const auto &[from, to] : kind_.nextChain) {
        if (auto *form = dynamic_cast<PartForm *>(PartWindow(from)))
            form->setFrmNextForm(PartWindow(to));
    }
    // Tells each roll or reducer editor which part of the mechanism it edits. A part window of
    // another class fits neither cast and is left as it is.
    for (const mechanisms::PartWindowSpec &part : kind_.partWindows) {
        if (part.partType.isEmpty())
            continue;
        QWidget *editor = PartWindow(part.member);
        if (auto *roll = dynamic_cast<CoreRollForm *>(editor))
            roll->setCylinderType(part.partType);
        else if (auto *reducer = dynamic_cast<ReducerForm *>(editor))
            reducer->setReducerType(part.partType);
    }
}

void MechanismWindow::PartWindowsFill()
{
    // A new mechanism has no row to read: it starts without reducers, and each part window gets
    // its defaults first and the default units after them.
    if (MechanismNew()) {
        ReducersShow(false);
        for (const Member &m : members_) {
            binding::FormDefaultsSet(m.window);
            units::DefaultUnitsApply(m.window);
        }
        return;
    }
    // A missing row is reported but not thrown, so Load goes on with the part windows unfilled.
    if (!mechanisms::MechanismSeek(mechId_)) {
        ui::MsgBox(texts::LoadLanguageString(2617), ui::Buttons::OK, texts::LoadLanguageString(2566));
        return;
    }
    dao::Recordset &row = mechanisms::Mechanisms();
    // The stored flag counts just for a kind that has a picture with reducers; elsewhere it is
    // taken as false.
    ReducersShow(kind_.pictureWithReducers != 0 && mechanisms::ReducersFlag(row));
    for (const mechanisms::PartWindowSpec &part : kind_.partWindows) {
        if (part.idField.isEmpty())
            continue;
        const dao::Value id = row.Get(part.idField);
        if (dao::IsNull(id))
            continue;
        QWidget *editor = PartWindow(part.member);
        if (auto *roll = dynamic_cast<CoreRollForm *>(editor))
            roll->setCylinderID(dao::ToLong(id));
        else if (auto *reducer = dynamic_cast<ReducerForm *>(editor))
            reducer->setReducerID(dao::ToLong(id));
    }
    // Runs after the loop above, so every id is set before the first part window shows its rows.
    for (const Member &m : members_)
        m.form->FormShow();
}

void MechanismWindow::PartStatesLoad()
{
    // All states start at Default, and they stay so for a new mechanism or one whose row is not
    // found.
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons)
        SetState(spec.stateProperty, mechanisms::Default);
    if (MechanismNew() || !mechanisms::MechanismSeek(mechId_))
        return;
    dao::Recordset &row = mechanisms::Mechanisms();
    // What the part window holds outweighs the stored letter: a refused figure or one without a
    // unit makes the part Invalid even if the row says otherwise.
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons)
        SetState(spec.stateProperty, RefusedValueIn(spec) || !FiguresWithoutUnitIn(spec).isEmpty()
                                         ? mechanisms::Invalid
                                         : mechanisms::FromLetter(row.Get(spec.stateField)));
}

// A part whose button is hidden answers false whatever its window holds, so the reducers do not
// count while they are taken away.
bool MechanismWindow::RefusedValueIn(const mechanisms::PartButtonSpec &spec) const
{
    const PictureButton *button = Button(spec.button);
    const auto *form = dynamic_cast<const PartForm *>(PartWindow(spec.partWindow));
    return button && !button->isHidden() && form && form->HoldsRefusedValue();
}

bool MechanismWindow::RefusedValueHeld() const
{
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons)
        if (RefusedValueIn(spec))
            return true;
    // Looked up apart from the buttons, since the page is embedded and need not have a button.
    // Without a page the cast gives nullptr and the answer is false.
    const auto *page = dynamic_cast<const PartForm *>(PartWindow(kind_.pageMember));
    return page && page->HoldsRefusedValue();
}

QStringList MechanismWindow::FiguresWithoutUnitIn(const mechanisms::PartButtonSpec &spec) const
{
    const PictureButton *button = Button(spec.button);
    const auto *form = dynamic_cast<const PartForm *>(PartWindow(spec.partWindow));
    return button && !button->isHidden() && form ? form->FiguresWithoutUnit() : QStringList();
}

QStringList MechanismWindow::FiguresWithoutUnit() const
{
    QStringList lines;
    // A part window reached through its button is met again in the loop over members_, so a line
    // already listed is skipped. The first mention keeps its place.
    const auto add = [&lines](const QStringList &more) {
        for (const QString &line : more)
            if (!lines.contains(line))
                lines << line;
    };
    // Every part window's, its button shown or not: the load model reads the rows of parts the picture does not
    // show (the reducers and couplings of a mechanism without reducers), in the order the buttons name them.
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons)
        add(FiguresWithoutUnitIn(spec));
    for (const Member &m : members_)
        add(m.form->FiguresWithoutUnit());
    return lines;
}

// The reverse of the reading in PartStatesLoad: each state goes into the part's stateField as its
// letter.
void MechanismWindow::PartStatesSave(dao::Recordset &row)
{
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons)
        row.Set(spec.stateField, mechanisms::Letter(State(spec.stateProperty)));
}

void MechanismWindow::PartButtonsRefresh()
{
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
        if (PictureButton *button = Button(spec.button))
            button->Paint(false);
    }
}

// The layout has to follow the loading, as it works from the width and the drawn pixels of the new
// picture.
void MechanismWindow::PictureShow()
{
    texts::PictureLoad(reducersPresent_ ? kind_.pictureWithReducers : kind_.picture, picLeadScrew_);
    PictureLayout();
}

void MechanismWindow::PictureLayout()
{
    // The tool bar goes first, because LabelsPlace reads the places of its buttons to keep the
    // captions off them.
    ToolBarPlace();
    LabelsPlace();
    // A caption may reach beyond the picture: the picture area takes it in.
    QRect area(QPoint(0, 0), picLeadScrew_->pixmap().size());
    // With a picture of 600x400 and a caption of 80x20 at (560, 390), the area becomes 640x410.
    // Hidden controls do not count.
    for (QWidget *child : picLeadScrew_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            area = area.united(child->geometry());
    picLeadScrew_->setMinimumSize(area.size());
}

void MechanismWindow::ReducersShow(bool present)
{
    // Set first, since PictureShow at the end chooses the picture by this flag.
    reducersPresent_ = present;
    if (cmdAddReducers_) {
        cmdAddReducers_->setText(texts::LoadLanguageString(present ? 2502 : 2503));
        for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
            if (spec.button != kind_.reducersButton)
                continue;
            PictureButton *button = Button(spec.button);
            // The button and its caption go together: LabelsPlace skips a hidden caption, and the
            // room of both is free for the other captions.
            button->setVisible(present);
            button->setEnabled(present);
            if (QWidget *label = binding::FindControl(picLeadScrew_, QStringLiteral("lblButton"),
                                                      QString::number(spec.labelIndex)))
                label->setVisible(present);
        }
    }
    // The picture and the places of the captions follow the buttons shown.
    PictureShow();
}

void MechanismWindow::HeaderFill()
{
    // Read by this window's ids: the shared recordsets stand wherever other windows left them.
    catalog_lookups::ProjectHeaderFill(this, mechId_ != 0 ? catalog_lookups::StoredMechanismHeader(mechId_)
                                                          : catalog_lookups::NewMechanismHeader(projectId_));
    // Must follow the filling, as the width needed depends on the texts just set.
    HeaderFit();
}

void MechanismWindow::HeaderFit()
{
    // The header takes the picture's width, and more when a long name needs it.
    auto *header = findChild<QWidget *>(QStringLiteral("imgProjectHeader"));
    header->setMinimumWidth(header->layout()->minimumSize().width());
}

void MechanismWindow::SelectedDetailsRefresh()
{
    // A new mechanism is not looked up at all. For a stored one the seek must come first, because
    // Mechanisms() is read at the row it found.
    const bool saved = !MechanismNew() && mechanisms::MechanismSeek(mechId_);
    const bool shown = saved && mechanisms::HasSelectedSystem(mechanisms::Mechanisms());
    // isHidden is the opposite of shown, so a difference means the button is already right: hidden
    // (true) and not to be shown (false) returns here. This avoids a new layout at each
    // activation.
    if (cmdSelectedDetails_->isHidden() != shown)
        return;
    cmdSelectedDetails_->setVisible(shown);
    // The tool bar closes up or makes room, which can move the captions too.
    PictureLayout();
}

// Runs at each change of activation. Switching the tool tips comes before the return, so it
// happens on the way out as well.
void MechanismWindow::Activated(bool active)
{
    windows::ToolTipWatchSwitch(tmrToolTips_, active);
    // A window on its way out (its close is queued) has nothing left to show.
    if (!active || !loaded_ || exiting_)
        return;
    errors::GuardActivation(this, [this] {
        HeaderFill();
        SelectedDetailsRefresh(); // a selection stored meanwhile (a results window) shows the button
        PartButtonsRefresh();
    });
}

bool MechanismWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
            // There is no break after a match, so all buttons sharing a state property are
            // updated. Properties that are no part state match nothing.
            if (spec.stateProperty.toLatin1() == name) {
                if (PictureButton *button = Button(spec.button))
                    windows::ButtonStateSet(button, property(name.constData()).toString(), this);
            }
        }
        break;
    }
    case QEvent::LanguageChange: PictureLayout(); break; // the captions are set again in the new language
    case QEvent::WindowActivate: Activated(true); break;
    case QEvent::WindowDeactivate: Activated(false); break;
    default: break;
    }
    // Every event still reaches QWidget, including those handled above; closing, showing and key
    // presses are dispatched from there.
    return QWidget::event(event);
}

void MechanismWindow::closeEvent(QCloseEvent *event)
{
    // The close box asks what Exit asks, and the window closes here when Exit would close it (a close
    // asked for from inside this handler would be ignored by Qt).
    if (ExitConfirmed())
        event->accept();
    else
        event->ignore();
}

void MechanismWindow::showEvent(QShowEvent *event)
{
    // The part buttons are not repainted here; Activated does that once the window becomes active.
    QWidget::showEvent(event);
    // The header shows the names at once, not only once the window system activates the window.
    if (loaded_ && !exiting_)
        errors::GuardActivation(this, [this] {
            HeaderFill();
            SelectedDetailsRefresh();
        });
}

// A name that belongs to no button, or a part without a window, does nothing.
void MechanismWindow::PartButtonClick(const QString &button)
{
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
        if (spec.button != button)
            continue;
        QWidget *window = PartWindow(spec.partWindow);
        if (!window)
            return;
        // Just the kind's chooser can be modal, and just when the kind asks for it; other part
        // windows may stand open side by side.
        if (spec.partWindow == kind_.chooser && kind_.chooserModal) {
            ui::ShowModal(window);
            return;
        }
        // For a window already open show() changes nothing, and the next two calls bring it to the
        // front.
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
}

void MechanismWindow::keyPressEvent(QKeyEvent *event)
{
    // Goes through the button's click, so Escape takes the same path as Exit and does nothing
    // while that button is disabled. Escape with a modifier is left to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdExit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace mechanisms
