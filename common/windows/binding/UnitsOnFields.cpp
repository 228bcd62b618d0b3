/*
 * Ties number controls to the controls that show their units, through the tags each side carries.
 * The two menu functions fill and run the window's UnitMenu, and the choice travels through that
 * menu's signals to the window, whose handler can call FieldUnitsChange to convert number and unit
 * together. StoredUnitsShow and DefaultUnitsShow write only unit texts, so the numbers beside them
 * must be brought into those units separately.
 */
#include "common/windows/binding/UnitsOnFields.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/binding/FieldText.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/FamilyUnits.h"
#include "common/windows/binding/MenuItemArray.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/binding/UnitMenu.h"
#include "common/windows/tags/TagValue.h"

#include <QAction>

namespace binding {
namespace {

QString Tag(QWidget *control, const char *key) { return tags::TagValue(control, QString::fromLatin1(key)); }

QWidget *ValueControlOf(QWidget *unitsControl, QWidget *window)
{
    return binding::FindControl(window, Tag(unitsControl, "ValueControl"), Tag(unitsControl, "ValueControlIndex"));
}

// Standardizes the spelling before making the display form. Menu captions and the label text in
// DisplayUnitsMenuShow both come through here, which is what lets them be compared as plain
// strings.
QString DisplayForm(const QString &unit) { return units::DisplayUnits(units::StandardizedUnits(unit)); }

// Fills the conversion items with the family's units and shows the menu; `checked` decides the
// check mark of each item and of the default item from their display forms.
template <typename Checked>
bool ShowUnitMenu(QWidget *window, const QString &unitType, Checked checked)
{
    // Takes a UnitMenu found anywhere below the window, so a window should own just one.
    auto *menu = window ? window->findChild<UnitMenu *>() : nullptr;
    if (!menu)
        return false;
    const QStringList units = binding::FamilyUnits(unitType);
    if (units.isEmpty())
        return false;
    binding::MenuItemArray *items = menu->Conversions();
    for (int n = 0; n < units.size(); ++n) {
        QAction *item = items->Ensure(n);
        const QString caption = DisplayForm(units.at(n));
        item->setText(caption);
        // An action shows a check mark only while it is checkable, and the same item may serve
        // another family at the next showing, so both states are set each time.
        item->setCheckable(true);
        item->setChecked(checked(caption));
    }
    menu->SetAsDefaultItem()->setCheckable(true);
    menu->SetAsDefaultItem()->setChecked(checked(units::DefaultUnitDisplay(unitType.trimmed())));
    binding::PopupMenu(menu);
    // The items must last until PopupMenu returns, because the menu shows them and the chosen
    // one's handler runs meanwhile. Removing them now keeps a family of three units from showing
    // leftovers of an earlier family of eight.
    items->RemoveCreated();
    return true;
}

} // namespace

// The shown text is only trimmed, not standardized: "mm" matches a caption padded with blanks to
// "mm        ", but another spelling of the same unit checks no item.
void UnitsMenuShow(QWidget *unitsControl)
{
    if (!unitsControl || Tag(unitsControl, "ValueControl").isEmpty())
        return;
    QWidget *window = unitsControl->window();
    if (!ValueControlOf(unitsControl, window))
        return;
    const QString unitType = Tag(unitsControl, "UnitType").trimmed();
    if (unitType.isEmpty())
        return;
    const QString shown = binding::MainText(unitsControl).trimmed();
    ShowUnitMenu(window, Tag(unitsControl, "UnitType"),
                 [&shown](const QString &caption) { return caption.trimmed() == shown; });
}

bool DisplayUnitsMenuShow(QWidget *unitsLabel, QWidget *window)
{
    const QString unitType = Tag(unitsLabel, "UnitType");
    if (unitType.trimmed().isEmpty())
        return false;
    const QString shown = DisplayForm(binding::MainText(unitsLabel));
    // Capturing by reference is enough, since ShowUnitMenu uses the check only before it returns.
    return ShowUnitMenu(window, unitType, [&shown](const QString &caption) { return caption == shown; });
}

void FieldUnitsChange(QWidget *unitsControl, QWidget *window, const QString &newUnit, dao::Recordset *rs)
{
    // A control that names no value control is passed over quietly; one that names a control the
    // window lacks raises the error below.
    if (Tag(unitsControl, "ValueControl").isEmpty())
        return;
    QWidget *valueControl = ValueControlOf(unitsControl, window);
    if (!valueControl)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The window has no control %1.").arg(Tag(unitsControl, "ValueControl")),
                               QStringLiteral("FieldUnitsChange"));
    dao::Value number;
    QString fromUnit;
    if (rs) {
        // With a recordset the conversion starts from the stored number, so repeated changes of
        // unit add no rounding. Without one it starts from the text: where 12.3456 is shown as
        // 12.35, it is 12.35 that gets converted.
        number = dao::ValueOr(rs->Get(Tag(valueControl, "Field")), 0.0f);
        fromUnit = Tag(valueControl, "StoredUnits");
    } else {
        number = dao::ToSingle(binding::TextOf(valueControl));
        fromUnit = binding::MainText(unitsControl);
    }
    // The conversion comes before either control is written, so when it throws, the old number and
    // the old unit still stand together.
    const float converted = units::ValueConvert(number, fromUnit, newUnit);
    binding::SetMainText(valueControl,
                         binding::ValueText(converted, Tag(valueControl, "Digits"), Tag(valueControl, "Format")));
    binding::SetMainText(unitsControl, newUnit);
}

// Goes from the value controls to their units controls. When several value controls share one
// units control, the last one walked decides the unit shown.
void StoredUnitsShow(QWidget *window)
{
    for (QWidget *control : binding::WindowControls(window)) {
        const QString unitsName = Tag(control, "UnitsControl");
        const QString storedUnits = Tag(control, "StoredUnits");
        if (unitsName.isEmpty() || storedUnits.isEmpty())
            continue;
        if (QWidget *unitsControl = binding::FindControl(window, unitsName, Tag(control, "UnitsControlIndex")))
            binding::SetMainText(unitsControl, DisplayForm(storedUnits));
    }
}

void UnitsControlsBold(QWidget *window)
{
    for (QWidget *control : binding::WindowControls(window)) {
        if (Tag(control, "ValueControl").isEmpty())
            continue;
        // Changes a copy of the control's own font, so its family and size stay as they were.
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
}

void DefaultUnitsShow(QWidget *unitsControl, QWidget *window)
{
    const QString unitType = tags::TagValue(unitsControl, QStringLiteral("UnitType"));
    const QString shown = units::UnitCodePad(units::DefaultUnitDisplay(unitType));
    if (unitType.isEmpty())
        return;
    for (QWidget *control : binding::WindowControls(window)) {
        // The types are compared untrimmed, and the units control itself is among those written
        // when it belongs to this window.
        if (tags::TagValue(control, QStringLiteral("UnitType")) == unitType)
            binding::SetMainText(control, shown);
    }
}

} // namespace binding
