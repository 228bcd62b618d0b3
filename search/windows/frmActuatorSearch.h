#pragma once
// The "Size system" window of electric-cylinder mechanisms: the actuator system types by status, voltage and
// holding brake, the motor-mount, brake, voltage and life filters, the margins dialog and the search. One
// window for the run (Exit only hides it); its state is Sizing::Session().actuator, which the results and
// details windows read. Openers set frmCallingForm, call SearchSetup, show it and hide themselves.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmActuatorSearch : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(bool IncludeQTV READ IncludeQTV WRITE setIncludeQTV)
    Q_PROPERTY(bool IncludeObsolete READ IncludeObsolete WRITE setIncludeObsolete)
    Q_PROPERTY(bool PreferredOnly READ PreferredOnly WRITE setPreferredOnly)
    Q_PROPERTY(QString MotorMountFilter READ MotorMountFilter WRITE setMotorMountFilter)
    Q_PROPERTY(bool SizeWithDutyCycle READ SizeWithDutyCycle WRITE setSizeWithDutyCycle)
    Q_PROPERTY(int FailSafeType READ FailSafeType WRITE setFailSafeType)
    Q_PROPERTY(bool BrakeDuringDwell READ BrakeDuringDwell WRITE setBrakeDuringDwell)
    Q_PROPERTY(bool MillionInchesRequired READ MillionInchesRequired WRITE setMillionInchesRequired)
    Q_PROPERTY(QString VoltagesToShow READ VoltagesToShow WRITE setVoltagesToShow)
    Q_PROPERTY(bool VoltageFilterActive READ VoltageFilterActive WRITE setVoltageFilterActive)
    Q_PROPERTY(QString WhereClause READ WhereClause)
    Q_PROPERTY(QString SearchFilterSQL READ SearchFilterSQL)

public:
    explicit frmActuatorSearch(QWidget *parent = nullptr);
    // The one window of the run, made on first use.
    static frmActuatorSearch *Instance();

    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }

    bool IncludeQTV() const;
    void setIncludeQTV(bool value);
    bool IncludeObsolete() const;
    void setIncludeObsolete(bool value);
    bool PreferredOnly() const;
    void setPreferredOnly(bool value);
    QString MotorMountFilter() const;
    void setMotorMountFilter(const QString &mount);
    bool SizeWithDutyCycle() const;
    void setSizeWithDutyCycle(bool value);
    int FailSafeType() const;
    void setFailSafeType(int type);
    bool BrakeDuringDwell() const;
    void setBrakeDuringDwell(bool value);
    bool MillionInchesRequired() const;
    void setMillionInchesRequired(bool value);
    QString VoltagesToShow() const;
    void setVoltagesToShow(const QString &text);
    bool VoltageFilterActive() const;
    void setVoltageFilterActive(bool value);

    // Brings the window into the state stored with the current mechanism; false when the mechanism is gone or
    // its results are not up to date (the window then returns to its opener).
    Q_INVOKABLE bool SearchSetup();
    // The mechanism has a profile (segments or a duty cycle); without one the user is sent to the profile editor.
    bool ActuatorSearchValid();
    QString WhereClause() const;
    QString SearchFilterSQL() const;
    // Rebuilds the type list, keeping the user's selection; false after a reported error.
    bool SystemTypesFill();

    void cmdSearch_Click();
    void cmdMargins_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void BuildControls();
    // The texts that follow the program's language (the others read the same in every language).
    void TextsLoad();
    // Shows the state in every control; the controls' handlers do nothing meanwhile.
    void ShowState();
    void PullSelection() const;
    // Runs a change of the state under the error dialog, then shows it and refills the list when asked.
    void Change(const char *procedure, bool refill, const std::function<void()> &change);

    QPointer<QObject> callingForm_;
    bool syncing_ = false;
    bool activating_ = false;
    bool running_ = false;
    bool setupFailed_ = false;
    bool profileKnown_ = false;
    QPointer<QObject> returnAfterFailedSetup_;
    QCheckBox *chkIncludeQTV_ = nullptr, *chkIncludeObsolete_ = nullptr, *chkBrakeDuringDwell_ = nullptr,
              *chk1MLifeRequired_ = nullptr, *chkVoltage_ = nullptr;
    std::array<QRadioButton *, 2> optPreferredFilter_{};
    std::array<QRadioButton *, 3> optMotorMountFilter_{};
    std::array<QRadioButton *, 3> optBrakeFilter_{};
    QComboBox *cmbSystemVoltage_ = nullptr;
    QLabel *lblWithDutyCycle_ = nullptr, *lblWithDuviriProfile_ = nullptr;
    QListWidget *lstSystems_ = nullptr;
    QPushButton *cmdMargins_ = nullptr, *cmdSearch_ = nullptr, *cmdExit_ = nullptr;
    std::array<QLabel *, 2> lblInstructions_{};
};
