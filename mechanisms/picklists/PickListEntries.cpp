/*
 * Builds the lines of the density and friction pick lists from their tables and reads the number
 * back out of a chosen line. Entry joins number and description with a Tab, and EntryNumber relies
 * on that same Tab, so the two must change together. Both list builders move the recordset they
 * are given and leave it at its end.
 */
#include "mechanisms/picklists/PickListEntries.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/units/ValueConvert.h"

namespace mechanisms {

namespace {

const QString kMarker = QStringLiteral("(Lang=");

QString Entry(const QString &number, const QString &description) { return number + QLatin1Char('\t') + description; }

QString Description(dao::Recordset &row, std::int32_t languageOffset)
{
    const dao::Value text = row.Get(QStringLiteral("strDesc"));
    return LanguagePiece(dao::IsNull(text) ? QString() : text.toString(), languageOffset);
}

} // namespace

QString LanguagePiece(const QString &description, std::int32_t languageOffset)
{
    // The closing bracket belongs to the marker, so that offset 1 does not match "(Lang=10)".
    const QString marker = kMarker + QString::number(languageOffset) + QLatin1Char(')');
    const qsizetype at = description.indexOf(marker);
    if (at < 0)
        return description;
    const qsizetype start = at + marker.size();
    // The search starts behind the marker found. In "(Lang=0)Steel(Lang=1000)Stahl", offset 0
    // gives "Steel" and offset 1000, with no marker after it, "Stahl".
    const qsizetype end = description.indexOf(kMarker, start);
    return end < 0 ? description.mid(start) : description.mid(start, end - start);
}

QStringList DensityEntries(dao::Recordset &densities, const QString &units, std::int32_t languageOffset)
{
    QStringList entries;
    // An empty table returns here, so MoveFirst runs only when there is a row to move to.
    if (densities.RecordCount() == 0)
        return entries;
    for (densities.MoveFirst(); !densities.Eof(); densities.MoveNext()) {
        const float density = units::ValueConvert(densities.Get(QStringLiteral("sngDensity")), QStringLiteral("kg/m^3"),
                                                  units);
        entries << Entry(format::SigDigsFormat(density, 5), Description(densities, languageOffset));
    }
    return entries;
}

QStringList FrictionEntries(dao::Recordset &frictions, std::int32_t languageOffset)
{
    QStringList entries;
    if (frictions.RecordCount() == 0)
        return entries;
    for (frictions.MoveFirst(); !frictions.Eof(); frictions.MoveNext()) {
        const dao::Value friction = frictions.Get(QStringLiteral("sngFriction"));
        // A Null coefficient keeps its place in the list, with nothing before the Tab.
        const QString number = dao::IsNull(friction) ? QString() : format::General(dao::ToSingle(friction));
        entries << Entry(number, Description(frictions, languageOffset));
    }
    return entries;
}

std::optional<double> EntryNumber(const QString &entry)
{
    bool ok = false;
    const double number = format::LocaleNumber(entry.section(QLatin1Char('\t'), 0, 0), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace mechanisms
