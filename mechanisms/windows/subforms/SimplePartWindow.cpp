#include "mechanisms/windows/subforms/SimplePartWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/windows/parts/MechanismEdits.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

// The columns of a row: label, value box, unit list or suffix, what stands beside them.
enum Column { LabelColumn = 0, BoxColumn, UnitsColumn, BesideColumn, ColumnCount };

QLabel *Caption(QWidget *parent, const QString &name, int rc)
{
    return windows::NamedControl<QLabel>(parent, name, {.tag = rc ? windows::RcTag(rc) : QString()});
}

QString DefaultTagOf(QLineEdit *box) { return tags::TagValue(box, QStringLiteral("Default")); }

} // namespace

SimplePartWindow::SimplePartWindow(const QString &name, int captionRc, const QString &stateProperty, QWidget *parent)
    : QDialog(parent), stateProperty_(stateProperty)
{
    setObjectName(name);
    SetTag(this, QStringLiteral("RC=%1;").arg(captionRc));
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    grid_ = new QGridLayout;
    grid_->setColumnStretch(BesideColumn, 1);
    outer->addLayout(grid_);
    new binding::UnitsPopupMenu(this);
}

SimplePartWindow::~SimplePartWindow() = default;

QLineEdit *SimplePartWindow::AddValue(const ValueRow &row)
{
    const QString suffix = row.index >= 0 ? QStringLiteral("%1").arg(row.index) : QString();
    QLabel *label = Caption(this, QStringLiteral("lbl") + row.box.mid(3) + suffix, row.labelRc);
    auto *box = windows::NamedControl<QLineEdit>(this, row.box);
    if (row.index >= 0)
        binding::SetControlIndex(box, row.index);
    SetTag(box, row.tag);
    InstallKeyFilter(box, row.keys);
    if (!tags::TagValue(box, QStringLiteral("UnitsControl")).isEmpty())
        binding::InstallUnitsPopup(box);
    box->installEventFilter(this);
    rules_[box] = row.leave;

    grid_->addWidget(label, row_, LabelColumn);
    grid_->addWidget(box, row_, BoxColumn);
    if (!row.units.name.isEmpty()) {
        auto *units = windows::NamedControl<QComboBox>(this, row.units.name);
        if (row.units.index >= 0)
            binding::SetControlIndex(units, row.units.index);
        SetTag(units, QStringLiteral("UnitType=%1;Field=%2;").arg(row.units.unitType, row.units.field));
        grid_->addWidget(units, row_, UnitsColumn);
    } else if (row.suffixRc) {
        grid_->addWidget(Caption(this, QStringLiteral("lbl") + row.box.mid(3) + QStringLiteral("Suffix"), row.suffixRc),
                         row_, UnitsColumn);
    }
    ++row_;
    return box;
}

void SimplePartWindow::AddBeside(QWidget *control)
{
    control->setParent(this);
    const int column = grid_->itemAtPosition(row_ - 1, UnitsColumn) ? BesideColumn : UnitsColumn;
    grid_->addWidget(control, row_ - 1, column, Qt::AlignLeft);
}

QLabel *SimplePartWindow::AddNote(const QString &name, int rc, const QString &fixedText)
{
    QLabel *note = Caption(this, name, rc);
    if (!rc)
        note->setText(fixedText);
    note->setWordWrap(false);
    grid_->addWidget(note, row_++, LabelColumn, 1, ColumnCount);
    return note;
}

void SimplePartWindow::AddWide(QWidget *control)
{
    control->setParent(this);
    grid_->addWidget(control, row_++, LabelColumn, 1, ColumnCount);
}

void SimplePartWindow::Finish(int nextRc, int exitRc)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto &[name, rc] : {std::pair{"cmdNext", nextRc}, std::pair{"cmdExit", exitRc}}) {
        auto *button = windows::NamedControl<QPushButton>(this, QLatin1String(name));
        button->setAutoDefault(false);
        SetTag(button, QStringLiteral("RC=%1;").arg(rc));
        buttons->addWidget(button);
        const bool next = rc == nextRc;
        // Exit is a close request, as the close box is: the box being edited is judged before the window goes.
        connect(button, &QPushButton::clicked, this, [this, next] { next ? cmdNext_Click() : void(close()); });
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);

    texts::FormCaptionsLoad(this);
    units::UnitsCombosFill(this);
    if (OfNewMechanism(this))
        units::DefaultUnitsApply(this);
}

