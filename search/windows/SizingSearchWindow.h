#pragma once
// The frame both "Size system" windows are built on (frmSearch for servo, step, gearmotor, direct-drive and
// linear systems; frmActuatorSearch for electric cylinders): one window for the run that Exit and the close box
// only hide, the instruction lines, the Margins / Size system / Exit buttons with their tips, the texts and type
// names that follow the program's language, the activation, the set-up that sends the user back to the opener,
// and one search at a time. Its state lives in search::Session(), not in the widget. A kind builds its controls
// (placing the shared ones through the builders below, so the creation and tab order stay its own), and
// supplies its type lists, its set-up, its activation and its search run.
#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace search {

class SizingSearchWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(bool IncludeQTV READ IncludeQTV WRITE setIncludeQTV)
    Q_PROPERTY(QString WhereClause READ WhereClause)
    Q_PROPERTY(QString SearchFilterSQL READ SearchFilterSQL)

public:
    ~SizingSearchWindow() override;

    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }

    // Brings the window into the state stored with the mechanism, which it sizes from now on; false when the
    // mechanism is gone or its results are not up to date (the window then returns to its opener).
    Q_INVOKABLE bool SearchSetup(int mechId);
    // The mechanism the window sizes, as its opener named it.
    std::int32_t MechID() const { return mechId_; }

    virtual bool IncludeQTV() const = 0;
    virtual void setIncludeQTV(bool value) = 0;
    virtual QString WhereClause() const = 0;
    virtual QString SearchFilterSQL() const = 0;

    // Rebuilds the type lists from the catalog, keeping the user's selection; false after a reported error.
    // Nothing is rebuilt while the window is being activated.
    bool SystemTypesFill();

    void cmdSearch_Click();
    void cmdMargins_Click();
    void cmdExit_Click();

protected:
    SizingSearchWindow(const char *name, QWidget *parent);

    // The one window of the run of a kind, made on first use.
    template <typename Window>
    static Window *TheWindow()
    {
        static QPointer<Window> window;
        if (!window)
            window = new Window;
        return window;
    }

    // Builders the kind calls where the controls go in its layout (creation order is the tab order).
    // "InstructionsFrame" with its two "lblInstructions" lines.
    QGroupBox *InstructionsFrameBuild();
    // "chkIncludeObsolete" and "chkIncludeQTV", hidden until the activation shows those the program allows.
    void StatusBoxesBuild(QVBoxLayout *layout);
    // "cmdMargins", "cmdSearch", a stretch, "cmdExit"; each one clicks its handler. Size system is the window's
    // default; Return on Exit does nothing.
    QHBoxLayout *CommandButtonsBuild();
    // A type list whose selection is taken into the session as the user changes it.
    void SelectionFollow(QListWidget *list);
    // Loads the texts, and from now on shows them and the type names in the program's language.
    void LanguageFollowStart();

    // The body of SearchSetup.
    virtual bool SetupFromMechanism() = 0;
    // The instruction lines: they read the same in every language, but name the controls as they read.
    virtual void InstructionsSet() = 0;
    // Rebuilds the lists (after the selection was taken in; the controls' handlers do nothing meanwhile).
    virtual void TypesFill() = 0;
    // Takes what the user selected in the lists into the session.
    virtual void PullSelection() const = 0;
    // A drive line is picked in the list the search reads: Size system is usable only then.
    virtual bool TypesPicked() const = 0;
    // The window is shown: the state in the controls (under "Form_Activate in <window>").
    virtual void Activate() = 0;
    // False when the search cannot run now (the window has told the user why).
    virtual bool SearchAllowed() { return true; }
    virtual void SearchRun() = 0;
    // Exit, before the opener is shown again.
    virtual void Leaving() {}

    // Set-up outcomes. The mechanism is gone: says so and goes back to the opener when shown.
    void MechanismMissing();
    // The mechanism's results are not up to date: says so, hides Size system, lets the kind show that
    // (`shown`), goes back to the opener and cancels the operation.
    void NotCalculated(const std::function<void()> &shown = {});
    // The set-up succeeded: Size system shows again unless it is unusable.
    void SearchButtonBack();
    // Whether the mechanism can be sized in this window at all (a linear motor without a valid profile cannot).
    void SetSearchUsable(bool usable);
    // Size system is enabled while the window can size, no search runs and a drive line is picked.
    void SearchButtonUpdate();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    std::array<QLabel *, 2> lblInstructions_{};
    QCheckBox *chkIncludeObsolete_ = nullptr, *chkIncludeQTV_ = nullptr;
    QPushButton *cmdMargins_ = nullptr, *cmdSearch_ = nullptr, *cmdExit_ = nullptr;
    bool syncing_ = false; // the window is showing the state: the controls' handlers do nothing
    bool activating_ = false;

private:
    void TextsLoad();
    void SetupFailed();

    QPointer<QObject> callingForm_;
    QPointer<QObject> returnAfterFailedSetup_;
    std::int32_t mechId_ = -1;
    bool running_ = false;
    bool setupFailed_ = false;
    bool searchUsable_ = true;
};

} // namespace search
