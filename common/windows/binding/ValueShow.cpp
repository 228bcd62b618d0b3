/*
 * Turns a field value into what a control shows, by the control's kind, and then records what is
 * shown. ShowValue is the way in; the recording must come after the writing, because it is the
 * loaded state that a later save compares with. OptionNames uses the same matching as loading
 * does, so both agree on which option a stored text means.
 */
#include "common/windows/binding/ValueShow.h"

#include "common/binding/FieldText.h"
#include "common/texts/ResStringMatches.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/TagValue.h"

#include <QComboBox>
#include <QRadioButton>

namespace binding {
namespace {

// A caption needs only to begin with the value, in either case: "met" matches "Metric", while
// "Metric units" does not. An RC tag, when asked for and present, decides alone, without falling
// back to the caption.
bool OptionMatches(QRadioButton *option, const QString &value, bool optionsByRc)
{
    const QString rc = tags::TagValue(option, QStringLiteral("RC"));
    if (optionsByRc && !rc.isEmpty())
        return texts::ResStringMatches(value, dao::ToLong(rc));
    return option->text().left(value.size()).toUpper() == value.toUpper();
}

void ShowInCombo(QComboBox *combo, const dao::Value &value)
{
    // With a Format tag the value goes through the formatter even when it is Null or blank, so the
    // clearing below serves only lists without one.
    const QString format = tags::TagValue(combo, QStringLiteral("Format"));
    if (!format.isEmpty()) {
        SetMainText(combo, ValueText(value, QString(), format));
        return;
    }
    const QString text = PlainText(value);
    if (!text.trimmed().isEmpty()) {
        SetMainText(combo, text);
        return;
    }
    // An editable list holds its typed text besides its selection, so both are cleared; otherwise
    // text from the record before could remain.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

} // namespace

bool OptionNames(QRadioButton *option, const QString &value) { return OptionMatches(option, value, true); }

QString PlainText(const dao::Value &value)
{
    return dao::IsNull(value) ? QString() : ValueText(value, QString(), QString());
}

namespace {

void Show(QWidget *control, const dao::Value &value, bool optionsByRc)
{
    switch (KindOf(control)) {
    case ControlKind::TextBox:
    case ControlKind::Label:
        SetMainText(control, ValueText(value, tags::TagValue(control, QStringLiteral("Digits")),
                                       tags::TagValue(control, QStringLiteral("Format"))));
        break;
    case ControlKind::ComboBox: ShowInCombo(qobject_cast<QComboBox *>(control), value); break;
    case ControlKind::CheckBox:
        // A Null leaves the check mark as it was, whereas it turns an option button off.
        if (!dao::IsNull(value))
            SetCheckValue(control, ValueChecks(value) ? 1 : 0);
        break;
    case ControlKind::OptionButton: {
        auto *option = qobject_cast<QRadioButton *>(control);
        // Null is tested first because its plain text is empty, and an empty text is the beginning
        // of every caption.
        SetOptionSelected(option, !dao::IsNull(value) && OptionMatches(option, PlainText(value), optionsByRc));
        break;
    }
    case ControlKind::Other: SetMainText(control, PlainText(value)); break;
    }
}

} // namespace

void ShowValue(QWidget *control, const dao::Value &value, bool optionsByRc)
{
    Show(control, value, optionsByRc);
    RememberShown(control); // a save leaves the field alone while the control still shows this
}

} // namespace binding
