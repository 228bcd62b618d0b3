/*
 * Selects the user's default unit in each combo box of a window that carries a unit type in its
 * tag, and leaves lists without that tag alone.
 */
#include "profile/windows/WindowDefaults.h"

#include "common/units/UnitCodes.h"
#include "common/windows/tags/TagValue.h"
#include "profile/ProfileUnits.h"

#include <QComboBox>

namespace profile {

void DefaultUnitListsApply(QWidget *window)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString unitType = tags::TagValue(list, QStringLiteral("UnitType"));
        if (unitType.isEmpty())
            continue;
        const QString code = DefaultUnitOf(unitType);
        const int index = code.trimmed().isEmpty() ? -1 : list->findText(units::DisplayUnits(code));
        // A default unit that the list does not offer leaves the selection as it was.
        if (index >= 0)
            list->setCurrentIndex(index);
        else if (list->count() > 0 && code.trimmed().isEmpty())
            list->setCurrentIndex(0);
    }
}

} // namespace profile
