#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/ValueShow.h"
#include "common/windows/tags/TagValue.h"

#include <QString>
#include <QWidget>

namespace binding {
namespace {

// "Error  13 Type mismatch" + the control and the value being shown; a number that is not negative
// gets a blank in front, as numbers print.
QString BindingErrorText(std::int32_t number, const QString &description, const QString &controlName,
                         const QString &lastValue)
{
    const QString numberText = (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
    return texts::LoadLanguageString(2566) + u' ' + numberText + u' ' + description + QStringLiteral("\r\nctlTemp = ") +
           controlName + QStringLiteral("\r\nvarTempVal = ") + lastValue;
}

} // namespace

bool RecordToForm(dao::Recordset &rs, QWidget *window, const QString &bindingKey)
{
    QString controlName;
    QString lastValue;
    try {
        for (QWidget *control : binding::WindowControls(window)) {
            const QString field = tags::TagValue(control, bindingKey);
            if (field.isEmpty())
                continue;
            controlName = control->objectName();
            dao::Value value = rs.Get(field);
            if (rs.Fields(field).Type() == dao::FieldType::Text)
                value = dao::ValueOr(value, QString());
            lastValue = binding::PlainText(value);
            if (!tags::TagValue(control, QStringLiteral("UnitType")).isEmpty()) {
                value = units::DisplayUnits(units::StandardizedUnits(binding::PlainText(value)));
                lastValue = value.toString();
            }
            binding::ShowValue(control, value, true);
        }
        return true;
    } catch (const errors::AppError &error) {
        ui::MsgBox(BindingErrorText(error.Number(), error.Description(), controlName, lastValue), ui::Buttons::OK,
                   settings::ApplicationTitle());
    } catch (const std::exception &error) {
        ui::MsgBox(
            BindingErrorText(ErrorNumbers::InternalError, QString::fromUtf8(error.what()), controlName, lastValue),
            ui::Buttons::OK, settings::ApplicationTitle());
    }
    return false;
}

} // namespace binding
