#pragma once
// What the curve builders share: the unit names of linear curves.
#include <QString>

namespace curves {

inline const QString kMmS = QStringLiteral("mm/s");
inline const QString kN = QStringLiteral("N");

} // namespace curves
