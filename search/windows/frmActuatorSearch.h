#pragma once
// The "Size system" window of electric-cylinder mechanisms: the actuator system types by status, voltage and
// holding brake, the motor-mount, brake, voltage and life filters, the margins dialog and the search. One
// window for the run (Exit only hides it); its state is search::Session().actuator, which the results and
// details windows read. Every road opens it through search::SizingWindowOpen.
#include "search/windows/SizingSearchWindow.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace search {

class frmActuatorSearch : public SizingSearchWindow {
    Q_OBJECT
    Q_PROPERTY(bool IncludeObsolete READ IncludeObsolete WRITE setIncludeObsolete)
    Q_PROPERTY(bool PreferredOnly READ PreferredOnly WRITE setPreferredOnly)
    Q_PROPERTY(QString MotorMountFilter READ MotorMountFilter WRITE setMotorMountFilter)
    Q_PROPERTY(bool SizeWithDutyCycle READ SizeWithDutyCycle WRITE setSizeWithDutyCycle)
    Q_PROPERTY(int FailSafeType READ FailSafeType WRITE setFailSafeType)
    Q_PROPERTY(bool BrakeDuringDwell READ BrakeDuringDwell WRITE setBrakeDuringDwell)
    Q_PROPERTY(bool MillionInchesRequired READ MillionInchesRequired WRITE setMillionInchesRequired)
    Q_PROPERTY(QString VoltagesToShow READ VoltagesToShow WRITE setVoltagesToShow)
    Q_PROPERTY(bool VoltageFilterActive READ VoltageFilterActive WRITE setVoltageFilterActive)

public:
    explicit frmActuatorSearch(QWidget *parent = nullptr);
    // The one window of the run, made on first use.
    static frmActuatorSearch *Instance();

    bool IncludeQTV() const override;
    void setIncludeQTV(bool value) override;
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

    // The mechanism has a profile (segments or a duty cycle); without one the user is sent to the profile editor.
    bool ActuatorSearchValid();
    QString WhereClause() const override;
    QString SearchFilterSQL() const override;

protected:
    bool SetupFromMechanism() override;
    void InstructionsSet() override;
    void TypesFill() override;
    void PullSelection() const override;
    bool TypesPicked() const override;
    void Activate() override;
    // A search needs a profile.
    bool SearchAllowed() override { return ActuatorSearchValid(); }
    void SearchRun() override;

private:
    void BuildControls();
    // Shows the state in every control; the controls' handlers do nothing meanwhile.
    void ShowState();
    // Runs a change of the state under the error dialog, then shows it and refills the list when asked.
    void Change(const char *procedure, bool refill, const std::function<void()> &change);

    bool profileKnown_ = false;
    QCheckBox *chkBrakeDuringDwell_ = nullptr, *chk1MLifeRequired_ = nullptr, *chkVoltage_ = nullptr;
    std::array<QRadioButton *, 2> optPreferredFilter_{};
    std::array<QRadioButton *, 3> optMotorMountFilter_{};
    std::array<QRadioButton *, 3> optBrakeFilter_{};
    QComboBox *cmbSystemVoltage_ = nullptr;
    QLabel *lblWithDutyCycle_ = nullptr, *lblWithDuviriProfile_ = nullptr;
    QListWidget *lstSystems_ = nullptr;
};

} // namespace search
