/*
 * Takes the SI figures of a load model into the current mechanism row. Store opens the edit,
 * builds a Writer with freshly read display units and runs the model on it. The Writer's
 * unit-bearing methods pass through Converted, which stores a value with its unit, while Plain
 * stores the bare number. The row is updated only once the model has finished, so a model that
 * throws halfway leaves no partial results.
 */
#include "mechanisms/model/MechanismResults.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "mechanisms/model/MechanismRows.h"

namespace mechanisms::results {

namespace {

// `unit` arrives holding the SI default and keeps it when the setting is blank; either way it
// leaves as a standardized code.
void ReadUnit(const char *unitType, QString &unit)
{
    const QString stored = settings::GetSetting(units::DefaultUnitsSection(), QLatin1String(unitType)).trimmed();
    if (!stored.isEmpty())
        unit = stored;
    unit = units::StandardizedUnits(unit);
}

} // namespace

DisplayUnits ReadDisplayUnits()
{
    DisplayUnits units;
    ReadUnit("Torque", units.torque);
    ReadUnit("Inertia", units.inertia);
    ReadUnit("Rotary Speed", units.rotarySpeed);
    ReadUnit("Lead", units.lead);
    return units;
}

Writer::Writer(dao::Recordset &row, DisplayUnits units, texts::Tell tell)
    : row_(row), units_(std::move(units)), tell_(std::move(tell))
{}

void Writer::Converted(const char *field, const char *unitField, double value, const char *siUnits,
                       const QString &displayUnits)
{
    // Narrowing is checked before and after the conversion, because the unit's factor can push a
    // figure that fits a float out of its range.
    const float si = CheckedMath::ToSingle(value);
    const float shown = CheckedMath::ToSingle(units::ValueConvert(si, QLatin1String(siUnits), displayUnits));
    row_.Set(QLatin1String(field), shown);
    row_.Set(QLatin1String(unitField), displayUnits);
}

void Writer::Torque(const char *field, const char *unitField, double newtonMetres)
{
    Converted(field, unitField, newtonMetres, "N-m", units_.torque);
}

void Writer::Inertia(const char *field, const char *unitField, double kgSquareMetres)
{
    Converted(field, unitField, kgSquareMetres, "kg-m^2", units_.inertia);
}

void Writer::Speed(const char *field, const char *unitField, double rpm)
{
    Converted(field, unitField, rpm, "RPM", units_.rotarySpeed);
}

void Writer::Lead(const char *field, const char *unitField, double metresPerRev)
{
    Converted(field, unitField, metresPerRev, "m/rev", units_.lead);
}

void Writer::Plain(const char *field, double value) { row_.Set(QLatin1String(field), CheckedMath::ToSingle(value)); }

void Store(const std::function<void(Writer &)> &model, const texts::Tell &tell)
{
    dao::Recordset &row = mechanisms::Mechanisms();
    row.Edit();
    try {
        mechanisms::RowStore(row, [&] {
            Writer writer(row, ReadDisplayUnits(), tell);
            model(writer);
            // Set last and inside the same edit, so the flag and the results it vouches for are
            // stored together or not at all.
            row.Set(QStringLiteral("logResultsCalculated"), true);
        });
    } catch (const Refused &refused) {
        // RowStore has cancelled the edit before the refusal arrives here, so the user is told
        // with nothing pending on the row. Other errors pass by without a notice.
        tell(refused.notice);
        throw;
    }
}

} // namespace mechanisms::results
