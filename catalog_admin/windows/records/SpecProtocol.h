#pragma once
// What every catalog record window does the same way: it shows one row of a catalog recordset with each
// quantity converted into the unit its bold units label shows, lets any user change a shown unit or make
// it the default unit of its type, and in developer mode shows the stored units, steps through the table,
// adds rows and saves them. A window owns one SpecProtocol, makes its controls, wires them here and
// calls the steps below from its own loading and buttons.
//
// Outside developer mode the window is a data sheet: the value boxes read as plain text and pass the
// focus on to the exit button, and Exit never asks. In developer mode a box takes the focus with its
// whole text selected, and leaving a number box re-shows it by its Digits or Format.
//
// Failures are reported as "<handler> in <window>" through the error dialog; a refused or failed save
// stores nothing, keeps the typed values and the adding state, and a question answered "save" goes on
// only after the save succeeded.
//
// What the window holds is its own: whether it makes a new record, the identifier of the record it shows
// (a save edits that record, whatever row the shared recordset stands on by then) and whether the user
// changed it. No other window reads or sets them.
#include "common/windows/binding/ShownState.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace dao {
class Recordset;
}

namespace binding {
class UnitMenu;
}

namespace catalog_admin {

class SpecProtocol : public QObject {
    Q_OBJECT
public:
    // What differs from window to window.
    struct Member {
        std::function<dao::Recordset &()> recordset; // the rows shown (looked up at each use)
        QString table;                               // for a new row's identifier
        QString idField;
        std::int32_t emptyNameText = 0; // the refusal of an empty name
        std::int32_t emptyNameTitle = 0;
        QString emptyNameFixed;          // a fixed text in place of emptyNameText
        QString idFailureLine;           // "The save failed to generate a new AmpID."
        std::int32_t promptTitle = 2562; // "Data update"
    };

    SpecProtocol(QWidget *window, Member member, QLineEdit *nameBox);

    QWidget *Window() const { return window_; }
    dao::Recordset &Recordset() const { return member_.recordset(); }
    bool Loading() const { return loading_; }
    bool Adding() const { return adding_; }
    void SetAdding(bool adding) { adding_ = adding; }
    // The window shows something other than the record it showed last (or the defaults of a new one).
    bool DataChanged() const { return shown_.Changed(); }
    // What the window shows now is what it loaded: after a load that goes on showing (lists, ticks).
    void NoteLoaded() { shown_.Note(); }
    // The record shown (its member.idField); 0: none yet, or a new one.
    std::int32_t RecordId() const { return recordId_; }
    // The record the opener names, before the window loads (ShowOpened shows it).
    void SetRecordId(std::int32_t id) { recordId_ = id; }
    // Puts the recordset on the record `id` and keeps it as the one shown; false when the catalog has none.
    bool SeekRecord(std::int32_t id);

    // --- wiring -------------------------------------------------------------------------------
    enum BoxHandler : unsigned {
        Focus = 2,          // developer mode: whole text selected; otherwise the focus goes to Exit
        NumberFilter = 4,   // keys pass the number filter
        Reformat = 8,       // leaving the box re-shows it by Digits or Format
        ExitOnlyFocus = 16, // the focus goes to Exit outside developer mode, nothing in it
    };
    // The exit button takes the focus from boxes outside developer mode, and its click (as the window's
    // close box) runs Exit: the question on unsaved data in developer mode, then the window closes.
    void SetExitButton(QPushButton *exit);
    void WatchBox(QWidget *box, unsigned handlers);
    // The moves, Add and Save of the window's command row.
    void ConnectCommands(QPushButton *top, QPushButton *previous, QPushButton *next, QPushButton *bottom,
                         QPushButton *add, QPushButton *save);
    // Every label of the window that names a value control opens the unit menu when clicked.
    void WatchUnitsLabels();

    // --- loading ------------------------------------------------------------------------------
    // Unit lists filled, default units shown, units labels bold, captions in the user's language,
    // and the plain look of a data sheet outside developer mode.
    void LoadBegin(bool boldUnits = true);
    // Developer mode: every units label shows its box's stored unit.
    void ShowStoredUnits();
    // Loading the opener's record: none when adding; the record RecordId names, or the row the recordset
    // stands on when it names none (or one the catalog lacks), shown converted.
    void ShowOpened();
    // The current row into the bound controls: converted into the shown units, or as stored.
    void ShowRow(bool converted);
    // The window has shown what it opened with: what it shows now is what leaving it compares against.
    void LoadEnd()
    {
        loading_ = false;
        shown_.Note();
    }

    // Hooks the window sets.
    std::function<void(bool converted)> showOwnControls; // lists and labels the tags do not bind
    std::function<void()> afterShow;                     // after every row shown (totals, layout)
    std::function<void()> beforeAddDefaults;
    std::function<void()> afterAddDefaults;
    // Positions the row a save edits; false when that row is no longer in the catalog. Without it a save
    // edits the record shown (RecordId), or the row the recordset stands on when none was read yet.
    std::function<bool()> beforeSave;
    std::function<void(dao::Recordset &)> writeOwnFields; // the window's own fields of a save
    std::function<void()> afterSave;
    std::function<dao::Recordset *()> unitPickRecordset; // converts unit picks from the stored row
    // Moves: the default walks the recordset; a window with its own walk sets this (true: a row shown).
    enum class Move { First, Previous, Next, Last };
    std::function<bool(Move)> moveRow;

    // --- commands -----------------------------------------------------------------------------
    void MoveTo(Move move);
    void Add();
    bool Save();
    // True when the window may close (after the question, in developer mode, on unsaved data).
    bool Exit();

    // The unsaved-data question with the second line `secondText`, title `titleText`; true to go on.
    bool AskToSave(std::int32_t secondText, std::int32_t titleText);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void UnitsLabelClicked(QLabel *label);
    void UnitPicked(const QString &caption);
    void SetAsDefaultPicked();
    // Keeps the identifier of the row the recordset stands on as the record shown.
    void KeepShownId();
    void Handle(const char *name, const std::function<void()> &body);

    QWidget *window_;
    Member member_;
    QLineEdit *nameBox_;
    bool adding_ = false;
    binding::LoadedState shown_;
    std::int32_t recordId_ = 0;
    QPushButton *exit_ = nullptr;
    binding::UnitMenu *unitMenu_ = nullptr;
    QLabel *activeUnitsLabel_ = nullptr;
    bool loading_ = false;
    bool closing_ = false;
};

} // namespace catalog_admin
