/*
 * Answers questions about a record window from tables of texts, pictures and properties kept by
 * control name. ShowRow files one row: it reads the keys in the row's tags, settles the unit to
 * show, converts the field's value to that unit and stores caption, units and value under the
 * names ControlName builds. The lookups only read what was filed, so a row has to be filed before
 * it is asked for.
 */
#include "catalog_admin/records/WindowFigures.h"

#include "foundation/errors/AppError.h"
#include "platform/settings/Settings.h"
#include "common/binding/FieldText.h"
#include "common/binding/TagText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"

namespace catalog_admin {
QString RowTag(const char *tag, const char *key)
{
    QString text = QString::fromUtf8(tag ? tag : "");
    return tags::TagValueIn(text, QString::fromLatin1(key));
}

QString ControlName(const char *name, int index)
{
    const QString control = QString::fromLatin1(name);
    return index < 0 ? control : QStringLiteral("%1(%2)").arg(control).arg(index);
}

QString LoadedUnits(const QString &unitType, const QString &storedUnits)
{
    // The trim comes before the emptiness test, so a result of blanks alone counts as no default
    // unit.
    const QString chosen = units::DisplayUnits(units::StandardizedUnits(units::UnitCodePad(
                                                   settings::GetSetting(units::DefaultUnitsSection(), unitType))))
                               .trimmed();
    // With neither a default unit nor stored units the label text stays empty.
    if (!chosen.isEmpty() || storedUnits.isEmpty())
        return chosen;
    return units::DisplayUnits(units::StandardizedUnits(storedUnits));
}

QString TotalText(float total, const QString &storedUnits, const QString &shownUnits, const QString &digits)
{
    return format::SigDigsFormat(units::ValueConvert(total, storedUnits, shownUnits), binding::DigitCount(digits));
}

void WindowFigures::ShowRow(const RecordRow &row, const std::function<dao::Value(const QString &field)> &field)
{
    if (row.captionName)
        SetText(ControlName(row.captionName, row.captionIndex),
                row.captionText ? texts::LoadLanguageString(row.captionText)
                                : QString::fromUtf8(row.fixedCaption ? row.fixedCaption : ""));
    // The stored unit is read first because it serves twice: as LoadedUnits' fallback for the
    // label and as the unit the value is converted from.
    const QString stored = RowTag(row.valueTag, "StoredUnits");
    QString units;
    if (row.unitsName) {
        const QString unitType = RowTag(row.unitsTag, "UnitType");
        units = unitType.isEmpty() ? (row.unitsText ? texts::LoadLanguageString(row.unitsText)
                                                    : QString::fromUtf8(row.unitsFixed ? row.unitsFixed : ""))
                                   : LoadedUnits(unitType, stored);
        SetText(ControlName(row.unitsName, row.unitsIndex), units);
    }
    if (!row.valueName)
        return;
    const QString name = RowTag(row.valueTag, "Field");
    // A box without a field is still filed, with an empty text, so that Text and Shown find it. A
    // later SetText under the same name replaces the entry.
    if (name.isEmpty()) {
        SetText(ControlName(row.valueName, row.valueIndex), QString());
        return;
    }
    dao::Value value = field(name);
    // The label's text is also the conversion target, so the units must be settled before this
    // step. Without a units label there is no target and the value stays in its stored unit.
    if (!stored.isEmpty() && row.unitsName)
        value = units::ValueConvert(value, stored, units);
    SetText(ControlName(row.valueName, row.valueIndex),
            binding::ValueText(value, RowTag(row.valueTag, "Digits"), RowTag(row.valueTag, "Format")));
}

// A property that was not set gives an invalid QVariant, not an error.
QVariant WindowFigures::Property(const char *name) const { return properties_.value(QByteArray(name)); }

QString WindowFigures::Text(const QString &control) const
{
    const auto found = texts_.constFind(control);
    if (found == texts_.constEnd())
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The window %1 has no control %2.").arg(window_, control));
    return *found;
}

bool WindowFigures::Shown(const QString &control) const
{
    // A name in hidden_ alone is not enough: the control must also have a text or a picture, else
    // this raises.
    if (!texts_.contains(control) && !pictures_.contains(control))
        Text(control); // raises
    return !hidden_.contains(control);
}

QImage WindowFigures::Picture(const QString &control) const
{
    const auto found = pictures_.constFind(control);
    if (found == pictures_.constEnd())
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The window %1 has no picture %2.").arg(window_, control));
    return *found;
}

} // namespace catalog_admin
