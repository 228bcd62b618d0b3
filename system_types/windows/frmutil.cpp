/*
 * Runs a maintenance window over one shared recordset, whose current row is the row on screen. The
 * browse, delete and insert handlers move or change that recordset and then call SystemTypeShow,
 * which copies the row into the boxes; SystemTypeSave copies the boxes back. Add only prepares the
 * form and sets a flag that makes the next save append a row instead of editing the current one.
 * Handler bodies that touch the table run inside Handle, so their errors are reported rather than
 * thrown into the Qt event loop. The shared recordset must be open before the window is
 * constructed.
 */
#include "system_types/windows/frmutil.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "catalog/SavedPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

namespace system_types {

namespace {

// Serves both as the window's object name and as its key in the window registry.
const char *const kWindow = "frmutil";
// The first buttons of the row move through the records (<<, 10<, <, >, >10, >>), the others edit.
constexpr int kBrowseButtons = 6;

// Dereferenced without a check, so the shared recordset has to exist by now. Moving it here moves
// it for every other user of it too.
dao::Recordset &SystemTypes() { return *Databases().tblSystemTypes; }

// False for an empty table, where both ends are true at once, and also after a move past either
// end.
bool HasRow(dao::Recordset &rs) { return !rs.Bof() && !rs.Eof(); }

// A Null field reads as an empty text, so callers need not tell the two apart.
QString TextOf(dao::Recordset &rs, const char *field)
{
    return dao::ToText(database::NullCheck(rs.Fields(QString::fromLatin1(field)), QString()));
}

// The four texts Insert moves down the table.
struct MovedTexts {
    // Identifier, display order and flags are left out, so they stay with their row while these
    // texts travel. Read and Write must cover the same fields, or a text would be lost on the way.
    QString systemType, systemPicture, motorType, productDescription;

    static MovedTexts Read(dao::Recordset &rs)
    {
        return {TextOf(rs, "SystemType"), TextOf(rs, "SystemPicture"), TextOf(rs, "MotorType"),
                TextOf(rs, "ProductDescription")};
    }
    // The caller has to open the row with Edit or AddNew before this and call Update after it.
    void Write(dao::Recordset &rs) const
    {
        rs.Set(QStringLiteral("SystemType"), systemType);
        rs.Set(QStringLiteral("SystemPicture"), systemPicture);
        rs.Set(QStringLiteral("MotorType"), motorType);
        rs.Set(QStringLiteral("ProductDescription"), productDescription);
    }
};

} // namespace

frmutil::frmutil(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QString::fromLatin1(kWindow));
    setWindowTitle(QStringLiteral("System Types Maintenance"));
    txtSystemName_ = AddText("txtSystemName");
    txtMotorType_ = AddText("txtMotorType");
    txtPicture_ = AddText("txtPicture");
    txtProduct_ = AddText("txtProduct");
    txtDisplayOrder_ = AddText("txtDisplayOrder");
    // DisplayOrderLeft reads this tag back when the box is left empty or without a number.
    SetTag(txtDisplayOrder_, QStringLiteral("Default=1;"));
    InstallKeyFilter(txtDisplayOrder_, keyfilters::KeyFilterKind::Integer);
    for (QLineEdit *box : {txtSystemName_, txtMotorType_, txtPicture_, txtDisplayOrder_})
        box->installEventFilter(this);

    chkActuatorSystem_ = AddCheck("chkActuatorSystem", QStringLiteral("Electric Cylinder System"));
    chkSlideSystem_ = AddCheck("chkSlideSystem", QStringLiteral("Slide System"));
    // Each entry ties a yes/no field to its box; SystemTypeShow and SystemTypeSave both loop over
    // this table, so a new flag needs only a new entry. The order here is also the order on
    // screen. The field names are kept as bare pointers and must be string literals.
    flags_ = {{"logActuatorSystem", chkActuatorSystem_},
              {"logSlideSystem", chkSlideSystem_},
              {"logRodlessSystem", AddCheck("chkRodless", QStringLiteral("Rodless Actuator"))},
              {"logQTW", AddCheck("chkQTW", QStringLiteral("Direct Drive Motor"))},
              {"logQTV", AddCheck("chkQTV", QStringLiteral("Pre-release System"))},
              {"logADProduct", AddCheck("chkAD", QStringLiteral("Aerospace and Defense"))},
              {"logPush", AddCheck("chkPush", QStringLiteral("Push"))},
              {"logActive", AddCheck("chkActive", QStringLiteral("Active"))},
              {"logLegacy", AddCheck("chkLegacy", QStringLiteral("Legacy"))},
              {"logObsolete", AddCheck("chkObsolete", QStringLiteral("Obsolete"))}};
    brandBoxes_ = {AddCheck("chkVoskaneDuviri", QStringLiteral("Voskane Duviri Product")),
                   AddCheck("chkGallowby", QStringLiteral("Gallowby Electric Product")),
                   AddCheck("chkTornix", QStringLiteral("Tornix Product")),
                   AddCheck("chkBrackenhof", QStringLiteral("Brackenhof Product"))};

