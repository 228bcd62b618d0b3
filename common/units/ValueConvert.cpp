#include "common/units/ValueConvert.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/UnitTables.h"

namespace units {
namespace {

QString CodeOf(const dao::Value &units)
{
    const QString text = dao::IsNull(units) ? QString() : units.toString();
    return StandardizedUnits(UnitCodePad(text));
}

// A factor of the row, rounded to single precision; Null gives the fallback.
double Factor(const dao::Recordset &rs, const char *field, double fallback)
{
    const dao::Value v = rs.Get(QLatin1String(field));
    return dao::IsNull(v) ? fallback : static_cast<double>(CheckedMath::ToSingle(dao::ToDouble(v)));
}

// "A figure is stored without its unit, so it cannot be converted to "%1" ...", naming the unit it meets.
QString WithoutUnit(const QString &otherUnit) { return texts::LoadLanguageString(3885).arg(otherUnit.trimmed()); }

// Whether the table converts from the code (the seek ignores case; the code is compared exactly).
bool Known(dao::Recordset &rs, const QString &code)
{
    rs.Seek(QStringLiteral("="), {code});
    return !rs.NoMatch() && rs.Get(QStringLiteral("UnitsFrom")).toString() == code;
}

} // namespace

bool UnitKnown(const dao::Value &units)
{
    const QString code = CodeOf(units);
    return !code.trimmed().isEmpty() && Known(ConversionsTable(), code);
}

float ValueConvert(const dao::Value &value, const dao::Value &fromUnits, const dao::Value &toUnits)
{
    const QString from = CodeOf(fromUnits);
    const QString to = CodeOf(toUnits);
    if (dao::IsNull(value))
        return 0.0f;
    const double v = dao::ToDouble(value);
    if (from == to)
        return CheckedMath::ToSingle(v);

    // A figure stored without a unit (Null or blank), read or shown in another unit: it is in none, and is told
    // plainly the same way whichever side it stands on.
    if (from.trimmed().isEmpty())
        throw errors::AppError(ErrFromUnitNotFound, WithoutUnit(to), QStringLiteral("Unit conversion"));
    if (to.trimmed().isEmpty())
        throw errors::AppError(ErrToUnitNotFound, WithoutUnit(from), QStringLiteral("Unit Conversion"));

    dao::Recordset &rs = ConversionsTable();
    // A unit the program does not know (a row edited by hand), on either side: told plainly, in the user's language.
    const auto unknown = [](const QString &units, const QString &other) {
        return texts::LoadLanguageString(3883).arg(units.trimmed(), other.trimmed());
    };
    rs.Seek(QStringLiteral("="), {from});
    if (rs.NoMatch())
        throw errors::AppError(ErrFromUnitNotFound, unknown(from, to), QStringLiteral("Unit conversion"));
    // The seek ignores case; the rows of the code itself are compared exactly.
    for (; !rs.Eof() && rs.Get(QStringLiteral("UnitsFrom")).toString() == from; rs.MoveNext()) {
        if (rs.Get(QStringLiteral("UnitsTo")).toString() != to)
            continue;
        const double xfactor = Factor(rs, "xfactor", 1.0);
        const double priorAdd = Factor(rs, "PriorAdd", 0.0);
        const double postAdd = Factor(rs, "PostAdd", 0.0);
        return CheckedMath::ToSingle((v + priorAdd) * xfactor + postAdd);
    }
    if (!Known(rs, to))
        throw errors::AppError(ErrToUnitNotFound, unknown(to, from), QStringLiteral("Unit Conversion"));
    throw errors::AppError(ErrToUnitNotFound, texts::LoadLanguageString(3884).arg(from.trimmed(), to.trimmed()),
                           QStringLiteral("Unit Conversion"));
}

} // namespace units
