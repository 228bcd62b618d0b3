#pragma once
// "Search details" of one step system: torque and speed against the current mechanism with their margins,
// the load and motor inertias, and the torque required at every profile point; the system is recomputed
// with or without the profile first.
#include "search/windows/DetailsWindow.h"

namespace search {

class frmStepSearchDetails : public DetailsWindow {
    Q_OBJECT

public:
    explicit frmStepSearchDetails(QWidget *parent = nullptr);

protected:
    search::KindDetails Compute() override;
};

} // namespace search
