#pragma once
// The frame of the simple part windows of the mechanism windows (screw, slide, part, forces ...): value
// boxes bound to fields of the current mechanism row, each with its label and its unit list or suffix,
// in one column, Next and Exit at the bottom. The window is built row by row by the function of its
// kind (SubFormDesigns.h) and behaves the same for every kind:
//   - a change of a value box, unit list or option marks an edit of its mechanism window (MechanismEdits.h);
//     a box selects its whole text when it takes the focus; Shift + left click opens the unit convertor; the
//     number box guard (NumberBoxes.h) refuses a typed value outside the box's quantity or range before the
//     window sees it;
//   - leaving a box re-prints it by the box's rule (LeaveRule);
//   - Exit closes the window as its close box does (the box being edited is judged first) and reports its
//     part's state to the mechanism window (frmMainForm) by the state's property name (Invalid while a box
//     holds a value it would refuse); Next does the same and shows frmNextForm; Esc is Exit, but in a part shown
//     as a page inside its mechanism window, which has no Exit of its own: there Esc is the mechanism window's;
//   - FormShow and FormSave read and write the bound controls from and into the current row of the
//     shared mechanism recordset (the mechanism window has it in edit during its save).
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "mechanisms/windows/parts/PartForms.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mechanisms {

class SimplePartWindow : public QDialog, public PartForm {
    Q_OBJECT

public:
    // What leaving a value box does.
    enum class LeaveRule {
        None,                // nothing (the friction coefficient)
        Format,              // a number is re-printed by the tag's Format; any other text stays
        DefaultUnlessNumber, // a text that is no number takes the tag's Default; then re-printed
        NumberRequired,      // no number: "You must enter a valid number.", the focus stays, the Default shows
    };

    struct UnitList {
        QString name; // "cmbDsUnits", or an array "cmbUnits" with its index
        int index = -1;
        QString unitType;
        QString field;
    };

    struct ValueRow {
        QString box; // "txtValue" with its index, or a name of its own ("txtEffs")
        int index = -1;
        int labelRc = 0;
        QString tag;      // "Field=...;Default=...;Format=...;UnitsControl=...;"
        UnitList units;   // no name: the box has no unit list
        int suffixRc = 0; // a caption after the box ("%"), when it has no unit list
        keyfilters::KeyFilterKind keys = keyfilters::KeyFilterKind::Number;
        LeaveRule leave = LeaveRule::Format;
    };

    // The window `name` with the caption of text `captionRc`; its Exit reports `stateProperty`.
    SimplePartWindow(const QString &name, int captionRc, const QString &stateProperty, QWidget *parent = nullptr);
    ~SimplePartWindow() override;

    // --- building, in the order the controls stand -------------------------------------------------
    QLineEdit *AddValue(const ValueRow &row);
    // A control in the first free column of the last row (after its unit list or suffix).
    void AddBeside(QWidget *control);
    // A line of text across the window: a text number, or a fixed text shown in every language.
    QLabel *AddNote(const QString &name, int rc, const QString &fixedText = QString());
    // A control of its own across the window (options).
    void AddWide(QWidget *control);
    // The Next and Exit buttons; then the window loads: captions, unit lists, and the user's default
    // units for a new mechanism.
    void Finish(int nextRc, int exitRc);

    // --- what differs between the windows ----------------------------------------------------------
    // The state Exit reports (default: always "Valid").
    void setExitState(std::function<QString()> state) { exitState_ = std::move(state); }
    // The box that takes the focus when the window becomes active after it shows (none by default).
    void setFocusBox(QLineEdit *box) { focusBox_ = box; }

    // --- PartForm -------------------------------------------------------------------------------------
    void FormShow() override;
    void FormSave() override;
    QWidget *frmMainForm() const override { return mainForm_; }
    void setFrmMainForm(QWidget *owner) override { mainForm_ = owner; }
    QWidget *frmNextForm() const override { return nextForm_; }
    void setFrmNextForm(QWidget *next) override { nextForm_ = next; }
    // A box holding a value it would refuse: a 0 where a number is wanted is a value not entered yet, which the
    // part's own state judges.
    bool HoldsRefusedValue() const override;
    QStringList FiguresWithoutUnit() const override;

    // A value box by name and index.
    QLineEdit *Box(const QString &name, int index = -1) const;

    void cmdExit_Click();
    void cmdNext_Click();

public slots:
    void reject() override; // Esc and the close box

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Whether a box holds a text the user typed that it refuses, left by a road that judged no box: judged now, as
    // leaving the box judges it (its message, its last good number back, the focus in it), and the window stays.
    bool TypedTextRefused();
    void BoxLeft(QLineEdit *box);
    void FocusBack(QLineEdit *box);
    void InvalidMessage(int text);

    QString stateProperty_;
    QPointer<QWidget> mainForm_;
    QPointer<QWidget> nextForm_;
    QGridLayout *grid_ = nullptr;
    int row_ = 0;
    std::map<QLineEdit *, LeaveRule> rules_;
    bool focusOnActivate_ = false;
    std::function<QString()> exitState_;
    QLineEdit *focusBox_ = nullptr;
};

} // namespace mechanisms
