#include "foundation/text/WholeCharacters.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "common/binding/FieldText.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/ValueShow.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/tags/TagValue.h"

#include <QDateTime>
#include <QLineEdit>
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

// The form a choice is stored in, whatever the language shown: the caption of the option's text number in English
// (else its caption), cut to the column, without blanks around it.
QString ChoiceText(QRadioButton *option, int size)
{
    bool numbered = false;
    const int rc = tags::TagValue(option, QStringLiteral("RC")).toInt(&numbered);
    const QString caption = numbered ? texts::LoadEnglishString(rc) : option->text();
    return (size > 0 ? text::CutToWidth(caption, size) : caption).trimmed();
}

// Whether the stored text names the chosen option and no other option of its field, as loading reads it (in either
// language, cut or padded as this or an earlier version stored it): the choice is unchanged, so its text stays.
bool ChoiceStored(QWidget *window, QRadioButton *chosen, const QString &field, const QString &bindingKey,
                  const dao::Value &stored)
{
    if (dao::IsNull(stored) || stored.toString().trimmed().isEmpty())
        return false;
    const QString text = stored.toString();
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        if (tags::TagValue(option, bindingKey) == field && binding::OptionNames(option, text) != (option == chosen))
            return false;
    }
    return true;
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

std::optional<FigureRefusal> BoundFigureRefused(QWidget *window, dao::Recordset *rs, const QString &bindingKey)
{
    for (QWidget *control : binding::WindowControls(window)) {
        const QString field = tags::TagValue(control, bindingKey);
        auto *box = qobject_cast<QLineEdit *>(control);
        if (field.isEmpty() || !box || binding::KindOf(control) != binding::ControlKind::TextBox || box->isReadOnly() ||
            !box->isEnabled())
            continue;
        if (rs && (rs->FieldIndex(field) < 0 || !dao::FieldType::IsNumberType(rs->Fields(field).Type())))
            continue;
        const QString text = binding::TextToStore(control);
        const bool writing = rs && rs->EditMode() != dao::EditMode::None;
        if (writing ? Untouched(*rs, field, control, text) : binding::StillShown(control, text))
            continue;
        if (std::optional<FigureRefusal> refused = FigureRefusedIn(box, text))
            return refused;
    }
    return std::nullopt;
}

void FormToRecord(dao::Recordset &rs, QWidget *window, const QString &bindingKey)
{
    // A figure the box's rule refuses is never written, whatever road reached the save.
    if (const std::optional<FigureRefusal> refused = BoundFigureRefused(window, &rs, bindingKey)) {
        RefusalTell(*refused);
        throw FigureRefusedError(*refused);
    }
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
            auto *option = qobject_cast<QRadioButton *>(control);
            if (!option->isChecked() || (rs.EditMode() == dao::EditMode::InProgress &&
                                         ChoiceStored(window, option, field, bindingKey, rs.Get(field))))
                break;
            rs.Set(field, ChoiceText(option, rs.Fields(field).Size()));
            break;
        }
        case binding::ControlKind::Other: break;
        }
    }
}

} // namespace binding
