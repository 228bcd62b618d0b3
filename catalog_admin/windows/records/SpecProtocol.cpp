/*
 * Runs a record window from loading to closing, against one recordset and the tags on the window's
 * controls. Loading goes through LoadBegin, ShowStoredUnits, ShowOpened and LoadEnd, after which
 * button signals and eventFilter drive the moves, adding, saving, unit picks and exit. The fields
 * adding_ and recordId_ decide which row a save writes. The noted state in shown_ is what
 * DataChanged compares against, so a step that changes the display without being an edit has to
 * end with Note. Moving, adding and leaving in developer mode first ask about unsaved values.
 */
#include "catalog_admin/windows/records/SpecProtocol.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/SpecFields.h"
#include "common/windows/binding/UnitMenu.h"
#include "common/windows/binding/UnitsOnFields.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "catalog_admin/systems/RowStore.h"
#include "catalog_admin/windows/records/RecordControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <map>

namespace catalog_admin {

namespace {

QString Text(std::int32_t number) { return texts::LoadLanguageString(number); }

// Read at each call, so the handlers follow the current flag, while the look of the boxes is set
// once in LoadBegin.
bool Developer() { return Flags().DeveloperMode; }

// Whether the control left holds what its reformatting may act on: a refused text stays as typed.
bool TakenText(QWidget *control, const QEvent *focusOut)
{
    // A control that is no line edit passes at once; for a line edit the key filter decides from
    // the box and the focus event.
    auto *box = qobject_cast<QLineEdit *>(control);
    return !box || keyfilters::MayActOnFocusOut(box, focusOut);
}

// The handlers each watched control carries.
std::map<const QObject *, unsigned> &Handlers()
{
    // One map serves all windows, keyed by the address of the control, so a control has a single
    // set of handlers.
    static std::map<const QObject *, unsigned> handlers;
    return handlers;
}

} // namespace

// The window is the QObject parent, so the protocol is deleted with it at the latest.
SpecProtocol::SpecProtocol(QWidget *window, Member member, QLineEdit *nameBox)
    : QObject(window), window_(window), member_(std::move(member)), nameBox_(nameBox), shown_(window)
{
    window->setProperty("qvCatalogRecord", true); // its number boxes hold catalog ratings (NumberBoxes)
    unitMenu_ = new binding::UnitMenu(window);
    SetTag(unitMenu_->SetAsDefaultItem(), QStringLiteral("RC=3036;"));
    connect(unitMenu_, &binding::UnitMenu::conversionClicked, this,
            [this](int, const QString &caption) { UnitPicked(caption); });
    connect(unitMenu_, &binding::UnitMenu::setAsDefaultClicked, this, [this] { SetAsDefaultPicked(); });
    if (nameBox_)
        WatchBox(nameBox_, Focus);
}

void SpecProtocol::Handle(const char *name, const std::function<void()> &body)
{
    // Builds the handler text of the error report, for example "cmdAdd_Click in frmSlideSpecs", so
    // the window needs its object name set.
    errors::Guard(QString::fromLatin1(name) + QStringLiteral(" in ") + window_->objectName(), body);
}

// --- wiring ---------------------------------------------------------------------------------------

void SpecProtocol::SetExitButton(QPushButton *exit)
{
    exit_ = exit;
    // The close and Escape handling in eventFilter depends on this filter, so a window gets both
    // by setting its exit button.
    window_->installEventFilter(this);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (!Exit())
            return;
        // The close below sends a Close event through eventFilter. Without this flag Exit would
        // run again there, and a user who had just answered No would be asked a second time, as
        // the values still differ.
        closing_ = true;
        window_->close();
        closing_ = false;
    });
}

void SpecProtocol::ConnectCommands(QPushButton *top, QPushButton *previous, QPushButton *next, QPushButton *bottom,
                                   QPushButton *add, QPushButton *save)
{
    connect(top, &QPushButton::clicked, this, [this] { MoveTo(Move::First); });
    connect(previous, &QPushButton::clicked, this, [this] { MoveTo(Move::Previous); });
    connect(next, &QPushButton::clicked, this, [this] { MoveTo(Move::Next); });
    connect(bottom, &QPushButton::clicked, this, [this] { MoveTo(Move::Last); });
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
}