    // The clicked slot outlives this constructor, so it holds its own copy of the move function
    // and of the handler name.
    auto browse = [this](const char *name, const QString &caption, const QString &tip, const char *handler,
                         std::function<void(dao::Recordset &)> move) {
        connect(AddButton(name, caption, tip), &QPushButton::clicked, this,
                [this, handler, move] { Browse(handler, move); });
    };
    browse("cmdFirst", QStringLiteral("<<"), QStringLiteral("Move to the FIRST record"), "cmdFirst_Click",
           [](dao::Recordset &rs) { rs.MoveFirst(); });
    browse("cmdPrevTen", QStringLiteral("10<"), QStringLiteral("Move back 10 records"), "cmdPrevTen_Click",
           [](dao::Recordset &rs) {
               // Stops at the first row when fewer than ten rows precede. From row 4, three steps
               // reach row 1, the fourth passes the beginning, and MoveFirst returns to row 1. The
               // break is needed because stepping on from before the first row is an error in DAO.
               for (int i = 0; i < 10; ++i) {
                   rs.MovePrevious();
                   if (rs.Bof()) {
                       rs.MoveFirst();
                       break;
                   }
               }
           });
    browse("cmdPrevious", QStringLiteral("<"), QStringLiteral("Move back one record"), "cmdPrevious_Click",
           [](dao::Recordset &rs) {
               // On the first row this steps off the beginning and comes straight back, so a row
               // stays current.
               rs.MovePrevious();
               if (rs.Bof())
                   rs.MoveFirst();
           });
    browse("cmdNext", QStringLiteral(">"), QStringLiteral("Move forward one record"), "cmdNext_Click",
           [](dao::Recordset &rs) {
               rs.MoveNext();
               if (rs.Eof())
                   rs.MoveLast();
           });
    browse("cmdNextTen", QStringLiteral(">10"), QStringLiteral("Move forward 10 records"), "cmdNextTen_Click",
           [](dao::Recordset &rs) {
               // Mirrors the backward move. In a table of 12 rows, starting from row 5, seven
               // steps reach row 12, the eighth passes the end, and MoveLast returns to row 12.
               for (int i = 0; i < 10; ++i) {
                   rs.MoveNext();
                   if (rs.Eof()) {
                       rs.MoveLast();
                       break;
                   }
               }
           });
    browse("cmdLast", QStringLiteral(">>"), QStringLiteral("Move to LAST record"), "cmdLast_Click",
           [](dao::Recordset &rs) { rs.MoveLast(); });
    // The four editing buttons must be added after the six browsing ones, because Layout splits
    // the row by position.
    connect(AddButton("cmdAdd", QStringLiteral("Add"), QStringLiteral("Click to add a system type")),
            &QPushButton::clicked, this, &frmutil::cmdAdd_Click);
    connect(AddButton("cmdInsert", QStringLiteral("Insert"), QStringLiteral("Click to insert a system type")),
            &QPushButton::clicked, this, [this] { InsertSystem(); });
    connect(AddButton("cmdDelete", QStringLiteral("Delete"), QStringLiteral("Click to delete this system type")),
            &QPushButton::clicked, this, &frmutil::cmdDelete_Click);
    connect(AddButton("cmdSave", QStringLiteral("Save"), QStringLiteral("Click to save changes")),
            &QPushButton::clicked, this, [this] { SystemTypeSave(); });
    // The menu bar has to exist before Layout, which looks it up among the children.
    BuildMenu();
    Layout();
    windows::FormCenter(this);

