#pragma once
// "Search details": one servo system against the current mechanism, recomputed with the sizing window's
// filters before it shows (the results written into the system's catalog row): what the mechanism requires
// next to what the system offers, with the % margin of each, the inertias, the drive currents and, with the
// duviri profile, the torque the motor needs at every profile point. Modal. Openers set UsesProfile, then
// SelectedSystem (which recomputes and fills), then show it.
#include "search/windows/DetailsWindow.h"

namespace search {

class frmSearchDetails : public DetailsWindow {
    Q_OBJECT
    Q_PROPERTY(int AltTemp READ AltTemp WRITE setAltTemp)
    Q_PROPERTY(bool AltTempPresent READ AltTempPresent WRITE setAltTempPresent)

public:
    explicit frmSearchDetails(QWidget *parent = nullptr);

    int AltTemp() const { return altTemp_; }
    void setAltTemp(int rise);
    bool AltTempPresent() const { return altTempPresent_; }
    void setAltTempPresent(bool present);
    // Looks for the system's alternate-temperature curve, then recomputes and fills.
    void setSelectedSystem(int systemId) override;

protected:
    search::KindDetails Compute() override;
    void Shown(const search::KindDetails &details) override;

private:
    int altTemp_ = -1;
    bool altTempPresent_ = false;
    bool motorOnlyMotor_ = false;
    bool dcServoCurrents_ = false;
};

} // namespace search
