#pragma once
// Which quantity a number box holds, by its names: the field it is bound to (sngLead), the box's name
// (txtLead), its caption in English (the same in every language) and the unit type of its units (Lead). A name
// says more than a unit type: a diameter and an elevation are both lengths, but only one can be negative. A
// catalog rating is never negative (torques and forces included) unless it is signed by nature (a temperature,
// an exponent).
#include "common/format/NumberReading.h"

#include <QString>

#include <optional>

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

// The range a box holds beyond its quantity, by its name, else the field it is bound to (txtPercentDuty,
// sngEffS): efficiencies from 1 to 150 %, the share of the weight counterbalanced 0 or from 1 to 150 %, the
// regeneration duty cycle from 0.1 to 50 %, a profile's duty cycle from 1 to 100 %, 1 to 10 linear motors in
// parallel, up to 1000 parts of a roll's count. None for a catalog record's value and for the other boxes.
std::optional<Range> RangeOf(const BoxNames &names);

// Everything the names say of a box's number: its quantity, whether it is whole (an int or lng field) and the
// field's range, and its range. False when nothing says the box holds a number. The exchange import judges a
// field's figures by it, as the box that shows them does.
bool RuleOf(const BoxNames &names, Rule *rule);

// A field of text, a date or a yes/no (strName, dtmDate, logBrake): its box holds no number.
bool IsTextField(const QString &field);

} // namespace format::reading
