#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/StoredUnits.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/binding/ValueShow.h"
#include "common/windows/keyfilters/BoxCaption.h"
#include "common/windows/tags/TagValue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// The box whose figure a unit list gives the unit of: the box that names the list, else the box bound to the figure
// the list's unit field goes with ("strPUnits" is the unit of "sngP").
QWidget *FigureBoxOf(const QWidget *window, QWidget *unitList, const QString &bindingKey)
{
    const QString index = ControlIndex(unitList) >= 0 ? QString::number(ControlIndex(unitList)) : QString();
    const QList<QWidget *> controls = WindowControls(window);
    for (QWidget *box : controls)
        if (tags::TagValue(box, QStringLiteral("UnitsControl")) == unitList->objectName() &&
            tags::TagValue(box, QStringLiteral("UnitsControlIndex")) == index)
            return box;
    const QString unitField = tags::TagValue(unitList, bindingKey);
    if (!unitField.startsWith(QLatin1String("str")) || !unitField.endsWith(QLatin1String("Units")))
        return nullptr;
    const QString figureField = QStringLiteral("sng") + unitField.mid(3).chopped(5);
    for (QWidget *box : controls)
        if (box != unitList && tags::TagValue(box, bindingKey) == figureField &&
            (index.isEmpty() || ControlIndex(box) == ControlIndex(unitList)))
            return box;
    return nullptr;
}

// The figure's name as the window shows it: the caption of its box (a label named for it, "lbl" and the box's name
// after "txt", with the element number where the label's name carries it), else the caption the user reads beside
// its box (a combo box's by its edit), else the box's field.
QString FigureNameOf(const QWidget *window, QWidget *box, const QString &bindingKey)
{
    const QString index = ControlIndex(box) >= 0 ? QString::number(ControlIndex(box)) : QString();
    const QString stem = QStringLiteral("lbl") + box->objectName().mid(3);
    for (const QString &name : {stem + index, stem}) {
        const auto *label = qobject_cast<const QLabel *>(FindControl(window, name));
        if (label && !texts::CaptionAsName(label->text()).isEmpty())
            return texts::CaptionAsName(label->text());
    }
    const auto *edit = qobject_cast<const QLineEdit *>(box);
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        edit = combo->lineEdit();
    if (const QWidget *caption = edit ? keyfilters::CaptionWidget(edit) : nullptr)
        if (const QString name = texts::CaptionAsName(keyfilters::CaptionText(caption)); !name.isEmpty())
            return name;
    return tags::TagValue(box, bindingKey);
}

// A unit list shows the stored unit, padded as the program writes it or not. The unit of a figure the row holds that
// is missing or that the list does not hold is shown as none: the figure is not read in another unit, and a save
// leaves the stored unit as it is (what the list shows is remembered as shown). Gives the line that tells it, named
// by the figure's caption and its window's title, or nothing; the list keeps the line while it shows no unit
// (FiguresWithoutUnit). A figure the row does not hold (Null) has no unit to tell.
QString StoredUnitShow(dao::Recordset &rs, const QString &bindingKey, QWidget *window, QComboBox *list,
                       const dao::Value &stored)
{
    const units::UnitFault fault = units::StoredUnitFault(stored, [list](const QString &shown) {
        return list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0 ||
               list->findText(shown, Qt::MatchFixedString) >= 0;
    });
    UnitFaultLineKeep(list, QString());
    if (fault == units::UnitFault::None) {
        binding::ShowValue(list, units::StoredUnitShown(stored), true);
        return QString();
    }
    list->setCurrentIndex(-1);
    RememberShown(list);
    QWidget *box = FigureBoxOf(window, list, bindingKey);
    const QString figureField = box ? tags::TagValue(box, bindingKey) : QString();
    const bool figureHeld = !figureField.isEmpty() && rs.FieldIndex(figureField) >= 0 &&
                            !dao::IsNull(rs.Get(figureField));
    if (!figureHeld && (fault == units::UnitFault::Missing || box))
        return QString();
    const QString caption = box ? FigureNameOf(window, box, bindingKey) : tags::TagValue(list, bindingKey);
    // A window shown inside another (a mechanism's page) is known by the title of the window it stands in.
    const QString title = window->isWindow() ? window->windowTitle() : window->window()->windowTitle();
    const QString line = units::UnitFaultLine(units::FigureInWindow(caption, title), stored, fault);
    UnitFaultLineKeep(list, line);
    return line;
}

} // namespace

bool RecordToForm(dao::Recordset &rs, QWidget *window, const QString &bindingKey)
{
    QString controlName;
    QString lastValue;
    QStringList unitFaults;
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
                auto *list = qobject_cast<QComboBox *>(control);
                if (list && !list->isEditable()) {
                    const QString fault = StoredUnitShow(rs, bindingKey, window, list, value);
                    if (!fault.isEmpty())
                        unitFaults << fault;
                    continue;
                }
                value = units::DisplayUnits(units::StandardizedUnits(binding::PlainText(value)));
                lastValue = value.toString();
            }
            binding::ShowValue(control, value, true);
        }
        StoredUnitFaultsTell(unitFaults);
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
