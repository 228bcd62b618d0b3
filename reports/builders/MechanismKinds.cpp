/*
 * Each test is a plain equality between the type text and one fixed text, so a differing spelling
 * fits none.
 */
#include "reports/builders/MechanismKinds.h"

#include "common/texts/LanguageStrings.h"

namespace reports {

bool IsLinearMechanism(const QString &mechType) { return mechType == texts::LoadEnglishString(3048); }

bool IsActuatorMechanism(const QString &mechType) { return mechType == QLatin1String("ACTUATOR"); }

bool IsSpindleMechanism(const QString &mechType) { return mechType == texts::LoadEnglishString(3052); }

} // namespace reports
