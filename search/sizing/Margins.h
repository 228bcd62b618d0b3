#pragma once
// The ten selection margins of the settings section "Search Criteria": their keys, defaults and groups,
// how a typed text is corrected, and how they are read and written.
#include <QString>

#include <vector>

namespace settings {
class Batch;
}

namespace search {

enum class MarginGroup { Servo, Stepper, ElectricCylinder };

struct MarginKey {
    const char *box;         // the dialog's text box
    const char *key;         // settings key in "Search Criteria"
    const char *defaultText; // shown when nothing is stored
    MarginGroup group;
};

// In the dialog's order: servo, stepper, electric cylinders.
const std::vector<MarginKey> &MarginKeys();

// The largest margin a box takes: a ratio beyond it would let no product pass (or every one, for an
// inertia ratio limit), and a figure that large is a slip of the keyboard.
inline constexpr double MarginLimit = 1000.0;

// A margin typed into its box, as the box is left. An empty text becomes the group's fallback (1 for servo
// and stepper margins, the default for electric cylinders). A number above 0 and up to MarginLimit is kept
// exactly as typed (one decimal place, more where the number has more). Anything else - no number, 0 or
// below (every system would pass or fail), above the limit - is refused: `refusal` holds the message,
// naming the box by its caption, and `shown` is empty. Nothing is ever replaced by another number.
struct MarginCheck {
    QString shown;
    QString refusal;
    bool Accepted() const { return refusal.isEmpty(); }
};
MarginCheck CheckMargin(const MarginKey &margin, const QString &typed, const QString &caption);

// The stored margin as the dialog shows it; the default when none is stored or the stored text is no
// margin a box would take.
QString StoredMarginText(const MarginKey &margin);

// Adds the margin a box shows (already checked) to `batch` as the decimal text of a single-precision
// number; a text CheckMargin refuses is not stored. The dialog's Save commits the ten margins as one change.
void SaveMargin(settings::Batch &batch, const MarginKey &margin, const QString &shown);

} // namespace search