    // Opening: the program folder becomes the current folder, the first row is shown.
    Handle("Form_Load", [&] {
        // The current folder belongs to the whole process, so relative paths used elsewhere follow
        // this change as well.
        QDir::setCurrent(Program().AppFolder);
        dao::Recordset &types = SystemTypes();
        // Guarded because moving in an empty recordset is an error. This runs last, once the boxes
        // and the flag table that SystemTypeShow fills exist.
        if (types.RecordCount() > 0)
            types.MoveFirst();
        SystemTypeShow();
    });
}

QLineEdit *frmutil::AddText(const char *name)
{
    return windows::NamedControl<QLineEdit>(this, QString::fromLatin1(name));
}

QCheckBox *frmutil::AddCheck(const char *name, const QString &caption)
{
    return windows::NamedControl<QCheckBox>(this, QString::fromLatin1(name), {.text = caption});
}

QPushButton *frmutil::AddButton(const char *name, const QString &caption, const QString &tooltip)
{
    auto *button = windows::NamedControl<QPushButton>(this, QString::fromLatin1(name), {.text = caption});
    button->setToolTip(tooltip);
    // The order of these calls is the order in the button row and decides which buttons Layout may
    // wrap.
    buttons_.push_back(button);
    return button;
}

void frmutil::BuildMenu()
{
    auto *bar = new QMenuBar(this);
    auto *edit = windows::NamedControl<QMenu>(bar, QStringLiteral("mnuEdit"), {.text = QStringLiteral("&Edit")});
    bar->addMenu(edit);
    // Name, caption, shortcut and handler of each entry; the handler pointer also serves below to
    // recognise the copy entry.
    const std::tuple<const char *, QString, QKeySequence, void (frmutil::*)()> items[] = {
        {"mnuEditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), &frmutil::EditCut},
        {"mnuEditCopy", QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), &frmutil::EditCopy},
        {"mnuEditPaste", QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), &frmutil::EditPaste}};
    for (const auto &[name, caption, keys, slot] : items) {
        auto *action = windows::NamedControl<QAction>(edit, QString::fromLatin1(name), {.text = caption});
        edit->addAction(action);
        action->setShortcut(keys);
        // The shortcuts work while the focus is anywhere in this window, not just in the menu.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        // Copy takes a refused text from the box being edited as it is; Cut and Paste change it, and wait.
        if (slot == &frmutil::EditCopy)
            keyfilters::RunsOverRefusedText(action);
    }
}

void frmutil::Layout()
{
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name:"), txtSystemName_);
    fields->addRow(QStringLiteral("Motor Type:"), txtMotorType_);
    fields->addRow(QStringLiteral("Picture number:"), txtPicture_);
    fields->addRow(QStringLiteral("Description:"), txtProduct_);
    fields->addRow(QStringLiteral("Display Order:"), txtDisplayOrder_);

    auto *checks = new QGridLayout;
    int index = 0;
    for (const BoundFlag &flag : flags_) {
        // Fills two columns from left to right. The index runs on into the next loop: after ten
        // flags, the first brand box gets index 10, which is row 5, column 0.
        checks->addWidget(flag.box, index / 2, index % 2);
        ++index;
    }
    for (QCheckBox *box : brandBoxes_) {
        checks->addWidget(box, index / 2, index % 2);
        ++index;
    }

    auto *row = new QHBoxLayout;
    for (QPushButton *button : buttons_)
        row->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(findChild<QMenuBar *>());
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addLayout(row);
    // On a screen narrower than the row, the buttons that edit wrap below those that browse.
    const QMargins margins = layout->contentsMargins();
    if (row->sizeHint().width() + margins.left() + margins.right() > windows::ScreenRoom(this).width()) {
        auto *editing = new QHBoxLayout;
        // Each removal shifts the rest down, so taking position 6 again and again yields the
        // editing buttons in their original order. With ten buttons it runs four times and leaves
        // six.
        while (row->count() > kBrowseButtons)
            editing->addItem(row->takeAt(kBrowseButtons));
        layout->addLayout(editing);
    }
}

// Returns nothing, so a body that has a result to report sets a local variable of its caller, as
// SystemTypeSave and InsertSystem do.
void frmutil::Handle(const char *name, const std::function<void()> &body)
{
    errors::Guard(errors::ProcIn(QString::fromLatin1(name), this), body);
}

