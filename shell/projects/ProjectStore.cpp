/*
 * Creates, renames, copies and deletes projects and mechanisms in the mechanism database, and
 * keeps the project notes. A mechanism is a LeadScrews row together with the part rows it names
 * and its rows in Profiles and ProfilePoints, and copying or deleting treats them as one set. The
 * helpers in the unnamed namespace open no transaction themselves; the public functions that touch
 * several rows wrap them in one and commit at the end.
 */
#include "shell/projects/ProjectStore.h"

#include "foundation/text/WholeCharacters.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "shell/projects/RowCopy.h"

#include <QStringList>

namespace shell {
namespace {

const QString ProjectsTable = QStringLiteral("Projects");
const QString MechanismsTable = QStringLiteral("LeadScrews");

// Fetched anew on each call instead of being kept, so it follows the shared database object. The
// databases must be open.
dao::Database &Mech() { return *Databases().dbMech; }

// A table recordset of its own, on the row whose `keyColumn` (the index's column) equals `id`.
std::unique_ptr<dao::Recordset> RowOf(const QString &table, const QString &index, std::int32_t id)
{
    // A separate recordset, so the seek does not move the shared ones that follow the tree
    // selection.
    auto rs = Mech().OpenRecordset(table);
    rs->SetIndex(index);
    rs->Seek(QStringLiteral("="), {id});
    if (rs->NoMatch())
        throw dao::DaoError(dao::Err::NoCurrentRecord, QStringLiteral("No current record."));
    return rs;
}

void FieldWrite(const QString &table, std::int32_t id, const QString &field, const QString &value)
{
    // An unknown id throws here, before any edit has begun.
    auto rs = RowOf(table, QStringLiteral("Primary"), id);
    rs->Edit();
    rs->Set(field, value);
    rs->Update();
}

// Copies the mechanism row first, then its parts and its profile, and returns the new mechanism
// id. The caller supplies the transaction.
std::int32_t MechanismCopyRows(std::int32_t mechId, std::int32_t projectId, const QString &name)
{
    auto original = RowOf(MechanismsTable, QStringLiteral("Primary"), mechId);
    // front() relies on at least one copied row; the RowOf call above has already thrown if the
    // mechanism does not exist.
    const std::int32_t newId = RowsCopy(Mech(), MechanismsTable, QStringLiteral("MechID"), mechId,
                                        {{QStringLiteral("ProjectID"), projectId},
                                         {QStringLiteral("MechName"), texts::StoredName(name)}})
                                   .front();
    auto copy = RowOf(MechanismsTable, QStringLiteral("Primary"), newId);
    copy->Edit();
    // Each linked part row gets its own copy, and the new mechanism is pointed at it, so that
    // deleting one mechanism does not take the other's parts. An empty link stays empty.
    for (const database::PartLink &link : database::PartLinks()) {
        const dao::Value partId = original->Get(link.idColumn);
        if (dao::IsNull(partId))
            continue;
        const std::vector<std::int32_t> parts = RowsCopy(Mech(), link.table, link.keyColumn, partId,
                                                         {{QStringLiteral("lngMechID"), newId}});
        // If the linked part row does not exist nothing was copied, and the link becomes null
        // instead of naming an old id.
        copy->Set(link.idColumn, parts.empty() ? dao::Null() : dao::Value(parts.front()));
    }
    copy->Update();
    RowsCopy(Mech(), QStringLiteral("Profiles"), QStringLiteral("MechID"), mechId, {{QStringLiteral("MechID"), newId}});
    // ProfileID holds the mechanism id: copying mechanism 7 to 12 repeats the points stored under
    // 7 with ProfileID 12.
    RowsCopy(Mech(), QStringLiteral("ProfilePoints"), QStringLiteral("ProfileID"), mechId,
             {{QStringLiteral("ProfileID"), newId}});
    return newId;
}

void MechanismDeleteRows(std::int32_t mechId)
{
    // The part and reducer rows first, while the mechanism row still names them.
    auto parts = Mech().OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                      dao::RecordsetType::Snapshot, {mechId});
    // An id with no row skips the parts, and the deletes below then find no LeadScrews row either.
    if (!parts->Eof()) {
        for (const database::PartLink &link : database::PartLinks()) {
            const dao::Value partId = parts->Get(link.idColumn);
            if (!dao::IsNull(partId))
                Mech().Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                   .arg(dao::QuoteName(link.table), dao::QuoteName(link.keyColumn)),
                               {partId});
        }
    }
    Mech().Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"), {mechId});
    Mech().Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {mechId});
    Mech().Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {mechId});
}

// Collects the ids into a list first, so callers can add or delete LeadScrews rows while walking
// through it.
std::vector<std::int32_t> MechanismsOf(std::int32_t projectId)
{
    auto rs = Mech().OpenRecordset(QStringLiteral("SELECT MechID FROM LeadScrews WHERE ProjectID = ? ORDER BY MechID"),
                                   dao::RecordsetType::Snapshot, {projectId});
    std::vector<std::int32_t> ids;
    for (; !rs->Eof(); rs->MoveNext())
        ids.push_back(dao::ToLong(rs->Get(0)));
    return ids;
}

} // namespace

