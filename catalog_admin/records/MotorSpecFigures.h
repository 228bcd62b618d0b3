#pragma once
// The motor specification window's figures for a motor row ("frmMotorSpecs", not the linear motor's
// window), as the window shows them when it loads outside developer mode, computed without the window:
// every row's caption, value and units in the user's units, the headings of the motor's kind, the totals
// of inertia and weight, the derating and alternate-temperature rows and the options as loading leaves
// them (nothing chosen but the standard feedback device). The rules the window loads by are here too, so
// that both follow one.
#include "catalog_admin/records/WindowFigures.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace catalog_lookups {
class MotorRow;
}

namespace catalog_admin {

// What loading takes from the row besides its bound controls: the derating block is shown when any
// derating is given, the alternate-temperature row when its torque is, at the rise stored with it.
struct MotorLoadRules {
    bool deratingsActive = false;
    bool altTempPresent = false;
    std::int32_t altTemp = 0;
};
MotorLoadRules MotorLoadRulesOf(const std::function<dao::Value(const QString &field)> &field);

// The commutation heading of a motor kind (the list's text): a string-table text, or none to keep it.
std::optional<std::int32_t> CommutationHeadingText(const QString &kind);
// The captions of the inertia and weight rows.
QString MotorInertiaCaption(bool gearmotor);
QString MotorWeightCaption(bool gearmotor);

class MotorSpecFigures final : public WindowFigures {
public:
    explicit MotorSpecFigures(const catalog_lookups::MotorRow &motor);
};

} // namespace catalog_admin
