#pragma once
// Curve points of the small test catalog: stored as the tables hold them, and read back in point order.
#include "CatalogAdminFixture.h"

namespace catalog_test {

// A curve row with unit codes padded to 10 characters.
inline void StorePoint(const char *table, std::int32_t systemId, double speed, double torque,
                       const char *speedUnits = "RPM", const char *torqueUnits = "N-m", const QVariantMap &more = {})
{
    QVariantMap values = more;
    values.insert("sngSpeedUnits", fixtures::UnitCode(QString::fromLatin1(speedUnits)));
    values.insert("sngTorqueUnits", fixtures::UnitCode(QString::fromLatin1(torqueUnits)));
    AddCurvePoint(table, systemId, speed, torque, values);
}

// The system's points by PointID as "speed units/torque units", e.g. "1000 RPM/2 N-m".
inline QStringList StoredPoints(const char *table, std::int32_t systemId, const QString &more = {})
{
    return Column(QStringLiteral("SELECT printf('%g %s/%g %s', sngSpeed, trim(sngSpeedUnits), sngTorque, "
                                 "trim(sngTorqueUnits)) AS p FROM %1 WHERE SystemID = %2 %3 ORDER BY PointID")
                      .arg(QString::fromLatin1(table))
                      .arg(systemId)
                      .arg(more),
                  "p");
}

inline std::int32_t PointIdOf(const char *table, std::int32_t systemId, double speed, const QString &more = {})
{
    return Column(QStringLiteral("SELECT PointID FROM %1 WHERE SystemID = %2 AND sngSpeed = %3 %4")
                      .arg(QString::fromLatin1(table))
                      .arg(systemId)
                      .arg(speed)
                      .arg(more),
                  "PointID")
        .value(0)
        .toInt();
}

} // namespace catalog_test
