/*
 * Builds mechanism rows in the database and reads rows back for comparison. Column values are
 * derived from the table definition and a seed, then moved into the range that the matching input
 * rule allows. A full mechanism is added in a fixed order: the part rows first, because the
 * mechanism stores their ids, then the mechanism, then the profile and points that carry the
 * mechanism's id.
 */
#include "MechanismRows.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Types.h"
#include "common/format/StoredFieldRules.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "fixtures/Rows.h"

#include <cmath>

namespace shelltest {

namespace {

// A figure of about `raw`'s size (not negative) that a box under `rule` takes: inside its range, whole where
// it counts and then within the field's largest, not 0 where the quantity must be positive.
double Taken(double raw, const format::reading::Rule &rule)
{
    double value = raw;
    if (rule.whole) {
        // Without a range, a whole figure runs from 0 to the field's largest.
        const double lowest = rule.range ? rule.range->lowest : 0.0;
        const double highest = rule.range ? rule.range->highest : rule.largest;
        // The added 1 keeps the highest value reachable: for a range of 1 to 4, a raw 10.7 gives 1
        // + fmod(10, 4) = 3.
        value = lowest + std::fmod(std::floor(raw), highest - lowest + 1.0);
    } else if (rule.range) {
        // For a range of 2 to 5, a raw 7.5 gives 2 + fmod(7.5, 3) = 3.5. The range must have some
        // width, as fmod by zero gives NaN.
        value = rule.range->lowest + std::fmod(raw, rule.range->highest - rule.range->lowest);
    }
    // The wrap can land on 0: with no range and a largest of 255, a raw 256 becomes 0, and then 1
    // if it must be positive.
    if (value == 0.0 && rule.quantity == format::reading::Quantity::Positive)
        value = 1.0;
    return value;
}

} // namespace

QVariantMap FilledValues(const QString &table, int seed)
{
    QVariantMap values;
    int i = 0;
    for (const dao::FieldDef &field : Databases().dbMech->TableDefinition(table).Fields) {
        // Counted before the counter column is skipped, so a value depends on the column's place
        // in the whole table.
        ++i;
        if (field.Attributes & dao::FieldAttribute::AutoIncrement)
            continue;
        switch (field.Type) {
        case dao::FieldType::Boolean: values[field.Name] = (i + seed) % 2 == 0; break;
        // Seed 400 in the fifth column gives 40005, which wraps to 7237.
        case dao::FieldType::Integer: values[field.Name] = (seed * 100 + i) % 32768; break; // 16 bits
        case dao::FieldType::Long: values[field.Name] = seed * 100 + i; break;
        // The added third has no exact binary form, so the fraction is never a round number: seed
        // 1 in the third column gives about 0.933.
        case dao::FieldType::Single: values[field.Name] = 0.1 * (seed + 1) * i + 1.0 / 3.0; break;
        default:
            // Texts with the characters the format escapes, cut by the column to its width.
            values[field.Name] = QStringLiteral("%1 %2\\x=y\r\n%3").arg(field.Name).arg(seed).arg(i);
            // Leaves out the rule below, which works on numbers and would turn the text into one.
            continue;
        }
        // A figure a user types is one its box takes, as the import judges it: an export of the program
        // holds no other.
        if (const auto rule = format::reading::StoredFieldRule(table, field.Name)) {
            const double taken = Taken(values[field.Name].toDouble(), *rule);
            // Keeps a whole figure an integer in the variant, as Taken returns a double.
            values[field.Name] = rule->whole ? QVariant(static_cast<int>(taken)) : QVariant(taken);
        }
    }
    return values;
}

std::int32_t FullMechanismAdd(std::int32_t projectId, const QString &name, int seed, int points,
                              const QString &mechType)
{
    dao::Database &db = *Databases().dbMech;
    QVariantMap mechanism = FilledValues(QStringLiteral("LeadScrews"), seed);
    // These three reach AddMechanism as arguments, so the filler values must not compete with
    // them.
    mechanism.remove(QStringLiteral("ProjectID"));
    mechanism.remove(QStringLiteral("MechName"));
    mechanism.remove(QStringLiteral("MechType"));
    int n = 0;
    for (const database::PartLink &link : database::PartLinks()) {
        // Each part gets its own seed: with seed 10 the first part uses 11, the second 12.
        QVariantMap part = FilledValues(link.table, seed + ++n);
        // The id of the new row replaces the filler in the linking column.
        mechanism[link.idColumn] = static_cast<std::int32_t>(fixtures::AddRow(db, link.table, part));
    }
    const std::int32_t mechId = fixtures::AddMechanism(projectId, name, mechType, mechanism);
    // Can only run now, since the mechanism's id did not exist when the part rows were added.
    db.Execute(QStringLiteral("UPDATE Cylinders SET lngMechID = ? WHERE lngCylinderID = ?"),
               {mechId, mechanism[QStringLiteral("LoadCouplingID")]});
    QVariantMap profile = FilledValues(QStringLiteral("Profiles"), seed);
    profile[QStringLiteral("MechID")] = mechId;
    fixtures::AddRow(db, QStringLiteral("Profiles"), profile);
    for (int p = 0; p < points; ++p) {
        QVariantMap point = FilledValues(QStringLiteral("ProfilePoints"), seed + p);
        // Points carry the mechanism's id here, not the value AddRow returned for the profile.
        point[QStringLiteral("ProfileID")] = mechId;
        // Times rise from 0 in steps of 0.5, replacing the filler: 0, 0.5, 1 for three points.
        point[QStringLiteral("sngTime")] = 0.5 * p;
        fixtures::AddRow(db, QStringLiteral("ProfilePoints"), point);
    }
    return mechId;
}

QVariantMap RowOf(const QString &table, const QString &column, const QVariant &value)
{
    // Names can't be bound as parameters, so they are quoted into the text; the value is bound.
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(dao::QuoteName(table), dao::QuoteName(column)),
        dao::RecordsetType::Snapshot, {value});
    QVariantMap row;
    // No match gives an empty map. With several matches only the first row is read.
    if (rs->Eof())
        return row;
    const QStringList names = rs->FieldNames();
    for (int i = 0; i < names.size(); ++i)
        row[names[i]] = rs->Get(i);
    return row;
}

int RowCount(const QString &table, const QString &column, const QVariant &value)
{
    // COUNT(*) yields one row even when nothing matches, so no check for the end is needed.
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(dao::QuoteName(table), dao::QuoteName(column)),
        dao::RecordsetType::Snapshot, {value});
    return dao::ToLong(rs->Get(0));
}

} // namespace shelltest
