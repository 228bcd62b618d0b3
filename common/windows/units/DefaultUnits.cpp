/*
 * Walks the window's child widgets, takes a unit type from each tag, turns the saved code for that
 * type into its display form and writes it in the way the kind of control needs.
 */
#include "common/windows/units/DefaultUnits.h"

#include "platform/settings/Settings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/tags/TagValue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace units {

void DefaultUnitsApply(QWidget *window)
{
    if (!window)
        return;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString unitType = tags::TagValue(control, QStringLiteral("UnitType"));
        if (unitType.isEmpty())
            continue;
        const QString shown = DisplayUnits(
            StandardizedUnits(UnitCodePad(settings::GetSetting(DefaultUnitsSection(), unitType))));
        auto *combo = qobject_cast<QComboBox *>(control);
        // The display form may be nothing but padding, so it is trimmed before the test for no
        // unit.
        if (shown.trimmed().isEmpty()) {
            if (combo && combo->count() > 0)
                combo->setCurrentIndex(0);
            continue;
        }
        // Only the label is trimmed. A non-editable list selects nothing unless the text equals an
        // entry, and the entries keep their trailing blanks.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(shown.trimmed());
        else if (combo)
            combo->setCurrentText(shown);
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            box->setText(shown);
    }
}

} // namespace units
