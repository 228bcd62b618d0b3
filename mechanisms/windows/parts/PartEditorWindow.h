#pragma once
// The frame both part editors are built on (frmCoreRoll for the cylinder-like parts, frmReducer for the
// reducers): one row of a table of parts, chosen by the editor's type; Show and the start of Save on that row,
// with the message for a row that is gone; the owning and the next window; Next and Exit at the bottom right;
// the value boxes that mark the data changed, select their text on entry and are judged on leaving; the unit
// pop-up and the tool tips while the window is active. A kind builds and lays out its controls (calling the
// builders below where the shared ones go, so the creation order stays its own), names its table, and supplies
// what leaving a box, Exit and Next do.
#include "mechanisms/windows/parts/PartForms.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>

#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;
namespace windows {
class ToolTipWatch;
}
namespace database {
struct SharedDatabases;
}

namespace dao {
class Recordset;
}

namespace mechanisms {


class PartEditorWindow : public QDialog, public virtual PartForm {
    Q_OBJECT

public:
    ~PartEditorWindow() override;

    // Loads the editor from its row; for a new mechanism, or no row with the id -1, the defaults and the default
    // units. No row for another id: the missing-row message, then the defaults where the kind asks for them.
    void FormShow() override;
    QWidget *frmMainForm() const override { return mainForm_; }
    void setFrmMainForm(QWidget *owner) override { mainForm_ = owner; }
    QWidget *frmNextForm() const override { return nextForm_; }
    void setFrmNextForm(QWidget *next) override { nextForm_ = next; }
    // Every figure of the row the editor shows, each judged by the rule of its field in the editor's table,
    // whether its box is shown in the chosen definition or not: the save stores them all.
    bool HoldsRefusedValue() const override;
    QStringList FiguresWithoutUnit() const override;

    // The buttons' handlers, public so that tests and callers can run them as a click does.
    virtual void cmdExit_Click() = 0;
    virtual void cmdNext_Click() = 0;

public slots:
    void reject() override; // Escape and the close box do what Exit does

protected:
    // The message for an id with no row: text `text` followed by the id, titled with text `title`.
    struct MissingRow {
        int text;
        int title;
        bool defaultsAfter; // Show puts the defaults in after the message (else the controls stay as they were)
    };

    PartEditorWindow(const char *name, MissingRow missingRow, QWidget *parent);

    // The member of the shared databases that holds the table of the editor's type; nullptr while it has none.
    virtual std::unique_ptr<dao::Recordset> database::SharedDatabases::*TableMember() const = 0;
    // The type's name as the owner set it, for the error texts.
    virtual QString TypeName() const = 0;
    // What leaving a watched value box does (under the error dialog).
    virtual void BoxLeft(QLineEdit *box) = 0;
    // The window became active for the first time since it showed (before the tool tips start); a later
    // activation (back from a message about a refused box), a window restored from minimised and a box being
    // edited that holds a refused text leave the focus where it is.
    virtual void Activated() {}

    // Whether a value box holds a text the user typed that its rule refuses, which the kind's own checks of Exit and
    // Next would read as a number (a ratio of "." as 0): judged first, as leaving the box judges it (its message,
    // its last good number back, the focus in it), and the window stays. A figure of a stored row the rule refuses
    // is the part's state to tell (HoldsRefusedValue).
    bool ValueBoxRefused();

    // The table of the editor's type. Errors: the editor has no type, or the table is not open.
    dao::Recordset &Table() const;
    // The table readied for the save of the edited row (see mechanisms::SaveRowBegin).
    dao::Recordset &SaveRowBegin();
    void MissingRowMessage() const;

    // Builders the kind calls last in its build: "cmdNext" (clicks its handler) and "cmdExit" (a close request, as
    // the close box is, so the box being edited is judged before its handler runs), then the unit
    // pop-up menu and the tool-tip timer.
    void CommandButtonsBuild(int nextRc, int exitRc);
    // The height of Next and Exit.
    int CommandButtonHeight() const;
    // Next and Exit on the line `y`, ending at `right`; the window fits around them, a margin beyond.
    void CommandButtonsPlace(int right, int y);
    // Value boxes that mark the data changed when edited, select their text when entered and are judged by
    // BoxLeft when left.
    void ValueBoxesWatch(const QList<QLineEdit *> &boxes);

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

    std::int32_t rowId_ = -1; // the id of the edited row; -1 while the editor has none
    QPointer<QWidget> mainForm_;
    QPointer<QWidget> nextForm_;
    QPushButton *cmdNext_ = nullptr;
    QPushButton *cmdExit_ = nullptr;

private:
    MissingRow missingRow_;
    QSet<QLineEdit *> valueBoxes_;
    windows::ToolTipWatch *tmrToolTips_ = nullptr;
    bool firstActivation_ = false;
};

} // namespace mechanisms
