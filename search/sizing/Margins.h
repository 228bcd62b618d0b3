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
    const char *box;          // the dialog's text box
    const char *key;          // settings key in "Search Criteria"
    const char *defaultText;  // shown when nothing is stored
    MarginGroup group;
};

// In the dialog's order: servo, stepper, electric cylinders.
const std::vector<MarginKey> &MarginKeys();

// The text a margin box shows after losing the focus: a servo or stepper text that is empty, no number,
// or not above 0 becomes 1; an electric-cylinder one becomes its default; then one decimal place in the
// user's number format. A margin of 0 or below would make every system pass or fail, so none is kept.
QString CorrectedMargin(const MarginKey &margin, const QString &typed);

// The stored margin as the dialog shows it (one decimal place); the default when none is stored.
QString StoredMarginText(const MarginKey &margin);

// Adds the value a box shows (already corrected) to `batch` as the decimal text of a single-precision
// number; the dialog's Save commits the ten margins as one change.
void SaveMargin(settings::Batch &batch, const MarginKey &margin, const QString &shown);

} // namespace search