// Copies the current row into the form. Without a row the text boxes are emptied, the display
// order shows 1 and the flags are cleared. A Null display order also shows as 1, and a Null flag
// as unchecked.
void frmutil::SystemTypeShow()
{
    dao::Recordset &types = SystemTypes();
    const bool row = HasRow(types);
    txtSystemName_->setText(row ? TextOf(types, "SystemType") : QString());
    txtMotorType_->setText(row ? TextOf(types, "MotorType") : QString());
    txtPicture_->setText(row ? TextOf(types, "SystemPicture") : QString());
    txtProduct_->setText(row ? TextOf(types, "ProductDescription") : QString());
    txtDisplayOrder_->setText(row ? dao::ToText(database::NullCheck(types.Fields(QStringLiteral("DisplayOrder")), 1))
                                  : QStringLiteral("1"));
    for (const BoundFlag &flag : flags_) {
        const bool checked = row &&
                             dao::ToBool(database::NullCheck(types.Fields(QString::fromLatin1(flag.field)), false));
        flag.box->setChecked(checked);
    }
}

// Writes the form to the current row, or to a new row when an add is pending. True means that the
// row was stored and is now the current one; after a refusal or an error the result is false and a
// pending add stays pending, so the user can save again.
bool frmutil::SystemTypeSave()
{
    // Checked before the recordset is opened for editing, so a refused figure leaves nothing to
    // undo.
    if (binding::RefusalTold(binding::ShownFigureRefused(this)))
        return false;
    bool saved = false;
    Handle("SystemTypeSave", [&] {
        dao::Recordset &types = SystemTypes();
        if (systemTypeAdding_)
            types.AddNew();
        else
            types.Edit();
        try {
            types.Set(QStringLiteral("SystemType"), txtSystemName_->text());
            types.Set(QStringLiteral("MotorType"), txtMotorType_->text());
            types.Set(QStringLiteral("ProductDescription"), txtProduct_->text());
            types.Set(QStringLiteral("SystemPicture"), txtPicture_->text());
            types.Set(QStringLiteral("DisplayOrder"), txtDisplayOrder_->text());
            for (const BoundFlag &flag : flags_)
                types.Set(QString::fromLatin1(flag.field), flag.box->isChecked());
            if (systemTypeAdding_) {
                const std::int32_t id = database::NextIDValue(*Databases().dbSystems, QStringLiteral("SystemTypes"),
                                                              QStringLiteral("SystemTypeID"));
                // No identifier could be given. The new row is dropped, and saved is still false.
                if (id == -1) {
                    types.CancelUpdate();
                    return;
                }
                types.Set(QStringLiteral("SystemTypeID"), id);
            }
            types.Update();
        } catch (...) {
            // The recordset is shared, so a half-filled edit must not stay open for the next user.
            // The error then goes on to Handle, which reports it.
            types.CancelUpdate();
            throw;
        }
        // In DAO, updating an added row does not make it current. Going to the last modified row
        // shows what was just saved, for an added row as for an edited one.
        types.SetBookmark(types.LastModified());
        SystemTypeShow();
        // Cleared only after the update succeeded; the next save then edits this row.
        systemTypeAdding_ = false;
        saved = true;
    });
    return saved;
}

// Makes room by passing the texts down one row at a time and appending a row for the last ones.
// With rows A, B, C and B shown, C's row receives B, the new row receives C, and the table reads
// A, B, B, C. The shown row keeps its texts, ready to be overwritten. True means that the move was
// committed.
bool frmutil::InsertSystem()
{
    dao::Recordset &types = SystemTypes();
    // Declared outside the first handler so that the second can restore the position even if the
    // first one failed. It is optional because remembering the position may itself fail.
    std::optional<catalog::SavedPosition> remembered;
    bool inserted = false;
    Handle("InsertSystem", [&] {
        remembered.emplace(types);
        // All rows move in one transaction: a failure part-way leaves the table as it was.
        dao::Transaction transaction(*Databases().dbSystems);
        MovedTexts held = MovedTexts::Read(types);
        for (types.MoveNext(); !types.Eof(); types.MoveNext()) {
            // The row's own texts must be read before they are overwritten; they are what the next
            // row receives.
            const MovedTexts here = MovedTexts::Read(types);
            types.Edit();
            held.Write(types);
            types.Update();
            held = here;
        }
        // Here held contains the texts of the former last row. If the shown row was the last, the
        // loop never ran and these are its own texts.
        types.AddNew();
        held.Write(types);
        const std::int32_t id = database::NextIDValue(*Databases().dbSystems, QStringLiteral("SystemTypes"),
                                                      QStringLiteral("SystemTypeID"));
        if (id == -1) {
            types.CancelUpdate();
            return; // rolled back: no row has moved
        }
        types.Set(QStringLiteral("SystemTypeID"), id);
        types.Update();
        transaction.Commit();
        inserted = true;
    });
    // A separate handler, so it runs after success and failure alike, and only once the
    // transaction above has been committed or rolled back.
    Handle("InsertSystem", [&] {
        if (remembered)
            remembered->Restore();
        SystemTypeShow();
    });
    return inserted;
}

