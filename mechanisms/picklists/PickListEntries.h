#pragma once
// The entries of the density and friction pick lists: "number<TAB>description", the description in
// the language of the run, and the number read back from a chosen entry.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace mechanisms {

// The piece of a description for a language: the text after the marker "(Lang=<offset>)" up to the next
// "(Lang=" or the end; a description without that marker is given whole, other markers included.
QString LanguagePiece(const QString &description, std::int32_t languageOffset);

// One row of table Densities (sngDensity in kg/m^3, strDesc) per entry, in the table's stored order,
// the density converted to `units` and written to 5 significant digits.
QStringList DensityEntries(dao::Recordset &densities, const QString &units, std::int32_t languageOffset);

// One row of table Frictions (sngFriction, strDesc) per entry, in stored order, the coefficient as
// plain text.
QStringList FrictionEntries(dao::Recordset &frictions, std::int32_t languageOffset);

// The number at the start of an entry, up to its first Tab; none when that is no number.
std::optional<double> EntryNumber(const QString &entry);

} // namespace mechanisms
