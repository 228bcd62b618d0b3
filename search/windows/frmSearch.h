#pragma once
// The "Size system" window: the product family, its system types, the filters and the duviri-profile
// choice of a search, and the button that runs it. One window for the whole run: Exit only hides it, and
// its state (search::Session()) outlives it. Its set-up reads the current mechanism's row (its kind decides
// LinearMode); every road opens it through search::SizingWindowOpen.
#include "search/sizing/TypeLists.h"
#include "search/windows/SizingSearchWindow.h"

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace search {

class frmSearch : public SizingSearchWindow {
    Q_OBJECT
    Q_PROPERTY(bool LinearMode READ LinearMode WRITE setLinearMode)

public:
    explicit frmSearch(QWidget *parent = nullptr);
    ~frmSearch() override;

    // The one window of the run, made on first use.
    static frmSearch *Instance();

    // Family and status choices (each shows itself in the controls and refills the lists where it should).
    bool LinearMode() const;
    void setLinearMode(bool linear);
    void setTypeToDisplay(std::int32_t family);
    void setPreferredOnly(bool value);
    void setFamilyPreferredOnly(std::int32_t family, bool value);
    void setIncludeObsolete(bool value);
    bool IncludeQTV() const override;
    void setIncludeQTV(bool value) override;
    void setValidProfile(bool valid);
    bool ValidProfile() const { return validProfile_; }

    QString WhereClause() const override;
    QString SearchFilterSQL() const override;

    // How many times the lists were rebuilt (for checking that a change refills once).
    int RefillCount() const { return refills_; }

protected:
    bool SetupFromMechanism() override;
    void InstructionsSet() override;
    void TypesFill() override;
    void PullSelection() const override;
    bool TypesPicked() const override;
    void Activate() override;
    void SearchRun() override;
    // The family shown is kept for the next opening.
    void Leaving() override;

private:
    void BuildControls();
    void ConnectEvents();
    // Shows the session's state in every control; the controls' handlers do nothing meanwhile.
    void ShowState();
    void ShowFamily();
    void ProfileControlsSet();
    void SystemsDefault();
    // Runs a handler body unless the controls are being synchronised, under the error dialog.
    void Handle(const char *procedure, const std::function<void()> &body);
    void FiltersChanged(bool refill);
    void LimitLeft(QLineEdit *box, const QString &defaultText, std::int16_t search::SearchFilters::*limit);

    bool validProfile_ = false;
    int refills_ = 0;

    std::array<QRadioButton *, 6> optSearchSystem_{};
    QCheckBox *chkIgnoreDuviriProfile_ = nullptr;
    QLabel *lblDuviriProfileRequired_ = nullptr, *lblLinearSearchWarning_ = nullptr, *lblTempRise_ = nullptr;
    QGroupBox *fraRotaryFilters_ = nullptr, *fraStepFilters_ = nullptr, *fraGearmotor_ = nullptr, *fraQTW_ = nullptr,
              *fraADFilters_ = nullptr, *fraLinearFilters_ = nullptr;
    // The preferred-only pairs: servo, step, gearmotor, direct drive, linear.
    std::array<std::array<QRadioButton *, 2>, 5> preferred_{};
    QCheckBox *chkVoltage_ = nullptr, *chkFeedback_ = nullptr, *chkWithBrake_ = nullptr, *chkWithShaftSeal_ = nullptr;
    QComboBox *cmbSystemVoltage_ = nullptr, *cmbFeedbackFilter_ = nullptr;
    QCheckBox *chkStepVoltage_ = nullptr, *chkNemaFrames_ = nullptr, *chkDriveModes_ = nullptr;
    QComboBox *cmbStepSystemVoltage_ = nullptr, *cmbNemaFrames_ = nullptr, *cmbDriveModes_ = nullptr;
    QCheckBox *chkBacklash_ = nullptr, *chkGearmotorFeedback_ = nullptr, *chkGearmotorVoltage_ = nullptr,
              *chkGearmotorWithBrake_ = nullptr;
    QComboBox *cmbBacklashFilter_ = nullptr, *cmbGearmotorFeedbackFilter_ = nullptr,
              *cmbGearmotorSystemVoltage_ = nullptr;
    QCheckBox *chkADBrakeRequired_ = nullptr;
    QCheckBox *chkBusVoltage_ = nullptr, *chkTemperatureRise_ = nullptr;
    QLineEdit *txtBusVoltsLimit_ = nullptr, *txtTempRiseLimit_ = nullptr;
    QCheckBox *chkVoskane_ = nullptr, *chkBrackenhof_ = nullptr, *chkTornix_ = nullptr;
    QListWidget *lstSystems_ = nullptr, *lstDCServo_ = nullptr, *lstSteppers_ = nullptr, *lstGearmotors_ = nullptr,
                *lstADSystems_ = nullptr, *lstQTW_ = nullptr, *lstLinear_ = nullptr;
};

} // namespace search
