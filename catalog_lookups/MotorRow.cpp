/*
 * Collects the fields of a motor row in a map, either from the recordset's current row or through
 * a statement of its own. Both ways store each field under its lower-case name, and Get lowers the
 * name it is asked for, so the two sides have to keep to the same folding.
 */
#include "catalog_lookups/MotorRow.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"

#include <QStringList>

namespace catalog_lookups {

MotorRow MotorRow::Current(dao::Recordset &motors)
{
    MotorRow row;
    for (int i = 0; i < motors.FieldCount(); ++i) {
        const dao::Field field = motors.Fields(i);
        row.fields_.insert(field.Name().toLower(), field.Value());
    }
    return row;
}

std::optional<MotorRow> MotorRow::Read(dao::Recordset &motors, const dao::Value &motorId)
{
    QStringList columns;
    // The columns are listed in the order of the recordset's fields, so result column i belongs to
    // motors.Fields(i) when the map is filled below.
    for (int i = 0; i < motors.FieldCount(); ++i)
        columns << QLatin1Char('"') + motors.Fields(i).Name() + QLatin1Char('"');
    dao::PreparedStatement statement(motors.Database(),
                                     QStringLiteral("SELECT %1 FROM \"%2\" WHERE lngMotorID = ? ORDER BY rowid LIMIT 1")
                                         .arg(columns.join(QLatin1Char(',')), motors.Name()));
    statement.Run({motorId});
    if (!statement.Next())
        return std::nullopt;
    MotorRow row;
    for (int i = 0; i < columns.size(); ++i)
        row.fields_.insert(motors.Fields(i).Name().toLower(), statement.Get(i));
    statement.Finish();
    return row;
}

dao::Value MotorRow::Get(const QString &field) const
{
    const auto found = fields_.constFind(field.toLower());
    if (found == fields_.constEnd())
        dao::Raise(dao::Err::ItemNotFound, QStringLiteral("Item not found in this collection: field '%1'.").arg(field));
    return *found;
}

bool SixStepDataExists(const MotorRow &motor)
{
    bool given = false;
    for (const char *field : {"sngKb6Step", "sngKt6Step", "sngIp6Step", "sngIc6Step", "sngTp6Step", "sngTc6Step"}) {
        const dao::Value value = motor.Get(QString::fromLatin1(field));
        // The field is read before the earlier answer is joined in, so all six are looked up even
        // after one was found given, and a missing one raises whatever the others hold.
        given = (!dao::IsNull(value) && dao::ToSingle(value) != 0.0f) || given;
    }
    return given;
}

} // namespace catalog_lookups
