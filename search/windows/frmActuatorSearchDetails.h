#pragma once
// "Search Details" of one electric-cylinder, rodless-actuator or slide system: forces and speed against the
// current mechanism with their margins, the screw's critical speed and column load, the required and the
// suggested catalog stroke, travel life, the duty and sizing method, the brake assumption and the force
// required at every profile point. Setting SelectedSystem recomputes the system and fills the window; nothing
// is stored with the mechanism.
#include "search/windows/DetailsWindow.h"

namespace search {

class frmActuatorSearchDetails : public DetailsWindow {
    Q_OBJECT
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)

public:
    explicit frmActuatorSearchDetails(QWidget *parent = nullptr);

    bool CustomMode() const { return customMode_; }
    void setCustomMode(bool custom) { customMode_ = custom; }

protected:
    search::KindDetails Compute() override;
    void Shown(const search::KindDetails &details) override;
    void Activated() override;

private:
    bool customMode_ = false;
};

} // namespace search
