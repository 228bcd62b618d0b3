#pragma once
// Which system types the catalog browser lists: the kind a type belongs to, the voltage choice, and
// the status filters (preferred products only, obsolete products, products not yet released, A&D).
#include <QString>
#include <QVariant>

#include <cstdint>

namespace catalog_admin {

// The yes/no flags of a system-type row; an empty (Null) flag is no. Step types carry no kind flags.
struct TypeFlags {
    bool push = false;
    bool active = false;
    bool legacy = false;
    bool obsolete = false;
    bool adProduct = false;
    bool qtv = false; // not yet released
    bool actuatorSystem = false;
    bool slideSystem = false;
    bool rodlessSystem = false;
    bool qtw = false; // direct drive
};

// The browser's filter choices at the time of a fill.
struct TypeFilters {
    std::int32_t kind = 1;
    bool includeAD = false;
    bool includeQTV = false;
    bool includeObsolete = false;
    bool preferredOnly = true;
};

// Whether a type of the servo family belongs to the kind (kinds outside 1 to 8, and 2 and 5, admit none).
bool KindMatches(std::int32_t kind, const TypeFlags &flags);

// Whether a type's `Voltage` matches the voltage choice. All tests are exact, case-sensitive substring
// tests: "ALL" admits every type; in the servo family a type named with "Custom" too; otherwise a
// choice with "/" admits either piece around its first "/", a servo choice with " or " the piece
// before it or the text from one character after its start ("100 Vdc or less": "100 Vdc" or
// "or less"); any other choice is looked for whole. A Null voltage matches none of these.
bool VoltageMatches(const QString &choice, const QVariant &voltage, const QString &typeName, bool stepFamily);

// Whether a type of the right kind and voltage is listed under the status filters.
bool Admitted(const TypeFlags &flags, const TypeFilters &filters);

} // namespace catalog_admin
