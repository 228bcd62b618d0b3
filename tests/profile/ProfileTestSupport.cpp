/*
 * Fills the settings store with one default unit for each kind of quantity, using the same setter
 * a test can call later to replace one. As this is the base constructor, the defaults are in place
 * before a derived fixture builds its editor.
 */
#include "ProfileTestSupport.h"

#include "foundation/state/AppState.h"

ProfileUnitsFixture::ProfileUnitsFixture()
{
    const std::pair<const char *, const char *> defaults[] = {
        {"Time", "sec"},
        {"Rotary Speed", "RPM"},
        {"Linear Speed", "mm/s"},
        {"Rotary Displacement", "revs"},
        {"Linear Displacement", "mm"},
        {"Rotary Acceleration", "rad/s^2"},
        {"Linear Acceleration", "m/s^2"},
        {"Torque", "N-m"},
        {"Force", "N"},
    };
    for (const auto &[type, unit] : defaults)
        SetDefaultUnit(QString::fromLatin1(type), QString::fromLatin1(unit));
}

void ProfileUnitsFixture::SetDefaultUnit(const QString &unitType, const QString &unit)
{
    settings::SaveSetting(QStringLiteral("Default Units 440"), unitType, unit);
}
