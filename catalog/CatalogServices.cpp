/*
 * Routes error reports and unit conversions through two replaceable function objects. Sink and
 * Converter each hold one, starting with a built-in default, and the public functions call
 * whichever is installed at that moment. The setters hand back the earlier back end, so a caller
 * can restore it afterwards.
 */
#include "catalog/CatalogServices.h"

#include "common/errors/AppError.h"

#include <QDebug>
#include <exception>

namespace CatalogServices {
namespace {

void WarnOnly(std::int32_t number, const QString &description, const QString &procedure)
{
    qWarning().noquote() << "Error" << number << "in" << procedure << ":" << description;
}

// Equal codes need no table; any other pair is unknown until the units module is wired in.
float SameUnitsOnly(float value, const QString &fromUnits, const QString &toUnits)
{
    const QString from = UnitCode(fromUnits);
    if (from == UnitCode(toUnits))
        return value;
    throw AppError(-2147221402, QStringLiteral("Unit to convert from: ") + from + QStringLiteral(" was not found."),
                   QStringLiteral("Unit conversion"));
}

ErrorSink &Sink()
{
    // A local static is built on first use, so a report made while other globals are still being
    // constructed finds a working sink.
    static ErrorSink sink = WarnOnly;
    return sink;
}

UnitConverter &Converter()
{
    static UnitConverter converter = SameUnitsOnly;
    return converter;
}

} // namespace

void ReportError(std::int32_t number, const QString &description, const QString &procedure)
{
    Sink()(number, description, procedure);
}

void ReportCurrentException(const QString &procedure)
{
    try {
        // Rethrows the exception being handled so that the handlers below can sort it by type.
        // With no exception in flight, this statement ends the program.
        throw;
    } catch (const AppError &e) {
        ReportError(e.Number(), e.Description(), procedure);
    } catch (const std::exception &e) {
        ReportError(ErrorNumbers::InvalidProcedureCall, QString::fromUtf8(e.what()), procedure);
    } catch (...) {
        ReportError(ErrorNumbers::InvalidProcedureCall, QStringLiteral("Unknown error"), procedure);
    }
}

float ValueConvert(float value, const QString &fromUnits, const QString &toUnits)
{
    return Converter()(value, fromUnits, toUnits);
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    ErrorSink previous = Sink();
    // An empty function selects the default, so the stored sink is never empty; calling an empty
    // std::function would throw.
    Sink() = sink ? std::move(sink) : ErrorSink(WarnOnly);
    return previous;
}

UnitConverter SetUnitConverter(UnitConverter converter)
{
    UnitConverter previous = Converter();
    Converter() = converter ? std::move(converter) : UnitConverter(SameUnitsOnly);
    return previous;
}

QString UnitCode(const QString &code)
{
    // "mm" becomes mm and eight blanks, and a 12-character code loses its last two characters.
    // Codes that differ only in trailing blanks therefore compare equal.
    return code.left(10).leftJustified(10, QLatin1Char(' '));
}

} // namespace CatalogServices
