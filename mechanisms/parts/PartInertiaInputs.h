#pragma once
// The part editor's inertia from what its boxes hold, apart from the window: the numbers the window read
// from its boxes (BoxNumber: a text that holds no number counts as 0) and the units shown beside them.
#include "mechanisms/parts/PartLayout.h"

#include <QString>

#include <optional>

namespace mechanisms::part_inertia {

struct Quantity {
    float value = 0.0f;
    QString units;
};

struct Inputs {
    std::optional<mechanisms::Mode> mode; // none: no option chosen
    int count = 0;                        // the number of parts (PartCount of the count box)
    bool coreRoll = false;                // the nip-roll kinds: the material mode adds the core
    Quantity inertia;                     // one part, typed in
    Quantity weight;
    Quantity outsideDiameter;
    Quantity insideDiameter;
    Quantity length;
    Quantity density;
    Quantity coreDensity;
    Quantity coreInsideDiameter;
};

// The inertia of all the parts: in the inertia box's unit for direct entry, in kg-m^2 for the two
// calculated modes; 0 without a mode. A unit missing from the unit table raises its error.
float PartInertiaCalculate(const Inputs &inputs);

// Whether a calculated mode has a bore as wide as the part or wider (inside diameter not below a
// given outside diameter): such a part has no mass or a negative one, and so a negative inertia.
bool BoreNotInsidePart(const Inputs &inputs);

// The unit the calculated inertia comes in: the inertia box's for direct entry, else "kg-m^2".
QString InertiaSourceUnit(const Inputs &inputs);

// The number of parts as the count box holds it after it loses the focus: trimmed; blank or no
// number gives "1"; above 1000 gives "1000"; 0 to 1000 stay as typed.
QString RollCountText(const QString &typed);

// Whether a number of parts is one the count box keeps: a whole number from 0 to 1000.
bool RollCountInRange(double count);

// The unit in which calculated inertias are shown: the user's default Inertia unit in display form,
// or "kg-m^2" when none is saved.
QString InertiaViewUnit();

// A box's text as a number; 0 for a blank text or one that is no number.
float BoxNumber(const QString &text);

// The number of parts in the count box: a whole number as typed (blanks around it ignored), else 0.
int PartCount(const QString &typed);

} // namespace mechanisms::part_inertia
