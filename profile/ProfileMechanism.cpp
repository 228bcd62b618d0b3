/*
 * Reads the mechanism row and derives motor speeds from it. The functions handed a recordset read
 * the row it stands on, so the caller positions it first, for instance with SeekMechanism. The
 * kind word decides which load column is read, while the caller's rotary flag decides whether the
 * lead enters the motor speed. Cutting a speed for display and testing it against the limit are
 * separate steps that share one relative tolerance.
 */
#include "profile/ProfileMechanism.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"
#include "profile/ProfileStorage.h"
#include "profile/SolveOutcome.h"

#include <cmath>
#include <limits>

namespace profile {

using namespace engineering::row_values;

namespace {
constexpr int kSpeedLimitText = 3645;        // "Max. profile speed (%1 %3) exceeds ... (%2 %3)"
constexpr int kMaxMotorSpeedUnitText = 1471; // the unit beside the window's maximum motor speed
// Speeds worked from single-precision figures may differ from the exact result in their last places.
constexpr double kSinglePrecision = 4.0 * std::numeric_limits<float>::epsilon();
} // namespace

dao::Recordset &CurrentMechanismRow() { return RequireOpen(Databases().tblLeadScrews); }

bool SeekMechanism(std::int32_t mechId)
{
    dao::Recordset &mechanisms = CurrentMechanismRow();
    // Seek searches the index selected at that moment, so this has to come first. Both calls act
    // on the shared recordset, so other users of it see the new index and row.
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {mechId});
    return !mechanisms.NoMatch();
}

QString MechanismKindOf(dao::Recordset &mechanism) { return Text(mechanism, "MechType", QString()); }

bool IsRotaryKind(const QString &mechType)
{
    // Compared with the English words, as stored, so the user's language does not matter.
    return mechType == texts::LoadEnglishString(3050) || mechType == texts::LoadEnglishString(3051);
}

bool IsLinearKind(const QString &mechType)
{
    return mechType == texts::LoadEnglishString(3048) || mechType == QLatin1String("ACTUATOR");
}

bool TakesTorqueLoad(const QString &mechType) { return mechType == texts::LoadEnglishString(3050); }

SegmentLoad MechanismLoad(dao::Recordset &mechanism, const QString &fallbackUnits)
{
    const QString mechType = mechanism.Get(QStringLiteral("MechType")).toString();
    if (TakesTorqueLoad(mechType))
        return Figure(mechanism, "sngTqT", "sngTqTUnits", fallbackUnits);
    return Figure(mechanism, "sngFt", "strFtUnits", fallbackUnits);
}

float MotorSpeedFromLoadSpeed(dao::Recordset &mechanism, float speed, const QString &speedUnits, bool rotary)
{
    // The ratios are asked for without the row; only the lead is read from `mechanism`.
    const float r1 = engineering::eqnReducer1Ratio();
    const float r2 = engineering::eqnReducer2Ratio();
    // Stays 0 for a rotary mechanism and for a lead of 0, in which case the lead's unit is not
    // read or converted.
    float leadMm = 0.0f;
    if (!rotary) {
        const float lead = Single(mechanism, "sngLead", 0.0f);
        if (lead != 0.0f)
            leadMm = units::ValueConvert(lead, mechanism.Get(QStringLiteral("strLeadUnits")), QStringLiteral("mm/rev"));
    }
    return engineering::LoadSpeedToMotorRpm(speed, speedUnits, rotary, r1, r2, leadMm);
}

float MotorSpeedCutToTens(float motorSpeedRpm)
{
    const double tens = motorSpeedRpm / 10.0;
    const double nearest = std::round(tens);
    // The tolerance grows with the speed: about 0.0014 RPM at 3000 RPM. 2999.9995 therefore counts
    // as 3000, while 2999.5 is cut to 2990. A speed of 0 passes with a tolerance of 0.
    const bool onATen = std::fabs(tens - nearest) <= kSinglePrecision * std::fabs(tens);
    return static_cast<float>((onATen ? nearest : std::trunc(tens)) * 10.0);
}

QString MotorSpeedLimitWarning(float motorSpeedRpm, float limit, const QString &limitUnits)
{
    // The comparison runs in the limit's own unit, so the whole-number rounding below is coarser
    // or finer depending on that unit.
    const double profileSpeed = units::ValueConvert(motorSpeedRpm, QStringLiteral("RPM"), limitUnits);
    // A profile that reaches the limit passes: the limit is a single-precision figure computed from the same
    // speed, so the two may differ in the last places of single precision.
    const bool atLimit = std::fabs(profileSpeed - limit) <= kSinglePrecision * std::fabs(static_cast<double>(limit));
    const double wholeProfile = std::round(profileSpeed);
    // With a limit of 3000 RPM, 3000.4 rounds to 3000 and passes, whereas 3000.6 rounds to 3001
    // and warns.
    if (atLimit || wholeProfile == 0.0 || std::round(static_cast<double>(limit)) >= wholeProfile)
        return {};
    const std::int32_t shown = CheckedMath::RoundToLong(motorSpeedRpm);
    const std::int32_t limitRpm = CheckedMath::RoundToLong(
        units::ValueConvert(limit, limitUnits, QStringLiteral("RPM")));
    // The speeds in the unit the window shows beside the profile's maximum motor speed.
    const QString unit = texts::LoadLanguageString(kMaxMotorSpeedUnitText).trimmed();
    // One arg call fills the three places in a single pass, so a percent sign within an inserted
    // text is not taken for a place marker.
    return texts::LoadLanguageString(kSpeedLimitText).arg(QString::number(shown), QString::number(limitRpm), unit) +
           QStringLiteral("\r\n") + MessageText(2539);
}

} // namespace profile