std::int32_t ProjectCreate(const QString &name)
{
    dao::Transaction tx(Mech());
    auto rs = Mech().OpenRecordset(ProjectsTable);
    rs->AddNew();
    rs->Set(QStringLiteral("PROJECTNAME"), texts::StoredName(name));
    rs->Update();
    // After Update the new row is not the current one; the LastModified bookmark moves to it, so
    // that its ProjectID can be read.
    rs->SetBookmark(rs->LastModified());
    const std::int32_t id = dao::ToLong(rs->Get(QStringLiteral("ProjectID")));
    tx.Commit();
    return id;
}

void ProjectRename(std::int32_t projectId, const QString &name)
{
    FieldWrite(ProjectsTable, projectId, QStringLiteral("PROJECTNAME"), texts::StoredName(name));
}

QString ProjectName(std::int32_t projectId)
{
    return RowOf(ProjectsTable, QStringLiteral("Primary"), projectId)->Get(QStringLiteral("PROJECTNAME")).toString();
}

std::int32_t ProjectCopy(std::int32_t projectId, const QString &name)
{
    dao::Transaction tx(Mech());
    // Called only for its check: a missing project throws here, before front() is used on the
    // copied ids.
    RowOf(ProjectsTable, QStringLiteral("Primary"), projectId);
    const std::int32_t newId = RowsCopy(Mech(), ProjectsTable, QStringLiteral("ProjectID"), projectId,
                                        {{QStringLiteral("PROJECTNAME"), texts::StoredName(name)}})
                                   .front();
    // The mechanisms keep their names, and their copies are attached to the new project.
    for (std::int32_t mechId : MechanismsOf(projectId))
        MechanismCopyRows(mechId, newId, MechanismName(mechId));
    tx.Commit();
    return newId;
}

// Removes the mechanisms with all their rows before the project row, in one transaction. An
// unknown id deletes nothing and raises no error.
void ProjectDelete(std::int32_t projectId)
{
    dao::Transaction tx(Mech());
    for (std::int32_t mechId : MechanismsOf(projectId))
        MechanismDeleteRows(mechId);
    Mech().Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = ?"), {projectId});
    tx.Commit();
}

QString ProjectNotes(std::int32_t projectId)
{
    // The pieces are joined in column order with no separator, the reverse of the cutting in
    // ProjectNotesSave.
    auto rs = RowOf(ProjectsTable, QStringLiteral("Primary"), projectId);
    return rs->Get(QStringLiteral("Notes1")).toString() + rs->Get(QStringLiteral("Notes2")).toString() +
           rs->Get(QStringLiteral("Notes3")).toString();
}

void ProjectNotesSave(std::int32_t projectId, const QString &notes)
{
    // Three columns of 250 characters as the reader sees them (as a text column counts them): each piece ends
    // between two whole characters, so no column holds half of one and the three hold all 750.
    QString rest = text::CutToWidth(notes, NotesLength);
    auto rs = RowOf(ProjectsTable, QStringLiteral("Primary"), projectId);
    rs->Edit();
    // All three columns are written, even with empty text, so nothing of a longer earlier note
    // remains. A note of 600 characters is stored as 250, 250 and 100.
    for (const QString &column : {QStringLiteral("Notes1"), QStringLiteral("Notes2"), QStringLiteral("Notes3")}) {
        const QString piece = text::CutToWidth(rest, NotesLength / 3);
        rs->Set(column, piece);
        // Removes what was really stored, which can be less than the full width when the cut falls
        // between whole characters.
        rest.remove(0, piece.size());
    }
    rs->Update();
}

void MechanismRename(std::int32_t mechId, const QString &name)
{
    FieldWrite(MechanismsTable, mechId, QStringLiteral("MechName"), texts::StoredName(name));
}

QString MechanismName(std::int32_t mechId)
{
    return RowOf(MechanismsTable, QStringLiteral("Primary"), mechId)->Get(QStringLiteral("MechName")).toString();
}

std::int32_t MechanismCopy(std::int32_t mechId, std::int32_t projectId, const QString &name)
{
    dao::Transaction tx(Mech());
    const std::int32_t newId = MechanismCopyRows(mechId, projectId, name);
    tx.Commit();
    return newId;
}

void MechanismDelete(std::int32_t mechId)
{
    dao::Transaction tx(Mech());
    MechanismDeleteRows(mechId);
    tx.Commit();
}

// Deletes part rows that no mechanism names in the matching link column, and returns the number
// deleted over all the tables.
int OrphanPartRowsDelete()
{
    dao::Transaction tx(Mech());
    qint64 deleted = 0;
    for (const database::PartLink &link : database::PartLinks()) {
        // The IS NOT NULL condition is essential: in SQL, NOT IN over a list that contains a null
        // is never true, so a single empty link would keep every orphan.
        Mech().Execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN (SELECT %3 FROM LeadScrews WHERE %3 IS NOT NULL)")
                .arg(dao::QuoteName(link.table), dao::QuoteName(link.keyColumn), dao::QuoteName(link.idColumn)));
        // Read after each statement, since the count covers only the last one executed.
        deleted += Mech().RecordsAffected();
    }
    tx.Commit();
    return int(deleted);
}

} // namespace shell
