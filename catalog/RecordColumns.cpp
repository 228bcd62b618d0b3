/*
 * Reads one column and converts it to whichever type kind holds, so that ReadRecordColumns can
 * take the result out of the variant by that same type.
 */
#include "catalog/RecordColumns.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace catalog {

Value Read(dao::Recordset &rs, const char *column, const Value &kind, const QVariant &nullDefault)
{
    // Reading the column raises (3265 missing column, 3021 no current row) before any default applies.
    const QVariant stored = rs.Get(QString::fromLatin1(column));
    // A Null without a given default takes the value held in kind itself; it is zero because
    // ReadRecordColumns passes T{}.
    const QVariant fallback = nullDefault.isValid()
                                  ? nullDefault
                                  : std::visit([](auto zero) { return QVariant::fromValue(zero); }, kind);
    const QVariant value = dao::ValueOr(stored, fallback);
    // The type in kind picks the conversion, not the type of the stored value.
    return std::visit(
        [&](auto zero) -> Value {
            using T = decltype(zero);
            if constexpr (std::is_same_v<T, float>)
                return dao::ToSingle(value);
            else if constexpr (std::is_same_v<T, QString>)
                return dao::ToText(value);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return dao::ToLong(value);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                return dao::ToInteger(value);
            else
                return dao::ToBool(value);
        },
        kind);
}

} // namespace catalog
