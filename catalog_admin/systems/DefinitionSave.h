#pragma once
// Saving a catalog system from a definition window: the checks of the entry and the rows written.
// Every save is one transaction on the catalog: a save that fails (no new identifier, a refused write)
// leaves no row of it behind, placeholder rows of a custom system included. After a save the shared
// recordsets stand on the rows written.
#include <QString>

#include <cstdint>
#include <optional>

namespace catalog_admin {

// What the user entered in a definition window.
struct DefinitionEntry {
    QString name;                        // as typed, not trimmed
    std::optional<std::int32_t> motorId; // the chosen motor
    std::optional<std::int32_t> ampId;   // the chosen drive
    std::int32_t systemTypeId = 0;
    QString systemTypeText;     // the system type label
    std::optional<bool> legacy; // where the window has the boxes
    std::optional<bool> obsolete;
    QString productField;                  // "lngActuatorID" or "lngSlideID"; empty: the window has no product
    std::optional<std::int32_t> productId; // the chosen product; none writes -1
};

// The three figures of a custom system's placeholder motor, as typed (kg-m^2, watts, rpm).
struct CustomFigures {
    QString inertia;
    QString ratedPower;
    QString maxSpeed;
    bool linear = false; // the placeholder motor is a linear motor
};

// The first thing missing from an entry, in the order the windows check.
enum class EntryProblem { None, NoName, NoMotor, NoDrive, MotorFiguresMissing };

// `motorAndDriveRequired`: false in custom mode.
EntryProblem CheckEntry(const DefinitionEntry &entry, bool motorAndDriveRequired);
EntryProblem CheckCustomFigures(const CustomFigures &figures);

// The message (text number) and title (text number) of a problem.
struct ProblemMessage {
    std::int32_t text = 0;
    std::int32_t title = 0;
};
ProblemMessage MessageOf(EntryProblem problem);

// A typed figure as stored: the text's leading number, read with "." or the user's decimal separator and with
// its exponent ("4.0031e-05", as the window shows a small figure); 0 when the text does not begin with a number
// ("12abc" is 12, "-" and "." are 0, "3e" is 3).
float LeadingNumber(const QString &text);

enum class SaveResult {
    Saved,
    NoIdentifier, // no new identifier could be had (already reported); nothing stored
    MotorMissing, // the custom system's placeholder motor is gone; nothing stored
    SystemGone,   // the edited system is no longer in the catalog (another program deleted it); nothing stored
};

enum class Family { Servo, Step };

// Stores the system row: a new row with the next SystemID when `adding`, else the row of
// `systemId` (SystemGone when it is no longer stored). Fields in the order SystemName, MotorID, AmpID, the
// product field, SystemTypeID, SystemType, logLegacy, logObsolete; a missing drive writes 0, a missing
// motor 0. `*savedId` receives the row's SystemID.
SaveResult SaveSystem(Family family, const DefinitionEntry &entry, bool adding, std::int32_t systemId,
                      std::int32_t *savedId);

// A custom system. Adding: a placeholder motor ("Motor For " + name, cut to 20 characters; type
// "Linear" or "Brushless Servo"; the three figures), a placeholder drive "Custom" and the system row
// joining them under the type. Editing: the three figures of the system's motor and the system's name.
SaveResult SaveCustomSystem(const DefinitionEntry &entry, const CustomFigures &figures, bool adding,
                            std::int32_t systemId, std::int32_t *savedId);

} // namespace catalog_admin