void SpecProtocol::WatchBox(QWidget *box, unsigned handlers)
{
    // Assigning replaces the handlers of an earlier call for the same box; they are not combined.
    Handlers()[box] = handlers;
    // The entry has to go with the box, because a later object may get the same address and would
    // inherit its handlers.
    connect(box, &QObject::destroyed, this, [box] { Handlers().erase(box); });
    box->installEventFilter(this);
    if (handlers & NumberFilter)
        InstallKeyFilter(box, keyfilters::KeyFilterKind::Number);
}

void SpecProtocol::WatchUnitsLabels()
{
    auto *clicks = new record_controls::LabelClicks(this, [this](QLabel *label) { UnitsLabelClicked(label); });
    for (QWidget *control : binding::WindowControls(window_)) {
        auto *label = qobject_cast<QLabel *>(control);
        // The tag is read now, so the labels must be made and tagged before this call.
        if (label && !tags::TagValue(label, QStringLiteral("ValueControl")).isEmpty())
            clicks->Watch(label);
    }
}

// Events of the window come first, then those of watched controls. Apart from the two cases that
// return true, the event still reaches its target.
bool SpecProtocol::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Close && !closing_) {
        if (exit_)
            exit_->setFocus(); // the box being typed in is left, as by a click on Exit
        // Both steps are needed: ignore leaves the window open, and returning true keeps the
        // window's own close handling from accepting the event after all.
        if (!Exit()) {
            event->ignore();
            return true;
        }
    }
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape && exit_) {
            exit_->setFocus(); // the box being typed in is left, as by a click on Exit
            // The click runs the handler from SetExitButton, with its question. Returning true
            // keeps the key from a QDialog, which would otherwise close itself on Escape without
            // asking.
            exit_->click();    // Escape is Exit
            return true;
        }
    }
    const auto found = Handlers().find(watched);
    if (found == Handlers().end())
        return QObject::eventFilter(watched, event);
    const unsigned handlers = found->second;
    auto *control = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn) {
        if (!Developer() && (handlers & (Focus | ExitOnlyFocus)) && exit_) {
            // Moved after the current event, since shifting the focus while it is still arriving
            // would interfere with that change. With exit_ as the context the call is dropped if
            // the button is gone by then.
            QTimer::singleShot(0, exit_, [exit = exit_] { exit->setFocus(); });
        } else if (Developer() && (handlers & Focus)) {
            // Deferred because a mouse press that gives the focus is handled after FocusIn and
            // would clear a selection made at once.
            QTimer::singleShot(0, control, [control] { windows::TextSelectAll(control); });
        }
    } else if (event->type() == QEvent::FocusOut && (handlers & Reformat) && Developer() && TakenText(control, event)) {
        Handle("txtValue_LostFocus", [&] { binding::ControlValueFormat(control); });
    }
    return QObject::eventFilter(watched, event);
}

// --- loading ----------------------------------------------------------------------------------------

