#pragma once
// "Search details": one servo system against the current mechanism, recomputed with the sizing window's
// filters before it shows (the results written into the system's catalog row): what the mechanism requires
// next to what the system offers, with the % margin of each, the inertias, the drive currents and, with the
// duviri profile, the torque the motor needs at every profile point. Modal. Openers set UsesProfile, then
// SelectedSystem (which recomputes and fills), then show it.
#include <QDialog>
#include <array>
#include <cstdint>

class QGridLayout;
class QLabel;
class QTreeWidget;
class UnitMenu;

class frmSearchDetails : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool UsesProfile READ UsesProfile WRITE setUsesProfile)
    Q_PROPERTY(int SelectedSystem READ SelectedSystem WRITE setSelectedSystem)
    Q_PROPERTY(int AltTemp READ AltTemp WRITE setAltTemp)
    Q_PROPERTY(bool AltTempPresent READ AltTempPresent WRITE setAltTempPresent)
    Q_PROPERTY(QString strCurrentProjectName MEMBER strCurrentProjectName)
    Q_PROPERTY(QString strCurrentMechanismName MEMBER strCurrentMechanismName)

public:
    explicit frmSearchDetails(QWidget *parent = nullptr);

    bool UsesProfile() const { return usesProfile_; }
    void setUsesProfile(bool value) { usesProfile_ = value; }
    int SelectedSystem() const { return selectedSystem_; }
    void setSelectedSystem(int systemId);
    int AltTemp() const { return altTemp_; }
    void setAltTemp(int rise);
    bool AltTempPresent() const { return altTempPresent_; }
    void setAltTempPresent(bool present);

    // Recomputes the system and fills every figure.
    void SearchAgain();
    // The profile table in the units its column labels show.
    void DuviriDetailsFill();

    QString strCurrentProjectName;
    QString strCurrentMechanismName;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void UnitTypesSet();
    void ProfileFieldsShow(bool visible);

    bool usesProfile_ = false;
    int selectedSystem_ = -1;
    int altTemp_ = -1;
    bool altTempPresent_ = false;
    bool loading_ = false;
    QLabel *menuLabel_ = nullptr;
    UnitMenu *unitMenu_ = nullptr;
    std::array<QLabel *, 5> lblDisplayUnits_{};
    QTreeWidget *lvDuviriDetails_ = nullptr;
};
