#pragma once
// The system types the browser lists, read from SystemTypes or StepSystemTypes in display order, and
// the row of the type the user chose.
#include "catalog_admin/systems/TypeAdmission.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace catalog_admin {

struct TypeEntry {
    QString shownName;
    std::int32_t systemTypeId = 0;
};

// Walks the table recordset of the family in "DisplayOrder" order and hands every type of the kind
// and voltage that the filters admit to `add`, as it is found. The recordset is put back on its index
// "SystemTypeID" however the walk ends. Errors (a missing field, a Null identifier) pass to the
// caller after the entries found before them.
void AdmittedTypes(dao::Recordset &types, bool stepFamily, const TypeFilters &filters, const QString &voltageChoice,
                   std::int32_t languageOffset, const std::function<void(const TypeEntry &)> &add);

// What the browser shows and keeps of a chosen type.
struct ChosenType {
    std::int32_t systemTypeId = 0;
    QString storedName;         // as stored, markers included
    QString englishName;        // CurrentSystemTypeName
    std::optional<int> picture; // the picture number, when SystemPicture holds one
    QString description;        // the piece of the language
    bool adProduct = false;
};

// Seeks the type on the recordset's current index ("SystemTypeID") and reads it; none when no row has
// that identifier. The recordset stays on the type's row (the drive rule of a selection reads it).
std::optional<ChosenType> ReadChosenType(dao::Recordset &types, std::int32_t systemTypeId, std::int32_t languageOffset);

} // namespace catalog_admin
