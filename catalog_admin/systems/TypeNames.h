#pragma once
// The texts a system-type row shows: its name and product description carry one piece per language,
// and its name decides which kind of curve its systems have.
//
// Name pieces start at "(" + language offset + ")" ("(0)" English, "(20000)" German) and run to the
// next "("; description pieces start at "(Lang=" + offset + ")" and run to the next "(Lang=". A text
// without the marker of the language is shown whole.
#include <QString>

#include <cstdint>

namespace catalog_admin {

QString ShownTypeName(const QString &stored, std::int32_t languageOffset);

// The English piece, whatever the language: what the program keeps as the type's name.
QString EnglishTypeName(const QString &stored);

QString DescriptionPiece(const QString &stored, std::int32_t languageOffset);

// The curves of a type's systems: "Power Speed" when the stored name (markers included) begins with
// "J Series", "Speed Force" when it holds "QTV" or "Linear" (case counts) or the kind is 3, 4 or 7,
// else "Speed Torque".
QString CurveKind(const QString &storedTypeName, std::int32_t kind);

} // namespace catalog_admin
