/*
 * Points mechanisms in the projects file at new system numbers and can take that back later.
 * SelectionsMove works out from the rows as they stand which mechanisms move, then writes each new
 * number along with a record of the old one under the stamp. SelectionMovesSettle reads those
 * records, asks CatalogCarries about each stamp, undoes the moves of the stamps not carried and
 * drops the record table. Each of the two writes in a single transaction.
 */
#include "database/maintenance/SelectionMoves.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CatalogUpdateMark.h"

#include <QFileInfo>
#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace database {
namespace {

const QString kMoves = QStringLiteral("CatalogSystemMoves");
const QString kMechanisms = QStringLiteral("LeadScrews");

// A move the projects file records: of one mechanism, or (an earlier version's) of every mechanism that selected
// the number `from` of Systems.
struct RecordedMove {
    std::optional<std::int32_t> mechanism;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// The moves the projects file records, by stamp; none when it cannot be read.
std::map<QByteArray, std::vector<RecordedMove>> RecordedMoves()
{
    std::map<QByteArray, std::vector<RecordedMove>> recorded;
    const QFileInfo file(MechPath());
    if (!file.isFile() || file.size() == 0)
        return recorded;
    try {
        auto mech = dao::Database::Open(MechPath(), dao::OpenMode::Shared, true);
        if (!mech->HasTable(kMoves))
            return recorded;
        // A table without MechID gets the literal NULL in its place, so the query still yields
        // four columns and Get(3) reads as null: such a row becomes a move by number.
        const QString mechanism = FieldExists(*mech, kMoves, QStringLiteral("MechID")) ? QStringLiteral("MechID")
                                                                                       : QStringLiteral("NULL");
        auto rows = mech->OpenRecordset(
            QStringLiteral("SELECT Stamp, FromID, ToID, %1 FROM CatalogSystemMoves").arg(mechanism),
            dao::RecordsetType::Snapshot);
        for (; !rows->Eof(); rows->MoveNext()) {
            const dao::Value id = rows->Get(3);
            recorded[rows->Get(0).toString().toLatin1()].push_back(
                {dao::IsNull(id) ? std::nullopt : std::optional<std::int32_t>(dao::ToLong(id)),
                 dao::ToLong(rows->Get(1)), dao::ToLong(rows->Get(2))});
        }
    } catch (const errors::AppError &) {
        // Rows read before the error are dropped too, so the caller undoes either the full record
        // or none of it.
        recorded.clear();
    }
    return recorded;
}

// Points the mechanisms that select each number `to` of Systems back at `from`, a move after the other (a row
// without the flag selects one of Systems).
void NumbersBack(dao::Database &mech, const std::vector<SystemMove> &moves)
{
    QString sql = QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ? WHERE SelectedSystem = ?");
    // Naming a column the table lacks would make the statement fail, so the filter is added only
    // where the flag exists. It keeps out rows that select from StepSystems, where the same number
    // means another system.
    if (FieldExists(mech, kMechanisms, QStringLiteral("SavedSystemIsStepper")))
        sql += QStringLiteral(" AND (SavedSystemIsStepper IS NULL OR SavedSystemIsStepper = 0)");
    for (const SystemMove &move : moves)
        mech.Execute(sql, {move.from, move.to});
}

// A mechanism row's selection, and the number it is given.
struct MechanismMove {
    std::int32_t mechanism = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// The mechanisms the moves point elsewhere: each by the move of the number and kind it selects.
std::vector<MechanismMove> MechanismMoves(dao::Database &mech, const std::vector<SystemMove> &moves)
{
    // Keyed by kind and number, since 7 of Systems and 7 of StepSystems are different systems.
    // emplace keeps the first move given for a key and ignores a later one.
    std::map<std::pair<bool, std::int32_t>, std::int32_t> target;
    for (const SystemMove &move : moves)
        target.emplace(std::pair{move.stepper, move.from}, move.to);
    const QString stepper = FieldExists(mech, kMechanisms, QStringLiteral("SavedSystemIsStepper"))
                                ? QStringLiteral("SavedSystemIsStepper")
                                : QStringLiteral("NULL");
    auto rows = mech.OpenRecordset(
        QStringLiteral("SELECT MechID, SelectedSystem, %1 FROM LeadScrews WHERE SelectedSystem IS NOT NULL")
            .arg(stepper),
        dao::RecordsetType::Snapshot);
    std::vector<MechanismMove> moved;
    for (; !rows->Eof(); rows->MoveNext()) {
        const dao::Value flag = rows->Get(2);
        const std::int32_t selected = dao::ToLong(rows->Get(1));
        // One lookup on the number held before any write: with moves 5 to 9 and 9 to 12, a
        // mechanism at 5 gets 9 and one at 9 gets 12. A null flag looks up as false, a system of
        // Systems.
        const auto to = target.find({!dao::IsNull(flag) && dao::ToBool(flag), selected});
        if (to != target.end())
            moved.push_back({dao::ToLong(rows->Get(0)), selected, to->second});
    }
    return moved;
}

} // namespace

int SelectionsMove(const std::vector<SystemMove> &moves, const QByteArray &stamp)
{
    if (moves.empty() || !QFileInfo(MechPath()).isFile())
        return 0;
    auto mech = dao::Database::Open(MechPath());
    if (!FieldExists(*mech, kMechanisms, QStringLiteral("SelectedSystem")))
        return 0;
    dao::Transaction transaction(*mech);
    // Only the mechanisms that follow a move are recorded: without one the projects file is not written at all.
    const std::vector<MechanismMove> moved = MechanismMoves(*mech, moves);
    if (moved.empty())
        return 0;
    // Rows already in a table that gains MechID hold null there, so settling still undoes them by
    // number.
    if (!mech->HasTable(kMoves))
        mech->Execute(QStringLiteral("CREATE TABLE CatalogSystemMoves (Stamp TEXT(40) COLLATE NOCASE, MechID LONG, "
                                     "FromID LONG, ToID LONG)"));
    else if (!FieldExists(*mech, kMoves, QStringLiteral("MechID")))
        mech->Execute(QStringLiteral("ALTER TABLE CatalogSystemMoves ADD COLUMN MechID LONG"));
    // Written by MechID, not by number, so a row just given 9 is not caught by the move that
    // leaves 9.
    for (const MechanismMove &move : moved) {
        mech->Execute(QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ? WHERE MechID = ?"),
                      {move.to, move.mechanism});
        mech->Execute(
            QStringLiteral("INSERT INTO CatalogSystemMoves (Stamp, MechID, FromID, ToID) VALUES (?, ?, ?, ?)"),
            {QString::fromLatin1(stamp), move.mechanism, move.from, move.to});
    }
    transaction.Commit();
    mech->Close();
    return static_cast<int>(moved.size());
}

void SelectionMovesSettle(const std::vector<SystemMove> &back)
{
    const std::map<QByteArray, std::vector<RecordedMove>> recorded = RecordedMoves();
    if (recorded.empty() && back.empty())
        return;
    if (!QFileInfo(MechPath()).isFile())
        return;
    auto mech = dao::Database::Open(MechPath());
    dao::Transaction transaction(*mech);
    std::vector<SystemMove> numbers = back;
    for (const auto &[stamp, moves] : recorded) {
        if (CatalogCarries(stamp))
            continue;
        for (const RecordedMove &move : moves) {
            // The test on the present number leaves alone a mechanism whose selection has changed
            // since: recorded as 5 to 9, it goes back to 5 only if it still holds 9.
            if (move.mechanism)
                mech->Execute(
                    QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ? WHERE MechID = ? AND SelectedSystem = ?"),
                    {move.from, *move.mechanism, move.to});
            else
                numbers.push_back({move.from, move.to, false});
        }
    }
    NumbersBack(*mech, numbers);
    // Dropped in the transaction of the undoing, so the two stand or fall together; were the table
    // gone first, a failure would leave moved selections with no record to undo them by.
    if (mech->HasTable(kMoves))
        mech->Execute(QStringLiteral("DROP TABLE CatalogSystemMoves"));
    transaction.Commit();
    mech->Close();
}

} // namespace database
