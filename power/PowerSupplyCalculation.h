#pragma once
// Power supply sizing over the axes of one project: which mechanisms can share a supply of the chosen drive
// family, the fraction of rated power each draws from the DC bus, and for the selected axes the bus power,
// the transformer rating, the regenerated energy and power and the largest bleeder resistor.
//
// A pass works on the shared recordsets: it works out each selected axis's figures (sngJoulesMaxSys,
// sngTimeDecel, sngWattsRegenMaxSys, sngPercentPower; none where a figure cannot be worked), which are stored
// in its LeadScrews row where the user chooses a method (Null for none), and leaves tblLeadScrews on the index
// and row it found; tblProfiles, tblSystems, tblAmps and tblMotors stay on the last mechanism tested.
//
// An axis's deceleration (sngTimeDecel, the energy and the peak by simultaneous deceleration) is one stop from
// its motor's maximum speed at full braking: a rotary motor at the torque its peak curve gives at each speed
// on the way down, a linear motor at its peak force. Under "simultaneous peak deceleration" every axis is
// judged by that stop, the bus capacitors too; under the profile method an axis is judged by its profile
// where a valid profile left its regenerated energy (sngJoulesSegNegSys), else by that stop.
//
// sngJoulesMaxSys is the energy an axis leaves to dissipate: what it returns on deceleration after the
// winding loss and the load's work, 0 when its drive's bus capacitors take in what it regenerates. No axis
// lowers a sum of regeneration: one that returns nothing counts 0, not less.
//
// Nor does an axis lower what the supply must give: one whose load returns power (its continuous power, or a
// stored Custom fraction, below 0) draws 0 % of its rated power and 0 W, and is marked so (returnsPower). So no
// figure of a pass is below 0 but the energies, which are negative where energy flows back as stated.
#include "common/texts/Notice.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace power {

// The members of the window's option groups, by their index.
enum class BusPowerBy { None = -1, ContinuousLoad = 0, Profile = 1, MachineToolDuty = 2, MaxRated = 3, Custom = 4 };
enum class RegenerationBy { None = -1, SimultaneousPeak = 0, Profile = 1 };

struct Choices {
    std::int32_t projectId = 0;
    QString ampType; // code of the drive family, e.g. "LMYZ"
    BusPowerBy busPowerBy = BusPowerBy::Profile;
    RegenerationBy regenerationBy = RegenerationBy::Profile;
    QString dutyCycleText = QStringLiteral("10.0"); // percent, as typed

    bool operator==(const Choices &) const = default;
};

// One listed mechanism. A figure is none when it cannot be worked: a linear motor that gives neither a rated
// speed nor a rated power has no rated power to take a fraction of, and a percentage given by the user is
// not known where none is stored.
struct MechanismItem {
    std::int32_t mechId = 0;
    QString mechName;
    QString systemName;
    std::optional<float> percentPower = 0.0f; // fraction of rated power, 1.0 = 100 %
    std::optional<float> busWatts = 0.0f;
    // Its load returns power (its fraction was worked below 0): it adds no power the supply must give, and its
    // fraction and bus watts count 0.
    bool returnsPower = false;
    bool selected = false;
    // Its saved system is no longer in the catalog: listed under every family, never selected nor sized.
    bool systemGone = false;
    std::int32_t goneSystemId = -1; // that system, which the catalog may still name (catalog_lookups::GoneSystemName)

    QString Key() const { return QStringLiteral("LV") + QString::number(mechId); }
};

// Why an axis's deceleration cannot be worked: its motor gives no maximum speed, or its system gives no
// braking torque (force) somewhere from standstill up to that speed.
enum class DecelerationUnknown { NoMaxSpeed, NoBraking };

struct RegenerationUnknown {
    QString mechName;
    DecelerationUnknown why = DecelerationUnknown::NoMaxSpeed;
};

