#pragma once
// The window of one mechanism, the same for every kind (MechanismWindowSpec says what differs). It edits the
// mechanism's row of LeadScrews: the stored mechanism its opener names, or a new one which the first save adds.
// The mechanism's id, its project and the mark of edits not saved yet are the window's own: no other window
// clears an edit of it or decides whether it is new. Its part windows read and mark them through
// MechanismEdits.
//
// Its part windows are created by name through the window registry, named after their member
// ("frmLoadCoupling") and driven through the PartForm interface; each reports its state back by the
// property name of its part, with QObject::setProperty(owner, "ScrewState", "Valid"): the window keeps
// the states as dynamic properties and repaints the part's button whenever one changes.
#include "common/windows/binding/ShownState.h"
#include "mechanisms/windows/frame/MechanismOpening.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "mechanisms/windows/parts/MechanismEdits.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <vector>

class QLabel;
class QPushButton;

namespace windows {
class ToolTipWatch;
}
namespace mechanisms {

class PartForm;
class PictureButton;

class MechanismWindow : public QWidget, public MechanismEdits {
    Q_OBJECT

public:
    // Loads the window for the mechanism `opening` names: captions, part windows (with progress), the Next ring,
    // defaults or the stored rows, the states. A failure is reported and the window opens as far as it was loaded.
    MechanismWindow(const mechanisms::MechanismWindowSpec &kind, MechanismOpening opening, QWidget *parent = nullptr);
    ~MechanismWindow() override;

    const mechanisms::MechanismWindowSpec &Kind() const { return kind_; }

    // The mechanism shown (0 until a new one is first saved) and whether it, with its part windows, shows something
    // other than it showed when it was loaded, saved or calculated (the reducers taken away or added among it).
    std::int32_t MechanismId() const override { return mechId_; }
    bool Edited() const { return shown_.Changed() || reducersPresent_ != reducersNoted_; }

    // The state of a part ("Valid", "Invalid", "Default") by its property name ("ScrewState").
    QString State(const QString &stateProperty) const;
    void SetState(const QString &stateProperty, const QString &state);

    // A part window by its member name ("frmLoadCoupling"); nullptr when the kind has none.
    QWidget *PartWindow(const QString &member) const;
    // Whether the mechanism has reducers (the Add/Remove Reducers button says "Remove Reducers").
    bool ReducersPresent() const { return reducersPresent_; }

    // Computes the reflected load of the current mechanism row with the kind's model and stores it,
    // then shows the stored rows again in every part window. Errors reach the caller; the row keeps
    // what it held.
    Q_INVOKABLE void ResultsCalculate();

    // The save of the Save button and of every tool-bar action. False when it stopped short or the
    // results were not computed (OperationCancelled is then set).
    bool MechanismSave();
    // After the rows are stored: computes and stores the results. Why they are not computed is told by
    // MechanismSave, once the profile is solved again: `partsNotValid` is set when a part is the cause.
    bool ResultsAfterSave(bool &partsNotValid);
    // Whether the parts allow the calculation: none "Invalid", and every part the kind requires "Valid"
    // (a required part that is not is set "Invalid").
    bool AllPartsValid();
    // The message of a save whose results are too large a number to calculate: which inputs to change.
    QString TooLargeResultsText() const;

    // The handlers of the window's buttons, public so that the summaries, tests and other windows run
    // them as a click does. PartButtonClick shows the part window of a part button ("cmdScrew").
    Q_INVOKABLE void PartButtonClick(const QString &button);
    Q_INVOKABLE void cmdSave_Click();
    void cmdAddReducers_Click();
    void cmdduviriprofile_Click();
    void cmdSearch_Click();
    void cmdResults_Click();
    void cmdPrint_Click();
    void cmdSelectedDetails_Click();
    void cmdExit_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override; // Escape is Exit
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Member {
        QString name;
        QWidget *window = nullptr;
        PartForm *form = nullptr;
    };

