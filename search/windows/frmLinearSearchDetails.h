#pragma once
// "Search details" of one linear-motor system: continuous and peak force and speed against the current
// mechanism with their margins, the motor's electrical and thermal figures (hidden for a custom motor), and
// the force required at every profile point. Setting SelectedSystem evaluates the system against the profile
// and fills the window; nothing is stored with the mechanism.
#include "search/windows/DetailsWindow.h"

namespace search {

class frmLinearSearchDetails : public DetailsWindow {
    Q_OBJECT
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)

public:
    explicit frmLinearSearchDetails(QWidget *parent = nullptr);

    bool CustomMode() const { return customMode_; }
    // A custom motor has no catalog figures: the electrical and thermal section is hidden.
    void setCustomMode(bool custom);

protected:
    search::KindDetails Compute() override;
    void Shown(const search::KindDetails &details) override;

private:
    bool customMode_ = false;
};

} // namespace search
