/*
 * Holds one fixed list that ties the id columns of a mechanism row to the part tables and their
 * keys, and searches it by table name.
 */
#include "database/MechanismTables.h"

namespace database {

const std::vector<PartLink> &PartLinks()
{
    // Built on the first call and never changed after, so references to it and the pointers
    // PartLinkOfTable returns stay valid while the program runs.
    static const std::vector<PartLink> links = [] {
        const QString cylinder = QStringLiteral("lngCylinderID");
        const QString reducer = QStringLiteral("lngReducerID");
        // The pairs are spelled out because the names follow no single rule: LoadCouplingID leads
        // to Cylinders, PinionID to Pinions.
        return std::vector<PartLink>{
            {QStringLiteral("LoadCouplingID"), QStringLiteral("Cylinders"), cylinder},
            {QStringLiteral("Coupling1ID"), QStringLiteral("Coupling1"), cylinder},
            {QStringLiteral("Coupling2ID"), QStringLiteral("Coupling2"), cylinder},
            {QStringLiteral("Reducer1ID"), QStringLiteral("Reducer1"), reducer},
            {QStringLiteral("Reducer2ID"), QStringLiteral("Reducer2"), reducer},
            {QStringLiteral("PinionID"), QStringLiteral("Pinions"), cylinder},
            {QStringLiteral("ConveyorRollsID"), QStringLiteral("ConveyorRolls"), cylinder},
            {QStringLiteral("DriveRollsID"), QStringLiteral("DriveRolls"), cylinder},
            {QStringLiteral("DrivenRollsID"), QStringLiteral("DrivenRolls"), cylinder},
            {QStringLiteral("Type1RollsID"), QStringLiteral("Type1Rolls"), cylinder},
            {QStringLiteral("Type2RollsID"), QStringLiteral("Type2Rolls"), cylinder},
            {QStringLiteral("DiscID"), QStringLiteral("Discs"), cylinder},
        };
    }();
    return links;
}

const PartLink *PartLinkOfTable(const QString &table)
{
    for (const PartLink &link : PartLinks()) {
        // The comparison is case-sensitive: "Reducer1" gives the link with Reducer1ID and
        // lngReducerID, while "reducer1" gives nullptr.
        if (link.table == table)
            return &link;
    }
    return nullptr;
}

} // namespace database
