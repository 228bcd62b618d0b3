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
// given outside diameter): such a part has no mass or a negative one, and so a negative inertia. A diameter without
// a unit is not judged (nothing is read in a unit it is not given in).
bool BoreNotInsidePart(const Inputs &inputs);

// The unit the calculated inertia comes in: the inertia box's for direct entry, else "kg-m^2".
QString InertiaSourceUnit(const Inputs &inputs);

// The number of rolls the count box holds, read as every whole-number box reads it ("2.0" is 2); none for a
// text the box refuses (no number, a decimal, beyond 0 to 1000).
std::optional<int> RollCount(const QString &typed);

// The unit in which calculated inertias are shown: the user's default Inertia unit in display form,
// or "kg-m^2" when none is saved.
QString InertiaViewUnit();

// A box's text as a number; 0 for a blank text or one that is no number.
float BoxNumber(const QString &text);

// The number of parts in the count box: a whole number however written ("2.0", "2e0", German "2,0"), else 0.
int PartCount(const QString &typed);

} // namespace mechanisms::part_inertia
