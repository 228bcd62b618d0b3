/*
 * Cuts the piece of one language out of a text that holds several, and derives the curve kind from
 * the uncut name. Names and descriptions share one cutting helper and differ only in the markers
 * they pass to it.
 */
#include "catalog_admin/systems/TypeNames.h"

#include "catalog_admin/systems/ProductKinds.h"

namespace catalog_admin {
namespace {

// For "(0)Table(20000)Tisch" and marker "(0)", start is 3 and stop is 8, which gives "Table".
// Marker "(20000)" finds no later "(" and takes the rest, "Tisch".
QString Piece(const QString &stored, const QString &marker, const QString &end)
{
    const int at = stored.indexOf(marker);
    if (at < 0)
        return stored;
    const int start = at + marker.size();
    const int stop = stored.indexOf(end, start);
    return stop < 0 ? stored.mid(start) : stored.mid(start, stop - start);
}

} // namespace

QString ShownTypeName(const QString &stored, std::int32_t languageOffset)
{
    return Piece(stored, QStringLiteral("(%1)").arg(languageOffset), QStringLiteral("("));
}

QString EnglishTypeName(const QString &stored) { return ShownTypeName(stored, 0); }

QString DescriptionPiece(const QString &stored, std::int32_t languageOffset)
{
    return Piece(stored, QStringLiteral("(Lang=%1)").arg(languageOffset), QStringLiteral("(Lang="));
}

QString CurveKind(const QString &storedTypeName, std::int32_t kind)
{
    QString curve = QStringLiteral("Speed Torque");
    if (storedTypeName.left(8) == QLatin1String("J Series"))
        curve = QStringLiteral("Power Speed");
    else if (storedTypeName.contains(QLatin1String("QTV")) || storedTypeName.contains(QLatin1String("Linear")))
        curve = QStringLiteral("Speed Force");
    // Comes last because the kind overrides the name: a "J Series" type under Rodless gives "Speed
    // Force".
    if (kind == Kind::ElectricCylinder || kind == Kind::PrecisionTable || kind == Kind::Rodless)
        curve = QStringLiteral("Speed Force");
    return curve;
}

} // namespace catalog_admin
