/*
 * Gives tests a common starting point: default units are written to the settings before each test,
 * and blocks come with unmarked "0.0" boxes in those same units, so a test sets just the boxes it
 * cares about. Stored then reads back what the code under test has written.
 */
#include "SegmentTestSupport.h"

#include "foundation/state/AppState.h"
#include "common/units/UnitCodes.h"

using profile::ValueBox;

SegmentFixture::SegmentFixture()
{
    const std::pair<const char *, const char *> defaults[] = {
        {"Time", "sec"},
        {"Rotary Speed", "RPM"},
        {"Linear Speed", "mm/s"},
        {"Rotary Displacement", "revs"},
        {"Linear Displacement", "mm"},
        {"Rotary Acceleration", "rad/s^2"},
        {"Linear Acceleration", "m/s^2"},
    };
    for (const auto &[type, unit] : defaults)
        SetDefaultUnit(QString::fromLatin1(type), QString::fromLatin1(unit));
}

// The language offset is shared application state, so a test that switches the language would
// otherwise change the captions seen by later tests.
SegmentFixture::~SegmentFixture() { Flags().LanguageOffset = 0; }

void SegmentFixture::SetDefaultUnit(const QString &unitType, const QString &unit)
{
    settings::SaveSetting(QStringLiteral("Default Units 440"), unitType, unit);
}

profile::Block SegmentFixture::EmptyInputs(bool rotary)
{
    auto box = [](const char *units) {
        return ValueBox{QStringLiteral("0.0"), units::DisplayUnits(QLatin1String(units)), false};
    };
    profile::Block b;
    b.rotary = rotary;
    b.speed = box(rotary ? "RPM" : "mm/s");
    b.displacement = box(rotary ? "revs" : "mm");
    b.moveTime = box("sec");
    b.acceleration = box(rotary ? "rad/s^2" : "m/s^2");
    b.accelTime = box("sec");
    b.dwell = box("sec");
    return b;
}

QString SegmentFixture::Stored(const char *section, const char *key)
{
    return settings::GetSetting(QLatin1String(section), QLatin1String(key));
}
