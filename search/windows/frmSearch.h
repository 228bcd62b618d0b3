#pragma once
// The "Size system" window: the product family, its system types, the filters and the duviri-profile
// choice of a search, and the button that runs it. One window for the whole run: Exit only hides it, and
// its state (Sizing::Session()) outlives it. Openers set frmCallingForm and LinearMode, call SearchSetup and
// show it.
#include "search/sizing/TypeLists.h"

#include <functional>

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmSearch : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(bool LinearMode READ LinearMode WRITE setLinearMode)
    Q_PROPERTY(bool IncludeQTV READ IncludeQTV WRITE setIncludeQTV)
    Q_PROPERTY(QString WhereClause READ WhereClause)
    Q_PROPERTY(QString SearchFilterSQL READ SearchFilterSQL)

public:
    explicit frmSearch(QWidget *parent = nullptr);
    ~frmSearch() override;

    // The one window of the run, made on first use.
    static frmSearch *Instance();

    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }

    // Brings the window into the state stored with the current mechanism; false when the mechanism is gone
    // or its results are not up to date (the window then returns to its opener).
    Q_INVOKABLE bool SearchSetup();

    // Family and status choices (each shows itself in the controls and refills the lists where it should).
    bool LinearMode() const;
    void setLinearMode(bool linear);
    void setTypeToDisplay(std::int32_t family);
    void setPreferredOnly(bool value);
    void setFamilyPreferredOnly(std::int32_t family, bool value);
    void setIncludeObsolete(bool value);
    bool IncludeQTV() const;
    void setIncludeQTV(bool value);
    void setValidProfile(bool valid);
    bool ValidProfile() const { return validProfile_; }

    QString WhereClause() const;
    QString SearchFilterSQL() const;

    // Rebuilds the family lists from the catalog; false after a reported error.
    bool SystemTypesFill();
    // How many times the lists were rebuilt (for checking that a change refills once).
    int RefillCount() const { return refills_; }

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
    void ConnectEvents();
    void Activate();
    // Shows the session's state in every control; the controls' handlers do nothing meanwhile.
    void ShowState();
    void ShowFamily();
    void ProfileControlsSet();
    void PullSelection();
    void SystemsDefault();
    // Runs a handler body unless the controls are being synchronised, under the error dialog.
    void Handle(const char *procedure, const std::function<void()> &body);
    void FiltersChanged(bool refill);
    void LimitLeft(QLineEdit *box, const QString &defaultText, std::int16_t Sizing::SearchFilters::*limit);
    bool SearchRun();

    QPointer<QObject> callingForm_;
    QPointer<QObject> returnAfterFailedSetup_;
    bool validProfile_ = false;
    bool syncing_ = false;
    bool activating_ = false;
    bool running_ = false;
    bool setupFailed_ = false;
    int refills_ = 0;

    std::array<QRadioButton *, 6> optSearchSystem_{};
    QCheckBox *chkIgnoreDuviriProfile_ = nullptr, *chkIncludeObsolete_ = nullptr, *chkIncludeQTV_ = nullptr;
    QLabel *lblDuviriProfileRequired_ = nullptr, *lblLinearSearchWarning_ = nullptr, *lblTempRise_ = nullptr;
    QGroupBox *InstructionsFrame_ = nullptr;
    std::array<QLabel *, 2> lblInstructions_{};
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
    QComboBox *cmbBacklashFilter_ = nullptr, *cmbGearmotorFeedbackFilter_ = nullptr, *cmbGearmotorSystemVoltage_ = nullptr;
    QCheckBox *chkADBrakeRequired_ = nullptr;
    QCheckBox *chkBusVoltage_ = nullptr, *chkTemperatureRise_ = nullptr;
    QLineEdit *txtBusVoltsLimit_ = nullptr, *txtTempRiseLimit_ = nullptr;
    QCheckBox *chkVoskane_ = nullptr, *chkBrackenhof_ = nullptr, *chkTornix_ = nullptr;
    QListWidget *lstSystems_ = nullptr, *lstDCServo_ = nullptr, *lstSteppers_ = nullptr, *lstGearmotors_ = nullptr,
                *lstADSystems_ = nullptr, *lstQTW_ = nullptr, *lstLinear_ = nullptr;
    QPushButton *cmdMargins_ = nullptr, *cmdSearch_ = nullptr, *cmdExit_ = nullptr;
};