void SpecProtocol::LoadBegin(bool boldUnits)
{
    // Until LoadEnd clears this, UnitPicked does nothing, so filling the unit lists cannot start a
    // conversion.
    loading_ = true;
    units::UnitsCombosFill(window_);
    units::DefaultUnitsApply(window_);
    // A unit type without a saved default shows the stored unit, so every value can be shown.
    for (QWidget *control : binding::WindowControls(window_)) {
        const QString stored = tags::TagValue(control, QStringLiteral("StoredUnits"));
        QWidget *units = binding::FindControl(window_, tags::TagValue(control, QStringLiteral("UnitsControl")),
                                              tags::TagValue(control, QStringLiteral("UnitsControlIndex")));
        // Saved defaults were applied above, so only a units control that is still empty falls
        // back. A box tagged StoredUnits=mm without a saved default gets the display form of mm.
        if (!stored.isEmpty() && units && binding::MainText(units).trimmed().isEmpty())
            binding::SetMainText(units, units::DisplayUnits(units::StandardizedUnits(stored)));
    }
    if (boldUnits)
        binding::UnitsControlsBold(window_);
    texts::FormCaptionsLoad(window_);
    // Outside developer mode the boxes read as plain text on the window; in it they are white.
    const bool developer = Developer();
    for (QWidget *control : binding::WindowControls(window_)) {
        auto *line = qobject_cast<QLineEdit *>(control);
        auto *plain = qobject_cast<QPlainTextEdit *>(control);
        // Only text boxes get the data sheet look here; lists and their read-only copies are left
        // to the window.
        if (!line && !plain)
            continue;
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, developer ? QColor(Qt::white) : window_->palette().color(QPalette::Window));
        control->setPalette(palette);
        if (line) {
            line->setFrame(developer);
            line->setReadOnly(!developer);
        } else {
            plain->setReadOnly(!developer);
        }
    }
}

void SpecProtocol::ShowStoredUnits()
{
    // Outside developer mode the labels keep the units that LoadBegin gave them.
    if (Developer())
        binding::StoredUnitsShow(window_);
}

bool SpecProtocol::SeekRecord(std::int32_t id)
{
    dao::Recordset &rs = member_.recordset();
    // Seek works on the index set on the recordset, which must therefore be the one over the id
    // field. Without an index the id field is searched by name.
    if (rs.Index().isEmpty())
        rs.FindFirst(member_.idField + QStringLiteral(" = ?"), {id});
    else
        rs.Seek(QStringLiteral("="), {id});
    // On a miss recordId_ keeps its earlier value, so the window does not take an unknown id for
    // the record it shows.
    if (rs.NoMatch())
        return false;
    recordId_ = id;
    return true;
}

void SpecProtocol::KeepShownId()
{
    dao::Recordset &rs = member_.recordset();
    // Without an id field or a stored row the earlier id stays, as there is no field value to
    // read.
    if (!member_.idField.isEmpty() && catalog_admin::OnStoredRow(rs))
        recordId_ = dao::ToLong(rs.Get(member_.idField));
}

void SpecProtocol::ShowOpened()
{
    if (adding_)
        return;
    if (recordId_ > 0)
        SeekRecord(recordId_); // one the catalog lacks: the row the opener left the recordset on
    ShowRow(true);
}

void SpecProtocol::ShowRow(bool converted)
{
    dao::Recordset &rs = member_.recordset();
    KeepShownId();
    // Opening passes true and gets values in the shown units; the moves pass false and get them as
    // stored. When RecordToForm returns false the hooks and the Note below are skipped.
    if (converted)
        binding::SpecFieldsShow(rs, window_);
    else if (!binding::RecordToForm(rs, window_))
        return;
    // This hook comes before afterShow, so totals and layout are worked out from a completely
    // filled window.
    if (showOwnControls)
        showOwnControls(converted);
    if (afterShow)
        afterShow();
    // Each box shows the start of its text: outside developer mode a box takes no focus, so a text longer
    // than the box could not be scrolled back to its start.
    for (QLineEdit *box : window_->findChildren<QLineEdit *>())
        box->setCursorPosition(0);
    shown_.Note();
}

// --- commands ----------------------------------------------------------------------------------------

bool SpecProtocol::AskToSave(std::int32_t secondText, std::int32_t titleText)
{
    // Unchanged values need no question, so callers can ask unconditionally.
    if (!DataChanged())
        return true;
    const ui::Answer answer = ui::MsgBox(Text(2558) + QStringLiteral("\r\n") + Text(secondText),
                                         ui::Buttons::YesNoCancel, Text(titleText));
    if (answer == ui::Answer::Cancel)
        return false;
    if (answer == ui::Answer::Yes)
        return Save(); // a refused save keeps the window where it is, with the typed values
    // The answer was No: the caller goes on and the typed values are given up.
    return true;
}

