#pragma once
// The ten kinds of cylinder-like parts that the part editor edits: each names its table of part rows,
// the mechanism field that points at its row, its title, its flags, the labels it renames and the
// state it reports to its mechanism window.
#include <QString>

#include <array>
#include <memory>

namespace database {
struct SharedDatabases;
}
namespace dao {
class Recordset;
}

namespace mechanisms {

// When a part is reported "Valid" at Exit (J, D and the efficiency as shown in their boxes).
enum class Validity {
    Always,              // load coupling, disc/table
    OutsideDiameter,     // D <> 0: drive rolls, conveyor rolls
    NoInertiaOrDiameter, // J = 0 or D <> 0: driven, type 1 and type 2 rolls
    Pinion,              // efficiency > 0 and D > 0
    NotReported,         // couplings 1 and 2 report nothing
};

struct LabelCaption {
    const char *control = nullptr; // nullptr: no label changed
    int textId = 0;
};

struct PartKind {
    const char *name;                                                  // the CylinderType text
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*table; // its shared recordset
    const char *mechanismField;                                        // LeadScrews field holding the row id
    int titleTextId;
    bool isCoreRoll;
    bool isConveyorRoll;
    bool isPinion;
    const char *stateProperty; // nullptr for couplings 1 and 2
    Validity validity;
    std::array<LabelCaption, 2> labels;
};

// The kind of a CylinderType text (exact), or nullptr for a text outside the ten names.
const PartKind *Find(const QString &cylinderType);

// The kind whose row the LeadScrews field `mechanismField` ("PinionID") names, or nullptr.
const PartKind *FindByMechanismField(const QString &mechanismField);

// The part's state at Exit: "Valid" or "Invalid"; empty for a kind that reports none.
QString ExitState(const PartKind &kind, float inertia, float outsideDiameter, float efficiency);

} // namespace mechanisms
