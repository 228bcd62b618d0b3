#pragma once
// Which quantity a number box holds, by its names: the box's name (txtLead), the field it is bound to (sngLead)
// and the unit type of its units (Lead). A name says more than a unit type: a diameter and an elevation are
// both lengths, but only one of them can be negative.
#include "common/format/NumberReading.h"

#include <QString>

namespace NumberReading {

struct BoxNames {
    QString box;        // objectName
    QString field;      // the bound field, if any
    QString unitType;   // the unit type of its units control, if any
    bool catalogValue = false;   // a catalog record value (stored in fixed units)
};

// The quantity the names say; false when nothing says the box holds a number at all.
bool QuantityOf(const BoxNames &names, Quantity *quantity);

} // namespace NumberReading
