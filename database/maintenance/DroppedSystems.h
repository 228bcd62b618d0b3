#pragma once
// Systems that mechanisms select and the catalog no longer holds, because a new catalog came without them. A
// mechanism keeps the id of its system, and a window can only say that the system is no longer in the catalog;
// so that the user still knows which product the mechanism was sized with, the catalog update keeps each such
// system's name in the new catalog (the table "DroppedSystems", made when first needed), with the number the
// product was delivered under, and carries them on to later catalogs while mechanisms still select them. A
// vendor's product is known by its number and name: a later catalog that holds that name under that number
// delivers it again, and the mechanisms follow it back (SelectionsKeep.h).
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dao {
class Database;
}

namespace database {

// A mechanism of the projects file and the system it selects (none: -1 or Null, not listed).
struct MechanismSelection {
    QString mechanism;
    std::int32_t system = 0;
    bool stepper = false;                  // a system of StepSystems; a row without the flag selects one of Systems
    std::optional<std::int32_t> movedFrom; // the number it held before the update pointed it at `system`
    std::optional<QString> project;        // the name of its project; none: it has none
    int namesake = 0;  // where several projects bear that name: its project's place among them, as the tree lists them
    int namesakes = 0; // how many projects bear that name
};

// The mechanism as the boxes name it among those of every project: "Axis" of project "Line 1", and where several
// projects bear that name, which of them.
QString SelectionNamed(const MechanismSelection &selection);

// Every selection of the projects file `mech`, in the order of the mechanisms.
std::vector<MechanismSelection> MechanismSelections(dao::Database &mech);

// A selection of a system the new catalog lacks, with the system's name; the mechanism named with its project
// (SelectionNamed).
struct DroppedSelection {
    QString mechanism;
    QString system;
};

// A system a catalog no longer holds, as it keeps it: its name, and the number it was delivered under, which is
// the number the mechanisms select unless a later catalog gave that number to another system (they were moved
// to a fresh one then).
struct KeptSystem {
    QString name;
    std::int32_t deliveredAs = 0;
};

// Keeps in `next` the names of the systems the selections name (as they will be once `next` is the catalog)
// that `next` lacks: from `current`'s rows, or from the names `current` or `next` kept already (`current`'s
// under the number a selection held before the update). Returns the selections of systems `current` holds and
// `next` lacks, which the update drops, and those of systems both lack that the update moved off a number `next`
// gives another system.
std::vector<DroppedSelection> DroppedSystemsKeep(dao::Database &current, dao::Database &next,
                                                 const std::vector<MechanismSelection> &selections);

// Keeps in `catalog` the name of a system it no longer holds, which mechanisms select under `system` (the table
// made when first needed).
void DroppedSystemKeep(dao::Database &catalog, std::int32_t system, bool stepper, const KeptSystem &kept);

// Every system of StepSystems (`stepper`) or Systems that `catalog` keeps as no longer in it, by the number the
// mechanisms select, in the order of the numbers.
std::vector<std::pair<std::int32_t, KeptSystem>> DroppedSystemsKept(dao::Database &catalog, bool stepper);

// The system's name in the catalog's rows (empty when Null); none when it has no such row.
std::optional<QString> NameInCatalog(dao::Database &catalog, std::int32_t system, bool stepper);

// What the catalog keeps of a system it no longer holds, by the number the mechanisms select; none when it keeps
// nothing. A table of an earlier version names no delivered number: the selected one is taken.
std::optional<KeptSystem> DroppedSystemKept(dao::Database &catalog, std::int32_t system, bool stepper);

// The name the catalog keeps of a system it no longer holds; none when it keeps none.
std::optional<QString> DroppedSystemName(dao::Database &catalog, std::int32_t system, bool stepper);

// Whether two names of a catalog's rows name one product: the catalog compares names without regard to case,
// blanks around a name are no part of it, and a run of blanks inside it counts as one ("VX-04  / VD" is
// "vx-04 / vd"). The one rule wherever a vendor's product is known by its name.
bool SameSystemName(const QString &a, const QString &b);

} // namespace database
