#include "curves/logic/MotorDeratings.h"

#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"

namespace curves {

std::optional<MotorDeratings> MotorDeratingsOf(dao::Recordset &motorTable, std::int32_t motorId)
{
    // The first row of the motor in the order of the table's "MotorID" index, as a seek on it finds.
    dao::PreparedStatement row(motorTable.Database(),
                               QStringLiteral("SELECT sngBrakeDerate100C, sngEncodDerate100C, sngBrakeEncodDerate100C "
                                              "FROM \"%1\" WHERE lngMotorID = ? ORDER BY rowid LIMIT 1")
                                   .arg(motorTable.Name()));
    row.Run({motorId});
    if (!row.Next())
        return std::nullopt;
    const auto figure = [&row](int column) { return dao::ToSingle(dao::ValueOr(row.Get(column), 0.0f)); };
    const MotorDeratings deratings{figure(0), figure(1), figure(2)};
    row.Finish();
    return deratings;
}

} // namespace curves
