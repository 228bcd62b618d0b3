/*
 * Turns a mouse release on a field into a menu of converted values and writes the chosen one back.
 * The event filter hands the release to UnitsPopupShow, which computes the captions, fills the
 * menu's item array, notes the field and waits in PopupMenu. A pick reaches UnitsPopupPick through
 * the array's clicked signal during that wait, so the field has to stay set until the wait ends.
 */
#include "common/windows/binding/PopupConvertor.h"

#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/FamilyUnits.h"
#include "common/windows/binding/MenuItemArray.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/TagValue.h"

#include <QAction>
#include <QMouseEvent>
#include <QPointer>

namespace binding {

UnitsPopupMenu::UnitsPopupMenu(QWidget *window) : QMenu(window)
{
    setObjectName(QStringLiteral("mnuUnitsPopup"));
    setProperty(binding::ControlIndexProperty, 0);
    entries_ = new binding::MenuItemArray(this, QStringLiteral("mnuUnitsPopupSub"), QStringLiteral("sub"));
    connect(entries_, &binding::MenuItemArray::clicked, this, [this](int, const QString &caption) {
        QPointer<QWidget> field = field_;
        if (field)
            errors::Guard(QStringLiteral("mnuUnitsPopupSub_Click"), [&] { binding::UnitsPopupPick(field, caption); });
    });
}

namespace {

QWidget *UnitsControlOf(QWidget *field)
{
    if (!field)
        return nullptr;
    const QString name = tags::TagValue(field, QStringLiteral("UnitsControl"));
    if (name.isEmpty())
        return nullptr;
    return binding::FindControl(field->window(), name, tags::TagValue(field, QStringLiteral("UnitsControlIndex")));
}

// The entries of the popup, computed before anything is shown so that a failed conversion shows
// no menu.
QStringList EntryCaptions(QWidget *field, QWidget *unitsControl, const QString &unitType)
{
    const QString fromUnits = binding::MainText(unitsControl);
    bool isNumber = false;
    const double value = format::LocaleNumber(binding::TextOf(field), &isNumber);
    QStringList captions;
    for (const QString &unit : binding::FamilyUnits(unitType)) {
        const float converted = units::ValueConvert(isNumber ? value : 0.0, fromUnits, unit);
        captions << format::General(converted) + u'\t' + units::DisplayUnits(unit);
    }
    return captions;
}

class PopupOnRelease : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            UnitsPopupShow(qobject_cast<QWidget *>(watched), mouse->button(), mouse->modifiers());
        }
        // False lets the field handle the release as usual.
        return false;
    }
};

} // namespace

void UnitsPopupShow(QWidget *field, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out, so Shift with it still counts, while Shift with Ctrl does
    // not.
    if (button != Qt::LeftButton || (modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return;
    errors::Guard(QStringLiteral("UnitsPopupShow"), [&] {
        QWidget *unitsControl = UnitsControlOf(field);
        if (!unitsControl)
            return;
        auto *menu = field->window()->findChild<UnitsPopupMenu *>();
        const QString unitType = tags::TagValue(unitsControl, QStringLiteral("UnitType")).trimmed();
        if (!menu || unitType.isEmpty())
            return;
        const QStringList captions = EntryCaptions(field, unitsControl, unitType);
        if (captions.isEmpty())
            return;
        binding::MenuItemArray *entries = menu->Entries();
        // Element 0 already exists and each later n equals Count() at most, as Ensure requires:
        // three captions reuse element 0 and create 1 and 2.
        for (int n = 0; n < captions.size(); ++n)
            entries->Ensure(n)->setText(captions.at(n));
        menu->SetField(field);
        // Returns only after the chosen item's triggered signal has run; clearing the field or
        // removing the items earlier would lose the pick.
        binding::PopupMenu(menu);
        menu->SetField(nullptr);
        entries->RemoveCreated();
    });
}

void UnitsPopupPick(QWidget *field, const QString &caption)
{
    QWidget *unitsControl = UnitsControlOf(field);
    if (!unitsControl)
        return;
    const qsizetype tab = caption.indexOf(u'\t');
    // "12.5<TAB>mm" splits into the number "12.5" and the unit "mm"; without a tab the whole
    // caption is the number and the unit text is empty.
    const QString number = tab < 0 ? caption : caption.left(tab);
    const QString unit = units::UnitCodePad(tab < 0 ? QString() : caption.mid(tab + 1));
    binding::SetMainText(field, number);
    // Reads the text just set, so it has to follow SetMainText; an empty number would become the
    // field's `Default` here.
    binding::ControlValueFormat(field);
    binding::SetMainText(unitsControl, unit);
}

// The field owns its filter, which goes when the field does. Call this once per field: a second
// filter would show the menu again for the same release.
void InstallUnitsPopup(QWidget *field) { field->installEventFilter(new PopupOnRelease(field)); }


} // namespace binding
