/*
 * Keeps one constant row for each kind of part, and finds a row by the part's type name or by the
 * mechanism field that refers to it. The caller then works from that row: which recordset to use,
 * which flags apply and which state to report. ExitState applies the kind's own validity rule to
 * the values shown on leaving the editor. Returned pointers lead into the constant table, so they
 * stay usable and must not be deleted.
 */
#include "mechanisms/parts/PartKinds.h"

#include "database/Databases.h"

namespace mechanisms {

namespace {

using D = database::SharedDatabases;

// The entries are filled by position, so a member added to PartKind has to be placed in each of
// them. The three flags in a row are core roll, conveyor roll and pinion, with at most one true
// per kind. The table column is a pointer to member: it names a recordset without needing the
// databases to be open.
const std::array<PartKind, 10> kKinds{{
    {"Load Coupling",
     &D::tblCylinders,
     "LoadCouplingID",
     3041,
     false,
     false,
     false,
     "CouplingState",
     Validity::Always,
     {}},
    {"Coupling 1", &D::tblCoupling1, "Coupling1ID", 3026, false, false, false, nullptr, Validity::NotReported, {}},
    {"Coupling 2", &D::tblCoupling2, "Coupling2ID", 3028, false, false, false, nullptr, Validity::NotReported, {}},
    {"Drive Rolls",
     &D::tblDriveRolls,
     "DriveRollsID",
     2722,
     true,
     false,
     false,
     "DriveRollsState",
     Validity::OutsideDiameter,
     {}},
    {"Driven Rolls",
     &D::tblDrivenRolls,
     "DrivenRollsID",
     2719,
     true,
     false,
     false,
     "DrivenRollsState",
     Validity::NoInertiaOrDiameter,
     {}},
    {"Type 1 Rolls",
     &D::tblType1Rolls,
     "Type1RollsID",
     2718,
     true,
     false,
     false,
     "Type1RollsState",
     Validity::NoInertiaOrDiameter,
     {}},
    {"Type 2 Rolls",
     &D::tblType2Rolls,
     "Type2RollsID",
     2721,
     true,
     false,
     false,
     "Type2RollsState",
     Validity::NoInertiaOrDiameter,
     {}},
    {"Disc/Table",
     &D::tblDiscs,
     "DiscID",
     2728,
     false,
     false,
     false,
     "DiscState",
     Validity::Always,
     {{{"lblL", 2510}, {"lblW", 2511}}}},
    {"Conveyor Rolls",
     &D::tblConveyorRolls,
     "ConveyorRollsID",
     2724,
     false,
     true,
     false,
     "RollerState",
     Validity::OutsideDiameter,
     {}},
    {"Pinion",
     &D::tblPinions,
     "PinionID",
     2725,
     false,
     false,
     true,
     "PinionState",
     Validity::Pinion,
     {{{"lblOD", 2512}, {"lblL", 2513}}}},
}};

} // namespace

const PartKind *Find(const QString &cylinderType)
{
    for (const PartKind &kind : kKinds) {
        // Compared with case, unlike the field lookup below.
        if (cylinderType == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

const PartKind *FindByMechanismField(const QString &mechanismField)
{
    for (const PartKind &kind : kKinds) {
        if (mechanismField.compare(QLatin1String(kind.mechanismField), Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

QString ExitState(const PartKind &kind, float inertia, float outsideDiameter, float efficiency)
{
    bool valid = true;
    switch (kind.validity) {
    case Validity::Always: break;
    case Validity::OutsideDiameter: valid = outsideDiameter != 0.0f; break;
    // A roll without inertia passes even with no diameter, but an inertia of 0.5 with a diameter
    // of 0 is Invalid.
    case Validity::NoInertiaOrDiameter: valid = inertia == 0.0f || outsideDiameter != 0.0f; break;
    // Both must be above 0, so a negative diameter fails here though it passes the roll rules.
    case Validity::Pinion: valid = efficiency > 0.0f && outsideDiameter > 0.0f; break;
    // Leaves before the final choice, so the caller gets an empty text rather than "Valid"; the
    // kinds with this rule have no state property either.
    case Validity::NotReported: return QString();
    }
    return valid ? QStringLiteral("Valid") : QStringLiteral("Invalid");
}

} // namespace mechanisms
