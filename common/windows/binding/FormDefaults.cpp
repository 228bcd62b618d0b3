#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Value.h"
#include "common/binding/FieldText.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/ResStringMatches.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/TagValue.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace binding {
namespace {

// A default written with "." shows in the user's decimal separator when it is a number.
QString LocalizedDefault(const QString &defaultText)
{
    if (!defaultText.contains(u'.'))
        return defaultText;
    const QString localized = format::DecimalPointLocalize(defaultText);
    bool isNumber = false;
    format::LocaleNumber(localized, &isNumber);
    return isNumber ? localized : defaultText;
}

void DefaultSet(QWidget *control, const QString &defaultText)
{
    switch (binding::KindOf(control)) {
    case binding::ControlKind::CheckBox:
        binding::SetCheckValue(control, defaultText == QLatin1String("True") ? 1 : 0);
        break;
    case binding::ControlKind::OptionButton: {
        auto *option = qobject_cast<QRadioButton *>(control);
        if (defaultText.compare(option->text(), Qt::CaseInsensitive) == 0)
            binding::SetOptionSelected(option, true);
        break;
    }
    default: binding::SetMainText(control, defaultText); break;
    }
}

} // namespace

void FormDefaultsSet(QWidget *window)
{
    for (QWidget *control : binding::WindowControls(window)) {
        const QString defaultText = tags::TagValue(control, QStringLiteral("Default"));
        if (!defaultText.isEmpty()) {
            DefaultSet(control, LocalizedDefault(defaultText));
            continue;
        }
        const QString defaultRc = tags::TagValue(control, QStringLiteral("DefaultRC"));
        auto *option = qobject_cast<QRadioButton *>(control);
        if (!defaultRc.isEmpty() && option && texts::ResStringMatches(option->text(), dao::ToLong(defaultRc)))
            binding::SetOptionSelected(option, true);
    }
}

void ControlValueFormat(QWidget *control)
{
    // A box formatted before still holds the number typed behind what it shows: format that number again.
    const QString value = binding::TextToStore(control);
    const QString digits = tags::TagValue(control, QStringLiteral("Digits"));
    const QString format = tags::TagValue(control, QStringLiteral("Format"));
    const bool formatted = !digits.isEmpty() || !format.isEmpty();
    // A lone decimal separator (the key filters let one through) is no number: it reads as empty.
    double number = 0.0;
    if (value.isEmpty() || value == QLatin1String("-") || (formatted && !dao::ParseNumber(value.trimmed(), &number))) {
        binding::SetMainText(control, tags::TagValue(control, QStringLiteral("Default")));
        return;
    }
    if (!formatted)
        return;
    const QString shown = binding::ValueText(value, digits, format);
    {
        // The same number printed again ("0.0" as "0.000") is no edit: the box keeps the number to store, and
        // its change signals stay quiet, so that no window counts it as a change the user made.
        const QSignalBlocker quiet(qobject_cast<QLineEdit *>(control));
        binding::SetMainText(control, shown);
    }
    binding::RememberTypedText(control, value, shown);
}

bool RecordClear(QWidget *window)
{
    return errors::Guard(QStringLiteral("RecordClear"), [&] {
        for (QWidget *control : binding::WindowControls(window)) {
            if (tags::TagValue(control, QStringLiteral("Field")).isEmpty() ||
                !tags::TagValue(control, QStringLiteral("Default")).isEmpty() ||
                !tags::TagValue(control, QStringLiteral("DefaultRC")).isEmpty())
                continue;
            const binding::ControlKind kind = binding::KindOf(control);
            if (kind == binding::ControlKind::TextBox || kind == binding::ControlKind::Label)
                binding::SetMainText(control, QString());
        }
    });
}

} // namespace binding
