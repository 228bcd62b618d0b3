#pragma once
// Which rows the part editor shows for a definition mode, where the movable rows stand and which
// diagram illustrates the mode.
#include <QString>

namespace mechanisms {
struct PartKind;
}

namespace mechanisms {

// The definition modes: optDefinedBy(0), (1), (2).
enum class Mode { DirectEntry = 0, ByWeight = 1, ByMaterial = 2 };

// The value rows' places from the top, one row step apart.
enum Slot {
    FrictionSlot = 0,
    FirstSlot,
    InsideDiameterSlot,
    OutsideDiameterSlot,
    LengthSlot,
    CoreDensitySlot,
    CoreInsideDiameterSlot,
    EfficiencySlot,
    SlotCount
};

struct Layout {
    bool inertia = false;
    bool weight = false;
    bool density = false; // with its "p" button
    bool insideDiameter = false;
    bool outsideDiameter = false;
    bool length = false;
    bool core = false; // core density (with its "p" button) and core inside diameter
    bool efficiency = false;
    int outsideDiameterSlot = OutsideDiameterSlot;
    int efficiencySlot = EfficiencySlot;
    QString diagram; // the picture's name; empty: no diagram
};

// The layout of a mode for a kind; a null kind has none of the kinds' flags.
Layout For(Mode mode, const mechanisms::PartKind *kind);

} // namespace mechanisms
