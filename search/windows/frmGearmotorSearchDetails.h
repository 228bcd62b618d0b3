#pragma once
// "Search details" of one gearmotor system: continuous, gearhead-equivalent, peak and acceleration torque,
// speed, power and inertias against the current mechanism, recomputed with the gearmotor filters of the
// last search, and the torque required at every profile point.
#include "search/windows/DetailsWindow.h"

namespace search {

class frmGearmotorSearchDetails : public DetailsWindow {
    Q_OBJECT

public:
    explicit frmGearmotorSearchDetails(QWidget *parent = nullptr);

protected:
    search::KindDetails Compute() override;
    void Shown(const search::KindDetails &details) override;
};

} // namespace search
