#pragma once
// The family lists of the "Size system" window: which catalog types each list offers, by the types' status
// flags, the window's status choices and the filters, keeping the user's selection across refills.
#include "search/sizing/SizingState.h"
#include "search/sizing/TypeTests.h"

#include <vector>

namespace search {

struct TypeItem {
    QString name;        // the display name in the current language
    std::int32_t id = 0; // SystemTypeID
    bool selected = false;
};
using TypeList = std::vector<TypeItem>;

struct TypeLists {
    TypeList systems, dcServo, linear, qtw, ad, gearmotors, steppers;
};

// The piece of a multilingual type name after the marker "(" + offset + ")" up to the next "(", untrimmed;
// the whole text when the marker does not occur.
QString DisplayName(const QString &text, std::int32_t languageOffset);

// The status rule of the servo, direct-drive, gearmotor and step lists; preferredOnly is the list's flag.
bool StatusShown(const TypeRow &type, bool preferredOnly, bool includeQTV, bool includeObsolete);

// An item of the list is selected.
bool AnySelected(const TypeList &list);

// "|12|40|": the selected items' ids in list order.
QString RememberedSelection(const TypeList &list);

// Builds every list from the type rows (in display order) and keeps the selection of `previous` for types
// listed again. Step rows feed only the step list.
TypeLists BuildTypeLists(const std::vector<TypeRow> &systemTypes, const std::vector<TypeRow> &stepTypes,
                         const SearchFilters &filters, const FamilyState &family, std::int32_t languageOffset,
                         const TypeLists &previous);

// The rows of the shared tblSystemTypes / tblStepSystemTypes in the order of their "DisplayOrder" index;
// both recordsets are left on their "SystemTypeID" index. An empty table is an error (3021).
std::vector<TypeRow> ReadSystemTypes();
std::vector<TypeRow> ReadStepSystemTypes();

} // namespace search
