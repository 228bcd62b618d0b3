/*
 * Fills the tagged controls of a window from the current row of a recordset, converting the number
 * of a text box that names a stored unit before it is shown.
 */
#include "common/windows/binding/SpecFields.h"

#include "platform/dao/Recordset.h"
#include "common/units/ValueConvert.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/ValueShow.h"
#include "common/windows/tags/TagValue.h"

#include <QString>
#include <QWidget>

namespace binding {

void SpecFieldsShow(dao::Recordset &rs, QWidget *window, const QString &bindingKey)
{
    for (QWidget *control : binding::WindowControls(window)) {
        const QString field = tags::TagValue(control, bindingKey);
        if (field.isEmpty())
            continue;
        dao::Value value = rs.Get(field);
        const QString storedUnits = tags::TagValue(control, QStringLiteral("StoredUnits"));
        if (binding::KindOf(control) == binding::ControlKind::TextBox && !storedUnits.isEmpty()) {
            // The target unit is the text the units control shows at this moment, so that control
            // must already show the wanted unit when this runs; a unit changed afterwards does not
            // convert the number again.
            const QWidget *unitsControl = binding::FindControl(
                window, tags::TagValue(control, QStringLiteral("UnitsControl")),
                tags::TagValue(control, QStringLiteral("UnitsControlIndex")));
            if (unitsControl)
                value = units::ValueConvert(value, storedUnits, binding::MainText(unitsControl));
        }
        binding::ShowValue(control, value, false);
    }
}

} // namespace binding
