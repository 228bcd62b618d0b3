#pragma once
// What the "Size system" window holds: the chosen family and its status choices, and every filter. The
// window shows these values in its controls; the type tests, the search runs, the results lists, the
// criteria stored with a mechanism and the details window read them. Plain values, no window.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace search {

// Family codes (TypeToDisplay).
enum Family : std::int32_t { Servo = 1, Step = 2, DirectDrive = 6, AerospaceDefence = 8, Gearmotor = 10 };

struct FamilyState {
    std::int32_t TypeToDisplay = Servo;
    bool PreferredOnly = true;
    bool BrushlessPreferredOnly = true;
    bool StepPreferredOnly = true;
    bool GearmotorPreferredOnly = true;
    bool QTWPreferredOnly = true;
    bool IncludeObsolete = false;
    bool IncludeQTV = false;
    bool LinearMode = false;
    bool SizingSteppers = false;
    bool WTXSearch = false;
};

struct SearchFilters {
    // Servo family.
    bool VoltageFilterActive = false;
    QString VoltagesToShow;
    bool FeedbackFilterActive = false;
    std::int16_t SelectedFeedbackFilter = 0;
    bool ResolverActive = false;
    bool BrakeFilterActive = false;
    bool ShaftSealFilterActive = false;
    bool DCServoMode = false;
    // Aerospace-and-defence (motor-only) family.
    bool ADBrakeFilter = false;
    // Gearmotors.
    bool GearmotorVoltageFilterActive = false;
    QString GearmotorVoltagesToShow;
    bool GearmotorFeedbackFilterActive = false;
    std::int32_t GearmotorFeedbackFilter = 0;
    bool BacklashFilterActive = false;
    QString SelectedBacklashFilter;
    bool GearmotorBrakeFilter = false;
    // Step motors.
    bool StepVoltageFilterActive = false;
    QString StepVoltagesToShow;
    bool NemaFilterActive = false;
    QString NEMAFrameToShow;
    bool DriveModeFilterActive = false;
    QString DriveModesToShow;
    // Linear motors.
    bool BusVoltageFilterActive = false;
    std::int16_t BusVoltsLimit = 0;
    bool TempRiseFilterActive = false;
    std::int16_t TempRiseLimit = 0;
    // Brands: kept and stored, but they restrict nothing.
    bool VoskaneDuviri = false;
    bool Brackenhof = false;
    bool Tornix = false;
};

// The fixed entries of the filter lists (the same in every language); entry 0 is always "ALL".
QStringList ServoVoltageEntries();
QStringList BacklashEntries();
QStringList StepVoltageEntries();
QStringList NemaFrameEntries();
QStringList DriveModeEntries();
QStringList FeedbackEntries();
inline const QString AllEntry = QStringLiteral("ALL");

// Feedback codes (0 all, 1 resolver, 2 incremental encoder, 3 EnDat sine encoder, 4 TFX, 5 BiSS) and the
// feedback lists' entries: the last two entries stand the other way round.
int FeedbackCodeOfEntry(int entry);
int FeedbackEntryOfCode(int code);

// The family options of the window (index 0 to 5) and the codes they choose; index 1 chooses none (0).
std::int32_t FamilyOfOption(int option);
int OptionOfFamily(std::int32_t family); // -1 for a code that is no family

// A limit typed in a linear text box (volts, degrees): a whole number from 1 to 32767, or the box's default
// when the box is empty (`shown` is then the default). Anything else - no number, a decimal, 0 or below,
// above 32767 - is refused with the message naming the box by `caption`; a limit is never rounded or
// clamped to another number.
struct LimitReading {
    std::int16_t value = 0;
    QString shown;
    QString refusal;
    bool Accepted() const { return refusal.isEmpty(); }
};
LimitReading LimitFromText(const QString &typed, const QString &defaultText, const QString &caption);

// A system or motor of the motor-only family: its name begins with "WTX".
bool IsMotorOnlyName(const QString &name);

} // namespace search