QLineEdit *SimplePartWindow::Box(const QString &name, int index) const
{
    return qobject_cast<QLineEdit *>(binding::FindControl(this, name, index >= 0 ? QString::number(index) : QString()));
}

void SimplePartWindow::FormShow() { binding::RecordToForm(mechanisms::Mechanisms(), this); }

void SimplePartWindow::FormSave() { binding::FormToRecord(mechanisms::Mechanisms(), this); }

bool SimplePartWindow::HoldsRefusedValue() const
{
    using format::reading::Verdict;
    for (const auto &[box, rule] : rules_) {
        // A 0 where a number is wanted is a value not entered yet: the part's own state says what it needs.
        const Verdict verdict = keyfilters::ReadNumberBox(box, box->text()).verdict;
        if (keyfilters::IsNumberBox(box) && verdict != Verdict::Number && verdict != Verdict::Empty &&
            verdict != Verdict::Zero)
            return true;
    }
    return false;
}

QStringList SimplePartWindow::FiguresWithoutUnit() const { return binding::FiguresWithoutUnit(this); }

bool SimplePartWindow::TypedTextRefused()
{
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (rules_.count(box) && !keyfilters::CheckBeforeCommand(box))
            return true;
    return false;
}

void SimplePartWindow::cmdExit_Click()
{
    if (TypedTextRefused())
        return;
    hide();
    if (!mainForm_ || stateProperty_.isEmpty())
        return;
    // A value no box would take (a row stored by an older version, an imported figure), or a figure without a unit
    // to read it in, never makes a part valid.
    const QString state = HoldsRefusedValue() || !FiguresWithoutUnit().isEmpty()
                              ? mechanisms::Invalid
                              : (exitState_ ? exitState_() : QString(mechanisms::Valid));
    mainForm_->setProperty(stateProperty_.toLatin1().constData(), state);
}

void SimplePartWindow::cmdNext_Click()
{
    if (TypedTextRefused())
        return;
    cmdExit_Click();
    if (!nextForm_)
        return;
    nextForm_->show();
    nextForm_->raise();
    nextForm_->activateWindow();
}

void SimplePartWindow::reject() { cmdExit_Click(); }

void SimplePartWindow::InvalidMessage(int text)
{
    ui::MsgBox(texts::LoadLanguageString(text), ui::Buttons::OK, texts::LoadLanguageString(2579));
}

void SimplePartWindow::FocusBack(QLineEdit *box)
{
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void SimplePartWindow::BoxLeft(QLineEdit *box)
{
    if (!box->isModified())
        return; // passed through: what the window put there is judged on Next and Exit
    const std::optional<double> number = mechanisms::Number(box->text());
    switch (rules_.at(box)) {
    case LeaveRule::None: return;
    case LeaveRule::Format:
        if (number)
            binding::ControlValueFormat(box);
        return;
    case LeaveRule::DefaultUnlessNumber:
        if (!number)
            box->setText(DefaultTagOf(box));
        break;
    case LeaveRule::NumberRequired:
        if (!number) {
            InvalidMessage(2597);
            FocusBack(box);
            box->setText(DefaultTagOf(box));
        }
        break;
    }
    binding::ControlValueFormat(box);
}

bool SimplePartWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && rules_.count(box)) {
        switch (event->type()) {
        case QEvent::FocusIn: windows::TextSelectAll(box); break;
        case QEvent::FocusOut: {
            // Leaving the box for another control; a window that loses activation keeps its boxes as they are.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                errors::Guard(errors::ProcIn(QStringLiteral("LostFocus"), this), [&] { BoxLeft(box); });
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SimplePartWindow::keyPressEvent(QKeyEvent *event)
{
    // A page inside its mechanism window: Esc goes on to that window (its Exit), as from any other control there;
    // taken here, it would hide the page and leave the window without its boxes.
    if (!isWindow() && event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SimplePartWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Shown anew; a window restored from minimised (the window system shows it again) is where it was.
        if (!event->spontaneous())
            focusOnActivate_ = true;
        break;
    case QEvent::WindowActivate:
        // The first activation after the window shows; a later one (back from a message about a refused box)
        // leaves the focus where it is, and so does the first while the box being edited holds a refused text.
        if (focusOnActivate_ && focusBox_ && keyfilters::FocusBoxHoldsTakenText(this))
            focusBox_->setFocus();
        focusOnActivate_ = false;
        break;
    case QEvent::Close:
        // The close box does what Exit does.
        reject();
        event->setAccepted(!isVisible());
        return true;
    default: break;
    }
    return QDialog::event(event);
}

} // namespace mechanisms
