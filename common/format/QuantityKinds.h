#pragma once
// Which quantity a number box holds, by its names: the field it is bound to (sngLead), the box's name
// (txtLead), its caption in English (the same in every language) and the unit type of its units (Lead). A name
// says more than a unit type: a diameter and an elevation are both lengths, but only one can be negative. A
// catalog rating is never negative (torques and forces included) unless it is signed by nature (a temperature,
// an exponent).
#include "common/format/NumberReading.h"

#include <QString>

namespace format::reading {

struct BoxNames {
    QString box;               // objectName
    QString field;             // the bound field, if any
    QString unitType;          // the unit type of its units control, if any
    bool catalogValue = false; // a value of a catalog record
    QString caption;           // the caption beside the box, in English
};

// The quantity the names say; false when nothing says the box holds a number (a box bound to a text field
// never does).
bool QuantityOf(const BoxNames &names, Quantity *quantity);

// A field of text, a date or a yes/no (strName, dtmDate, logBrake): its box holds no number.
bool IsTextField(const QString &field);

} // namespace format::reading