void SpecProtocol::MoveTo(Move move)
{
    Handle("cmdMove_Click", [&] {
        if (!AskToSave(2561, member_.promptTitle)) // "Save before moving?"
            return;
        bool shown = false;
        if (moveRow) {
            // A window with its own walk also shows the row itself. If it returns false, the
            // adding state stays as it is.
            shown = moveRow(move);
        } else {
            dao::Recordset &rs = member_.recordset();
            if (rs.RecordCount() == 0)
                return;
            switch (move) {
            case Move::First: rs.MoveFirst(); break;
            case Move::Previous:
                rs.MovePrevious();
                // Stepping back from the first row leaves no current row, so the first is made
                // current again and shown once more. Next does the same at the last row.
                if (rs.Bof())
                    rs.MoveFirst();
                break;
            case Move::Next:
                rs.MoveNext();
                if (rs.Eof())
                    rs.MoveLast();
                break;
            case Move::Last: rs.MoveLast(); break;
            }
            ShowRow(false);
            shown = true;
        }
        if (shown)
            adding_ = false; // a stored row is shown: the next save edits it
        shown_.Note();
    });
}

void SpecProtocol::Add()
{
    Handle("cmdAdd_Click", [&] {
        // A second click while adding leaves the values typed so far alone.
        if (adding_)
            return;
        if (DataChanged()) {
            const ui::Answer answer = ui::MsgBox(Text(2558) + QStringLiteral("\r\n") + Text(2559), // "Save before add?"
                                                 ui::Buttons::YesNoCancel, Text(2560));            // "Confirm add"
            if (answer == ui::Answer::Cancel)
                return;
            if (answer == ui::Answer::Yes && !Save())
                return;
        }
        // Set before the hooks run, because they may read Adding; frmActuatorSpecs colours its
        // boxes by it in afterAddDefaults.
        adding_ = true;
        recordId_ = 0;
        if (beforeAddDefaults)
            beforeAddDefaults();
        // New values are typed in the units they are stored in, as the developer saw them before.
        ShowStoredUnits();
        binding::FormDefaultsSet(window_);
        if (afterAddDefaults)
            afterAddDefaults();
        // Cleared after the defaults and hooks, so the earlier name cannot carry over and Save
        // refuses the record until a name is typed.
        if (nameBox_)
            nameBox_->clear();
        shown_.Note(); // a new record's defaults are no edit
    });
}

bool SpecProtocol::Save()
{
    // This check and the two below come before the recordset is touched, so a refusal leaves
    // nothing to undo.
    if (nameBox_ && nameBox_->text().isEmpty()) {
        const QString text = member_.emptyNameText ? Text(member_.emptyNameText) : member_.emptyNameFixed;
        ui::MsgBox(text, ui::Buttons::OK, Text(member_.emptyNameTitle));
        nameBox_->setFocus();
        return false;
    }
    dao::Recordset &rs = member_.recordset();
    if (binding::RefusalTold(binding::BoundFigureRefused(window_, &rs)))
        return false;
    if (QLineEdit *box = record_controls::NonNumericEntry(window_, rs)) {
        ui::MsgBox(QStringLiteral("\"%1\" is not a number.").arg(box->text()), ui::Buttons::OK, Text(2579));
        box->setFocus();
        return false;
    }
    // These flags carry the outcome out of the guarded body, so the messages appear after StoreRow
    // has finished.
    bool stored = false;
    bool noIdentifier = false;
    bool gone = false;
    constexpr int kRecordNotSaved = 3897; // the disk refused the save: the window keeps what it shows
    const texts::RefusedWriteTold told(kRecordNotSaved);
    const bool ok = errors::Guard(QStringLiteral("cmdSave_Click in ") + window_->objectName(), [&] {
        // Another program may have deleted the record, or put a catalog without it in place of this one.
        gone = !adding_ && !(beforeSave      ? beforeSave()
                             : recordId_ > 0 ? SeekRecord(recordId_)
                                             : catalog_admin::OnStoredRow(rs));
        // Going on would write the typed values into whatever row the shared recordset happens to
        // stand on.
        if (gone)
            return;
        stored = catalog_admin::StoreRow(rs, adding_, [&] {
            binding::FormToRecord(rs, window_);
            if (writeOwnFields)
                writeOwnFields(rs);
            // Only a new row takes an identifier. Returning false tells StoreRow to give the row
            // up, and the flag lets the message below name the cause.
            if (adding_ && !catalog_admin::TakeNewIdentifier(rs, member_.table, member_.idField)) {
                noIdentifier = true;
                return false;
            }
            return true;
        });
    });
    // Guard has already reported this failure, so no second message follows.
    if (!ok)
        return false;
    if (gone) {
        texts::ShowNotice(catalog_admin::EditedRecordGone());
        return false;
    }
    if (noIdentifier) {
        ui::MsgBox(member_.idFailureLine + QStringLiteral("\r\nYour changes have not been saved."), ui::Buttons::OK,
                   QStringLiteral("Save failure"), ui::Icon::Information);
        return false;
    }
    if (!stored)
        return false;
    adding_ = false;
    // After adding, this turns recordId_ from 0 into the new identifier, so the next save edits
    // the same row. It relies on StoreRow leaving the recordset on the row it stored.
    KeepShownId();
    // Runs before Note, so what the hook changes on the window does not count as an edit.
    if (afterSave)
        afterSave();
    shown_.Note();
    return true;
}

