/*
 * Judges the figures stored for a mechanism by the rules of their fields. MechanismRefusedFigure
 * reads the saved LeadScrews row and then the part rows it links to, stopping at the first
 * refusal; the functions that take a recordset use it only for the MechID and the calculated flag,
 * so it must stand on a row. StoredFiguresPass and ResultsStand may write that flag, while
 * ResultsUsable only reads.
 */
#include "database/StoredFigures.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberReading.h"
#include "common/format/StoredFieldRules.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"

#include <QMetaType>

namespace database {

namespace {

// The share of rated power is the power supply sizing's figure, which no part window holds: not the mechanism's.
bool PowerSizingFigure(const QString &table, const QString &field)
{
    // The table name is compared exactly but the field name without regard to case, so the table
    // has to arrive spelled "LeadScrews".
    return table == QLatin1String("LeadScrews") &&
           field.compare(QLatin1String("sngPercentPower"), Qt::CaseInsensitive) == 0;
}

// The first figure of the row that the rule of its field in `table` refuses.
std::optional<RefusedFigure> RowRefusedFigure(const dao::Recordset &row, const QString &table)
{
    for (const QString &field : row.FieldNames()) {
        if (PowerSizingFigure(table, field))
            continue;
        const dao::Value value = row.Get(field);
        if (FigureRefused(table, field, value))
            return RefusedFigure{table, field, value};
    }
    return std::nullopt;
}

} // namespace

bool FigureRefused(const QString &table, const QString &field, const QString &text)
{
    const std::optional<format::reading::Rule> rule = format::reading::StoredFieldRule(table, field);
    if (!rule)
        return false;
    const format::reading::Verdict verdict = format::reading::Read(text, *rule).verdict;
    // Empty means that no figure was given and passes; every verdict other than these two is a
    // refusal.
    return verdict != format::reading::Verdict::Number && verdict != format::reading::Verdict::Empty;
}

bool FigureRefused(const QString &table, const QString &field, const dao::Value &value)
{
    if (dao::IsNull(value))
        return false;
    if (value.metaType().id() == QMetaType::QString)
        return FigureRefused(table, field, value.toString());
    const std::optional<format::reading::Rule> rule = format::reading::StoredFieldRule(table, field);
    return rule && format::reading::Judged(dao::ToDouble(value), *rule) != format::reading::Verdict::Number;
}

std::optional<RefusedFigure> MechanismRefusedFigure(std::int32_t mechId)
{
    dao::Database &db = *Databases().dbMech;
    // A snapshot of its own leaves the caller's recordset on its row, and shows the row as saved,
    // without an edit still pending there.
    const auto mechanism = db.OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                            dao::RecordsetType::Snapshot, {mechId});
    if (mechanism->Eof())
        return std::nullopt;
    if (std::optional<RefusedFigure> refused = RowRefusedFigure(*mechanism, QStringLiteral("LeadScrews")))
        return refused;
    for (const PartLink &link : PartLinks()) {
        // A Null link means the mechanism has no part of this kind, so there is nothing to judge.
        const dao::Value id = mechanism->Get(link.idColumn);
        if (dao::IsNull(id))
            continue;
        const QString &table = link.table;
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the PartLinks list; only the id is bound.
        const auto part = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, link.keyColumn),
                                           dao::RecordsetType::Snapshot, {id});
        // A link to a row that does not exist counts as no refusal, and the remaining links are
        // still judged.
        if (part->Eof())
            continue;
        if (std::optional<RefusedFigure> refused = RowRefusedFigure(*part, table))
            return refused;
    }
    return std::nullopt;
}

bool StoredFiguresPass(dao::Recordset &mechanism)
{
    if (!MechanismRefusedFigure(dao::ToLong(mechanism.Get(QStringLiteral("MechID")))))
        return true;
    const dao::Value calculated = mechanism.Get(QStringLiteral("logResultsCalculated"));
    // Null counts as calculated, so it too must be overwritten with False; a row already False is
    // not written again.
    if (dao::IsNull(calculated) || dao::ToBool(calculated)) {
        mechanism.Edit();
        try {
            mechanism.Set(QStringLiteral("logResultsCalculated"), false);
            mechanism.Update();
        } catch (...) {
            // Ends the pending edit before the error goes on, so that the shared recordset is not
            // left in edit mode.
            mechanism.CancelUpdate();
            throw;
        }
    }
    return false;
}

namespace {

bool MarkedCalculated(const dao::Recordset &mechanism)
{
    const dao::Value calculated = mechanism.Get(QStringLiteral("logResultsCalculated"));
    return dao::IsNull(calculated) || dao::ToBool(calculated);
}

} // namespace

bool ResultsStand(dao::Recordset &mechanism) { return StoredFiguresPass(mechanism) && MarkedCalculated(mechanism); }

bool ResultsUsable(const dao::Recordset &mechanism)
{
    // The flag is tested first, so a row marked False is answered without any query on its parts.
    return MarkedCalculated(mechanism) && !MechanismRefusedFigure(dao::ToLong(mechanism.Get(QStringLiteral("MechID"))));
}

} // namespace database