void frmutil::Browse(const char *handler, const std::function<void(dao::Recordset &)> &move)
{
    Handle(handler, [&] {
        dao::Recordset &types = SystemTypes();
        // An empty table skips the move, which would be an error there, but still refreshes the
        // form.
        if (types.RecordCount() > 0)
            move(types);
        SystemTypeShow();
    });
}

// Touches only the form. No row is created until SystemTypeSave sees the flag, so the recordset
// stays on the row shown before.
void frmutil::cmdAdd_Click()
{
    for (QLineEdit *box : {txtSystemName_, txtMotorType_, txtPicture_, txtDisplayOrder_})
        box->clear();
    chkActuatorSystem_->setChecked(false);
    chkSlideSystem_->setChecked(false);
    systemTypeAdding_ = true;
}

void frmutil::cmdDelete_Click()
{
    Handle("cmdDelete_Click", [&] {
        dao::Recordset &types = SystemTypes();
        // The row is checked after the answer, so a yes without a current row deletes nothing.
        if (ui::MsgBox(QStringLiteral("Are you sure"), ui::Buttons::YesNo, QStringLiteral("Confirm delete")) ==
                ui::Answer::Yes &&
            HasRow(types)) {
            types.Delete();
            // After Delete the current position is still the deleted row, so it must be left. With
            // rows A, B, C, deleting B shows A. Deleting A passes the beginning, and MoveFirst
            // shows B. Deleting the only row leaves none, and SystemTypeShow empties the form.
            types.MovePrevious();
            if (types.Bof() && types.RecordCount() > 0)
                types.MoveFirst();
        }
        SystemTypeShow();
    });
}

// Tidies the display order when its box is left: " 12 " becomes "12", while an empty box or "abc"
// gets the tagged default, "1". The parsed number itself is not used, only whether parsing
// succeeded.
void frmutil::DisplayOrderLeft()
{
    const QString text = txtDisplayOrder_->text().trimmed();
    double number = 0;
    if (text.isEmpty() || !dao::ParseNumber(text, &number))
        txtDisplayOrder_->setText(tags::TagValue(txtDisplayOrder_, QStringLiteral("Default")));
    else
        txtDisplayOrder_->setText(text);
}

// Entering a watched box selects its text, so typing replaces it. Leaving matters only for the
// display order, and only when MayActOnFocusOut agrees. The event is then passed on, so the box
// still handles its own focus change.
bool frmutil::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        windows::TextSelectAll(qobject_cast<QWidget *>(watched));
    else if (event->type() == QEvent::FocusOut && watched == txtDisplayOrder_ &&
             keyfilters::MayActOnFocusOut(txtDisplayOrder_, event))
        DisplayOrderLeft();
    return QWidget::eventFilter(watched, event);
}

void frmutil::EditCut()
{
    QApplication::clipboard()->clear();
    // focusWidget is this window's own focus child. Anything but a line edit, such as a check box,
    // gives null from the cast and is ignored.
    if (auto *box = qobject_cast<QLineEdit *>(focusWidget()); box && box->hasSelectedText()) {
        QApplication::clipboard()->setText(box->selectedText());
        // Inserting replaces the selection, so inserting an empty text deletes it.
        box->insert(QString());
    }
}

void frmutil::EditCopy()
{
    QApplication::clipboard()->clear();
    if (auto *box = qobject_cast<QLineEdit *>(focusWidget()); box && box->hasSelectedText())
        QApplication::clipboard()->setText(box->selectedText());
}

void frmutil::EditPaste()
{
    if (auto *box = qobject_cast<QLineEdit *>(focusWidget()))
        box->insert(QApplication::clipboard()->text());
}


// Hands the registry a factory rather than a window: each call of it constructs a new one, which
// opens on the first row. Call this before anyone asks the registry for the window by name.
void RegisterSystemTypeWindows()
{
    ui::Windows().Register(QString::fromLatin1(kWindow),
                           [](QWidget *parent) -> QWidget * { return new frmutil(parent); });
}


} // namespace system_types
