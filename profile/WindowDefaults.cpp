/*
 * Fills a window's controls from the tags they carry. Two passes walk all child controls: one puts
 * unit lists on the user's default units, the other writes Default tags into text boxes, labels
 * and check boxes, and both skip a control without its tag. A third routine tidies one text box,
 * restoring its default when it is blank and otherwise rounding it to its Digits tag.
 */
#include "profile/WindowDefaults.h"

#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/tags/TagValue.h"
#include "common/units/UnitCodes.h"
#include "profile/ProfileUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ProfileWindowDefaults {

namespace {

QString TagDefault(QObject *control)
{
    return mdlCode::TagValue(control, QStringLiteral("Default"));
}

QString NumberDefault(const QString &text)
{
    // Only text with a point is localized, so "10" comes back unchanged while "0.5" gets the
    // user's decimal sign.
    return text.contains(QLatin1Char('.')) ? mdlCode::DecimalPointLocalize(text) : text;
}

} // namespace

void DefaultUnitsApply(QWidget *window)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString unitType = mdlCode::TagValue(list, QStringLiteral("UnitType"));
        if (unitType.isEmpty())
            continue;
        const QString code = ProfileUnits::DefaultUnitOf(unitType);
        // -1 arises in two ways that are told apart below: a blank code falls back to the first
        // entry, while a code whose display text is not in the list leaves the selection alone.
        const int index = code.trimmed().isEmpty() ? -1 : list->findText(Units::DisplayUnits(code));
        if (index >= 0)
            list->setCurrentIndex(index);
        else if (list->count() > 0 && code.trimmed().isEmpty())
            list->setCurrentIndex(0);
    }
}

void FormDefaultsSet(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        const QString value = TagDefault(box);
        if (!value.isEmpty())
            box->setText(NumberDefault(value));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString value = TagDefault(label);
        if (!value.isEmpty())
            label->setText(NumberDefault(value));
    }
    for (QCheckBox *check : window->findChildren<QCheckBox *>()) {
        const QString value = TagDefault(check);
        if (!value.isEmpty())
            check->setChecked(value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    }
}

void ControlValueFormat(QLineEdit *box)
{
    const QString text = box->text();
    // A lone minus is treated like an empty box; the default goes in without the Digits
    // formatting.
    if (text.isEmpty() || text == QLatin1String("-")) {
        box->setText(NumberDefault(TagDefault(box)));
        return;
    }
    const QString digits = mdlCode::TagValue(box, QStringLiteral("Digits"));
    if (digits.isEmpty())
        return;
    // Text that does not parse as a number stays as typed.
    bool ok = false;
    const double value = NumberFormat::LocaleNumber(text, &ok);
    if (ok)
        box->setText(SigDigs::SigDigsFormat(static_cast<float>(value), static_cast<std::int16_t>(digits.toInt())));
}

} // namespace ProfileWindowDefaults
