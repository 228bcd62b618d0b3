#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "common/binding/FieldText.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/TagValue.h"

#include <QDateTime>
#include <QRadioButton>

namespace binding {
namespace {

QString AsUnitCodeWhen(bool unitType, const QString &text) { return unitType ? units::StandardizedUnits(text) : text; }

// Whether the box still shows what the stored value shows as: then the user did not change it, and writing
// the shown text back would round the stored value to the box's digits (or turn a Null into 0).
bool ShowsStoredValue(dao::Recordset &rs, const QString &field, QWidget *control, const QString &text)
{
    try {
        return binding::ValueText(rs.Get(field), tags::TagValue(control, QStringLiteral("Digits")),
                                  tags::TagValue(control, QStringLiteral("Format"))) == text;
    } catch (const std::exception &) {
        return false; // a stored value the box cannot show is replaced by what it shows
    }
}

// In edit mode, a control the user did not change leaves its field as stored; a new row takes every control.
bool Untouched(dao::Recordset &rs, const QString &field, QWidget *control, const QString &textToStore)
{
    if (rs.EditMode() != dao::EditMode::InProgress)
        return false;
    return binding::StillShown(control, textToStore) || ShowsStoredValue(rs, field, control, textToStore);
}

void WriteTextBox(dao::Recordset &rs, const QString &field, QWidget *control, const QString &text, bool unitType)
{
    if (Untouched(rs, field, control, text))
        return;
    const int fieldType = rs.Fields(field).Type();
    if (fieldType == dao::FieldType::Date) {
        QDateTime date;
        rs.Set(field, binding::DateFromText(text, &date) ? dao::Value(date) : dao::Null());
        return;
    }
    const bool numberField = fieldType == dao::FieldType::Single || fieldType == dao::FieldType::Integer;
    double number = 0.0;
    if (numberField && !dao::ParseNumber(text.trimmed(), &number))
        return;
    if (!text.trimmed().isEmpty()) {
        rs.Set(field, AsUnitCodeWhen(unitType, text));
        return;
    }
    if (numberField)
        return;
    rs.Set(field, text);
}

} // namespace

void FormToRecord(dao::Recordset &rs, QWidget *window, const QString &bindingKey)
{
    for (QWidget *control : binding::WindowControls(window)) {
        const QString field = tags::TagValue(control, bindingKey);
        if (field.isEmpty())
            continue;
        const bool unitType = !tags::TagValue(control, QStringLiteral("UnitType")).isEmpty();
        switch (binding::KindOf(control)) {
        case binding::ControlKind::TextBox:
            WriteTextBox(rs, field, control, binding::TextToStore(control), unitType);
            break;
        case binding::ControlKind::ComboBox:
        case binding::ControlKind::Label:
            if (!(rs.EditMode() == dao::EditMode::InProgress &&
                  binding::StillShown(control, binding::MainText(control))))
                rs.Set(field, AsUnitCodeWhen(unitType, binding::TextOf(control)));
            break;
        case binding::ControlKind::CheckBox:
            if (!(rs.EditMode() == dao::EditMode::InProgress &&
                  binding::StillShown(control, binding::MainText(control))))
                rs.Set(field, binding::CheckValue(control) == 1);
            break;
        case binding::ControlKind::OptionButton: {
            const auto *option = qobject_cast<const QRadioButton *>(control);
            if (!option->isChecked())
                break;
            const int size = rs.Fields(field).Size();
            rs.Set(field, size > 0 ? dao::CutToWidth(option->text(), size) : option->text());
            break;
        }
        case binding::ControlKind::Other: break;
        }
    }
}

} // namespace binding
