/*
 * The common base of the part editors: it finds the part's row, fills the controls from it, guards
 * the value boxes and runs the Next and Exit buttons. TableMember() selects the table, and rowId_
 * the row in it. CommandButtonsBuild must run before the buttons are measured or placed, and
 * ValueBoxesWatch before a box is checked on leaving. Exit, the close box and Escape all end in
 * cmdExit_Click, which decides whether the window goes.
 */
#include "mechanisms/windows/parts/PartEditorWindow.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/TextSelect.h"
#include "common/windows/ToolTipSwitch.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "mechanisms/parts/PartRowEdit.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/parts/PartControls.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace mechanisms {

PartEditorWindow::PartEditorWindow(const char *name, MissingRow missingRow, QWidget *parent)
    : QDialog(parent), missingRow_(missingRow)
{
    setObjectName(QLatin1String(name));
}

PartEditorWindow::~PartEditorWindow() = default;

// --- the row ----------------------------------------------------------------------------------------------------

dao::Recordset &PartEditorWindow::Table() const
{
    const auto member = TableMember();
    if (!member) {
        throw errors::AppError(
            ErrorNumbers::ObjectNotSet,
            QStringLiteral("The part editor %1 has no part type (\"%2\").").arg(objectName(), TypeName()));
    }
    // The member is a pointer to one of the recordsets in Databases(). No part type and a table
    // that is not open are separate errors with the same number, told apart by their text.
    const std::unique_ptr<dao::Recordset> &table = Databases().*member;
    if (!table)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The table of \"%1\" is not open.").arg(TypeName()));
    return *table;
}

bool PartEditorWindow::HoldsRefusedValue() const
{
    // Tested first because Table() throws without a part type; an editor with no type yet holds
    // nothing to refuse.
    if (!TableMember())
        return false;
    const QString table = Table().Name();
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // A box without a Field is not stored, so its text is not judged.
        const QString field = tags::TagValue(box, QStringLiteral("Field"));
        if (!field.isEmpty() && database::FigureRefused(table, field, binding::TextToStore(box)))
            return true;
    }
    return false;
}

QStringList PartEditorWindow::FiguresWithoutUnit() const { return binding::FiguresWithoutUnit(this); }

void PartEditorWindow::MissingRowMessage() const
{
    ui::MsgBox(texts::LoadLanguageString(missingRow_.text) + QString::number(rowId_), ui::Buttons::OK,
               texts::LoadLanguageString(missingRow_.title));
}

// A new mechanism gets defaults without a search. For a stored one the row is sought: if found it
// fills the form, and if missing the id decides. With -1 the defaults appear silently; with
// another id, say 7, the message names row 7, and defaults follow only if defaultsAfter is set.
void PartEditorWindow::FormShow()
{
    dao::Recordset &table = Table();
    if (!OfNewMechanism(this)) {
        table.Seek(QStringLiteral("="), {rowId_});
        if (!table.NoMatch()) {
            binding::RecordToForm(table, this);
            return;
        }
        if (rowId_ != -1) {
            MissingRowMessage();
            if (!missingRow_.defaultsAfter)
                return;
        }
    }
    binding::FormDefaultsSet(this);
    units::DefaultUnitsApply(this);
}

dao::Recordset &PartEditorWindow::SaveRowBegin()
{
    dao::Recordset &table = Table();
    // The qualified name calls the free function; the bare name would find this method. The
    // message goes along as a callback, for a row that is missing.
    mechanisms::SaveRowBegin(table, rowId_, OfNewMechanism(this), [this] { MissingRowMessage(); });
    return table;
}

bool PartEditorWindow::ValueBoxRefused()
{
    // Only boxes given to ValueBoxesWatch are checked, and the first refused one ends the search.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (valueBoxes_.contains(box) && !keyfilters::CheckBeforeCommand(box))
            return true;
    return false;
}

// --- the shared controls ----------------------------------------------------------------------------------------

void PartEditorWindow::CommandButtonsBuild(int nextRc, int exitRc)
{
    cmdNext_ = mechanisms::NewButton(this, QStringLiteral("cmdNext"), nextRc);
    cmdExit_ = mechanisms::NewButton(this, QStringLiteral("cmdExit"), exitRc);
    // Exit is a close request, as the close box is: the box being edited is judged before the window goes.
    connect(cmdExit_, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] {
        errors::Guard(errors::ProcIn(QStringLiteral("cmdNext_Click"), this), [this] { cmdNext_Click(); });
    });
    new binding::UnitsPopupMenu(this);
    tmrToolTips_ = windows::ToolTipWatchCreate(this);
}

int PartEditorWindow::CommandButtonHeight() const { return std::max(26, cmdExit_->sizeHint().height()); }

// Places from the right edge leftwards and then fixes the window's size, so the content must be
// laid out first. With right = 400, Exit 80 wide and Next 100 wide, Exit starts at 320, Next at
// 216, and the window is 410 wide.
void PartEditorWindow::CommandButtonsPlace(int right, int y)
{
    const int buttonH = CommandButtonHeight();
    const int exitW = std::max(80, mechanisms::HintWidth(cmdExit_));
    const int nextW = std::max(80, mechanisms::HintWidth(cmdNext_));
    cmdExit_->setGeometry(right - exitW, y, exitW, buttonH);
    cmdNext_->setGeometry(right - exitW - mechanisms::kGap - nextW, y, nextW, buttonH);
    setFixedSize(right + mechanisms::kMargin, y + buttonH + mechanisms::kMargin);
}

void PartEditorWindow::ValueBoxesWatch(const QList<QLineEdit *> &boxes)
{
    for (QLineEdit *box : boxes) {
        box->installEventFilter(this);
        valueBoxes_.insert(box);
    }
}

// --- events -----------------------------------------------------------------------------------------------------

bool PartEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && valueBoxes_.contains(box)) {
        // Entering a box selects its text. Leaving it calls BoxLeft only if MayActOnFocusOut
        // agrees. In both cases the event still goes on to the base class and the box.
        if (event->type() == QEvent::FocusIn)
            windows::TextSelectAll(box);
        else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(box, event))
            errors::Guard(errors::ProcIn(QStringLiteral("LostFocus"), this), [&] { BoxLeft(box); });
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog calls this for Escape. The base version is not called, so the window stays open unless
// cmdExit_Click closes it.
void PartEditorWindow::reject()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdExit_Click"), this), [this] { cmdExit_Click(); });
}

bool PartEditorWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Shown anew; a window restored from minimised (the window system shows it again) is where it was.
        if (!event->spontaneous())
            firstActivation_ = true;
    } else if (event->type() == QEvent::WindowActivate) {
        // Activated() runs at most once per showing, at the first activation. The flag is cleared
        // even when the focus box holds text not yet taken, so that a later activation does not
        // catch up on it.
        if (firstActivation_ && keyfilters::FocusBoxHoldsTakenText(this))
            Activated();
        firstActivation_ = false;
        windows::ToolTipWatchSwitch(tmrToolTips_, true);
    } else if (event->type() == QEvent::WindowDeactivate) {
        windows::ToolTipWatchSwitch(tmrToolTips_, false);
    } else if (event->type() == QEvent::Close) {
        // The close box and Exit (a close request) do what Exit does, whether the window shows or not; a refused
        // Exit keeps the window.
        reject();
        // After reject() a window still visible means that Exit was refused, and the close is
        // ignored. Returning here also keeps QDialog's own close handling from calling reject() a
        // second time.
        event->setAccepted(!isVisible());
        return true;
    }
    return QDialog::event(event);
}

} // namespace mechanisms
