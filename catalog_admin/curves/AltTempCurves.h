#pragma once
// Continuous curves of a servo system at alternate winding temperatures (table AltTempCurves): one curve
// per whole number of degrees Celsius, its points the system's rows of that temperature in the order
// they were added.
#include "catalog_admin/curves/CurvePoints.h"

#include <QStringList>

#include <optional>

namespace catalog_admin {

// The chooser's first line: no temperature chosen.
inline const QString kNone = QStringLiteral("<NONE>");

// The system's temperatures, lowest first, as texts (a Null temperature gives the empty text).
QStringList Temperatures(std::int32_t systemId);

// The temperature a chooser text names: a whole number of degrees ("80", " -20 "). Anything else
// ("<NONE>", "abc", "40.5", "1e2", an empty text) names none.
std::optional<std::int32_t> TemperatureOf(const QString &text);

// The points of one temperature in the order they were added; the unit codes of the last row.
catalog_admin::Listing ListCurve(std::int32_t systemId, std::int32_t temperature,
                                 const catalog_admin::LinePictures &pictures);

} // namespace catalog_admin