bool SpecProtocol::Exit() { return !Developer() || AskToSave(2561, member_.promptTitle); }

// --- units ---------------------------------------------------------------------------------------------

void SpecProtocol::UnitsLabelClicked(QLabel *label)
{
    if (Developer())
        return;
    // The menu signals do not say which label was clicked, so it is kept here for UnitPicked and
    // SetAsDefaultPicked, before the menu opens.
    activeUnitsLabel_ = label;
    Handle("cmbUnits_Click", [&] { binding::UnitsMenuShow(label); });
}

void SpecProtocol::UnitPicked(const QString &caption)
{
    if (loading_ || Developer() || !activeUnitsLabel_)
        return;
    Handle("mnuConversion_Click", [&] {
        dao::Recordset *stored = unitPickRecordset ? unitPickRecordset() : nullptr;
        QWidget *box = binding::FindControl(window_, tags::TagValue(activeUnitsLabel_, QStringLiteral("ValueControl")),
                                            tags::TagValue(activeUnitsLabel_, QStringLiteral("ValueControlIndex")));
        if (!stored && box && binding::TextOf(box).trimmed().isEmpty()) {
            activeUnitsLabel_->setText(caption); // nothing to convert: only the unit changes
            return;
        }
        binding::FieldUnitsChange(activeUnitsLabel_, window_, caption, stored);
        shown_.Note(); // outside developer mode nothing is edited: another unit shows the same record
    });
}

void SpecProtocol::SetAsDefaultPicked()
{
    if (!activeUnitsLabel_)
        return;
    Handle("mnuSetAsDefaultUnit_Click", [&] {
        const QString unitType = tags::TagValue(activeUnitsLabel_, QStringLiteral("UnitType"));
        if (unitType.isEmpty())
            return;
        // The unit type is the key, for example Force, so one default serves all figures of that
        // type. The label text is standardized first, so its display spelling is not what gets
        // stored.
        settings::SaveSetting(units::DefaultUnitsSection(), unitType,
                              units::StandardizedUnits(activeUnitsLabel_->text()));
        binding::DefaultUnitsShow(activeUnitsLabel_, window_);
        dao::Recordset *stored = unitPickRecordset ? unitPickRecordset() : nullptr;
        // The row is shown again from the recordset, since its values must match the units now on
        // the labels.
        binding::SpecFieldsShow(stored ? *stored : member_.recordset(), window_);
        if (showOwnControls)
            showOwnControls(true);
        if (afterShow)
            afterShow();
        // In developer mode the earlier noted state stays, so DataChanged goes on comparing
        // against it.
        if (!Developer())
            shown_.Note();
    });
}

} // namespace catalog_admin