// The results over the selected axes; a total is none when the figure of a selected axis it sums cannot be
// worked.
struct Totals {
    std::optional<float> busWatts = 0.0f;
    std::optional<float> va = 0.0f;
    int axes = 0;
    std::optional<float> regenWatts = 0.0f; // average, shown as an absolute value
    // The average was worked from the axes' profiles; otherwise by simultaneous deceleration at the duty cycle
    // (chosen, or because the last selected axis has no valid profile to judge it by).
    bool regenWattsByProfile = false;
    std::optional<float> wattsPeak = 0.0f;     // never below 0
    std::optional<float> maxResistance = 0.0f; // 0 where nothing is left to dissipate: see noResistorNeeded
    // The peak regeneration is 0: no axis leaves power for a bleeder resistor to take, so none is needed (and no
    // largest resistance can be said).
    bool noResistorNeeded = false;
    // Set when a regeneration figure is none because an axis's deceleration cannot be worked.
    std::optional<RegenerationUnknown> regenUnknown;
};

// What a pass stores in a computed axis's LeadScrews row; none is stored as Null.
struct AxisFigures {
    std::int32_t mechId = 0;
    std::optional<float> joules;       // sngJoulesMaxSys
    std::optional<float> decelTime;    // sngTimeDecel
    std::optional<float> wattsPeak;    // sngWattsRegenMaxSys
    std::optional<float> percentPower; // sngPercentPower
};

struct Pass {
    std::vector<MechanismItem> items;
    Totals totals;
    std::vector<AxisFigures> stored; // the selected axes', in list order
};

// Works out the list of mechanisms and the figures, writing nothing: those whose system is of the chosen
// family, and those whose system has left the catalog since it was selected. `remembered` holds the Selected
// states of the list before the pass, by position; an empty vector means the list was empty: nothing is
// selected and nothing computed. The axis count is the number of remembered selections. Errors raise to the
// caller.
Pass PowerSupplyCompute(const Choices &choices, const std::vector<bool> &remembered);

// The LeadScrews fields an axis's figures are stored in, each with its value (Null for a figure that cannot be
// worked), in the order above.
std::vector<std::pair<QString, QVariant>> StoredFields(const AxisFigures &figures);

// The figures a report prints for the axis: those stored, and the energy it leaves to dissipate as an amount
// (sngJoulesLeft, EnergyLeftToDissipate of sngJoulesMaxSys; Null where that cannot be worked).
std::vector<std::pair<QString, QVariant>> ReportedFields(const AxisFigures &figures);

// Stores the computed axes' figures of `pass` in their rows, all in one transaction: a failure (a full disk)
// raises to the caller and stores none of them. A row that holds its figures already is not written, and
// where every row does, nothing is committed. Answers the number of rows written.
int PowerSupplyStore(std::int32_t projectId, const Pass &pass);

// PowerSupplyCompute, then PowerSupplyStore.
Pass PowerSupplyRecalculate(const Choices &choices, const std::vector<bool> &remembered);

// Evaluates the saved servo and linear selections of the project again through the search engine, all axes
// in one transaction per database; a selection whose system has left the catalog is kept and told to `tell`. Errors
// raise to the caller and leave every axis as it was. What an evaluation has to tell (a system or motor
// missing) goes to `tell` at once.
void SavedSystemsRefresh(std::int32_t projectId, const texts::Tell &tell);

// The drive family (its position in `families`, the codes in the order offered) the window opens on: the
// family of the current mechanism's saved system, else the first family that lists a mechanism of the project
// whose system is in the catalog; -1 when no family lists one. Leaves the shared recordsets as a pass does.
int OpeningFamily(std::int32_t projectId, std::int32_t currentMechId, const QStringList &families);

// A drive belongs to the family when its trimmed type code is not empty and occurs within the family code.
bool DriveTypeInFamily(const QString &driveType, const QString &ampType);

// The axis count taken from a remembered selection.
int SelectedCount(const std::vector<bool> &remembered);

} // namespace power
