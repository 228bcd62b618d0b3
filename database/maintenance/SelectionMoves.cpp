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

namespace database {
namespace {

const QString kMoves = QStringLiteral("CatalogSystemMoves");

// The moves the projects file records, by stamp; none when it cannot be read.
std::map<QByteArray, std::vector<SystemMove>> RecordedMoves()
{
    std::map<QByteArray, std::vector<SystemMove>> recorded;
    const QFileInfo file(MechPath());
    if (!file.isFile() || file.size() == 0)
        return recorded;
    try {
        auto mech = dao::Database::Open(MechPath(), dao::OpenMode::Shared, true);
        if (!mech->HasTable(kMoves))
            return recorded;
        auto rows = mech->OpenRecordset(QStringLiteral("SELECT Stamp, FromID, ToID FROM CatalogSystemMoves"),
                                        dao::RecordsetType::Snapshot);
        for (; !rows->Eof(); rows->MoveNext())
            recorded[rows->Get(0).toString().toLatin1()].push_back(
                {dao::ToLong(rows->Get(1)), dao::ToLong(rows->Get(2))});
    } catch (const errors::AppError &) {
        recorded.clear();
    }
    return recorded;
}

// Points the mechanisms that selected each system `from` at `to` (`back`: the other way). A mechanism selects a
// catalog system unless its flag says it selected a stepper system. The count changed.
int Renumber(dao::Database &mech, const std::vector<SystemMove> &moves, bool back)
{
    const QString table = QStringLiteral("LeadScrews");
    if (!FieldExists(mech, table, QStringLiteral("SelectedSystem")))
        return 0;
    QString sql = QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ? WHERE SelectedSystem = ?");
    if (FieldExists(mech, table, QStringLiteral("SavedSystemIsStepper")))
        sql += QStringLiteral(" AND (SavedSystemIsStepper IS NULL OR SavedSystemIsStepper = 0)");
    int changed = 0;
    for (const SystemMove &move : moves) {
        mech.Execute(sql, back ? QVariantList{move.from, move.to} : QVariantList{move.to, move.from});
        changed += static_cast<int>(mech.RecordsAffected());
    }
    return changed;
}

} // namespace

int SelectionsMove(const std::vector<SystemMove> &moves, const QByteArray &stamp)
{
    if (moves.empty() || !QFileInfo(MechPath()).isFile())
        return 0;
    auto mech = dao::Database::Open(MechPath());
    dao::Transaction transaction(*mech);
    // Only the moves a mechanism follows are recorded: without one the projects file is not written at all.
    int changed = 0;
    std::vector<SystemMove> followed;
    for (const SystemMove &move : moves)
        if (const int count = Renumber(*mech, {move}, false)) {
            changed += count;
            followed.push_back(move);
        }
    if (followed.empty())
        return 0;
    if (!mech->HasTable(kMoves))
        mech->Execute(
            QStringLiteral("CREATE TABLE CatalogSystemMoves (Stamp TEXT(40) COLLATE NOCASE, FromID LONG, ToID LONG)"));
    for (const SystemMove &move : followed)
        mech->Execute(QStringLiteral("INSERT INTO CatalogSystemMoves (Stamp, FromID, ToID) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(stamp), move.from, move.to});
    transaction.Commit();
    mech->Close();
    return changed;
}

void SelectionMovesSettle(const std::vector<SystemMove> &back)
{
    const std::map<QByteArray, std::vector<SystemMove>> recorded = RecordedMoves();
    if (recorded.empty() && back.empty())
        return;
    if (!QFileInfo(MechPath()).isFile())
        return;
    std::vector<SystemMove> undone = back;
    for (const auto &[stamp, moves] : recorded)
        if (!CatalogCarries(stamp))
            undone.insert(undone.end(), moves.begin(), moves.end());
    auto mech = dao::Database::Open(MechPath());
    dao::Transaction transaction(*mech);
    Renumber(*mech, undone, true);
    if (mech->HasTable(kMoves))
        mech->Execute(QStringLiteral("DROP TABLE CatalogSystemMoves"));
    transaction.Commit();
    mech->Close();
}

} // namespace database