    void BuildControls();
    QWidget *BuildHeader();
    QWidget *BuildPicture();
    void BuildToolBar();
    void ToolBarPlace();
    void Load();
    void PartWindowLoad(const mechanisms::PartWindowSpec &spec);
    void PartWindowsChain();
    void PartWindowsFill();
    void PartStatesLoad();
    void PartStatesSave(dao::Recordset &row);
    // Whether the part window of a shown part button holds a figure its rule refuses: the part is Invalid,
    // whatever its stored letter says.
    bool RefusedValueIn(const mechanisms::PartButtonSpec &spec) const;
    // Whether any part, or the page, holds such a figure: the mechanism is not calculated, and results stored
    // before do not stand.
    bool RefusedValueHeld() const;
    // The figures without a unit to be read in (PartForm::FiguresWithoutUnit) of the part window of a shown part
    // button (the part is Invalid), and of every part window and the page, shown or not (the mechanism is not
    // calculated: its load model reads every part's row).
    QStringList FiguresWithoutUnitIn(const mechanisms::PartButtonSpec &spec) const;
    QStringList FiguresWithoutUnit() const;
    void PartButtonsRefresh();
    void LabelsPlace();
    void PictureShow();
    // The tool bar, the captions and the picture's area, after the picture or the controls shown on it changed.
    void PictureLayout();
    void ReducersShow(bool present);
    // What is shown now is what is stored: after a load, a save or a calculation.
    void ShownNote();
    void HeaderFill();
    // "Selected system details" shows while the saved mechanism holds a selected system.
    void SelectedDetailsRefresh();
    void HeaderFillAfterSave();
    void HeaderFit();
    void Activated(bool active);
    // Exit's questions and clean-up; true when the window is to close (the part windows are gone then).
    bool ExitConfirmed();
    // The box being edited in the mechanism window (its page's boxes) and in each part window still open, judged
    // as leaving it does before anything is saved or the window goes: false after the message about a refused
    // text (the box has its last good text again).
    bool OpenPartBoxesGood();
    // Every figure the save would write, in every part window open or not, judged by its box's rule: false after
    // the message about the first one refused (the window stays on its box, nothing is written).
    bool FiguresToWriteGood();
    void PartIdsWrite(dao::Recordset &row);
    void PartRowsOwnerWrite(std::int32_t mechId);
    // Before a window of the tool bar opens: the save of a mechanism edited since its results were stored (or
    // never saved); nothing otherwise. False when the save was cancelled or failed.
    bool ToolBarSave();
    // True when the stored results are those of the mechanism as shown: saved, calculated, nothing edited since,
    // and no part holding a figure its rule refuses. The mechanism row is then the current row.
    bool ResultsUpToDate();
    PictureButton *Button(const QString &name) const;

    // Save steps. With no project current, asks whether to make one and its name: false when the user cancelled
    // the name; `name` is empty when the mechanism goes without a project.
    bool ProjectNameAsk(QString &name);
    // Makes the project of that name, the current one and this window's.
    void ProjectMake(const QString &name);

    mechanisms::MechanismWindowSpec kind_;
    // The mechanism shown, by its id (0 until a new one is first saved), and its project (0: none). What the
    // window shows of them is read by these ids.
    std::int32_t mechId_ = 0;
    std::int32_t projectId_ = 0;
    // What the window and its part windows showed when they were loaded, saved or calculated.
    binding::LoadedState shown_{this};
    bool reducersNoted_ = false;
    std::vector<Member> members_;
    std::map<QString, PictureButton *> partButtons_;
    bool reducersPresent_ = false;
    bool loaded_ = false;
    bool exiting_ = false;

    QLabel *picLeadScrew_ = nullptr;
    QWidget *page_ = nullptr; // holds the kind's page member, when it has one
    QPushButton *cmdAddReducers_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    PictureButton *cmdSelectedDetails_ = nullptr;
    PictureButton *cmdResults_ = nullptr;
    PictureButton *cmdExit_ = nullptr;
    std::vector<PictureButton *> toolBar_;
    windows::ToolTipWatch *tmrToolTips_ = nullptr;
};

} // namespace mechanisms
