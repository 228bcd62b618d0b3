/*
 * Builds the labels, buttons, boxes, unit lists and options of the part windows and opens the
 * density pick list for them. Each builder gives its control an object name and a tag of
 * "key=value;" entries that carries its text number, unit type or field. The new controls belong
 * to the parent widget, which deletes them, so callers keep plain pointers.
 */
#include "mechanisms/parts/PartControls.h"

#include "common/tags/Tag.h"
#include "mechanisms/picklists/PickListForms.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowRegistry.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace PartControls {

namespace {
QString RcTag(int rc)
{
    return QStringLiteral("RC=%1;").arg(rc);
}
} // namespace

int HintWidth(const QWidget *control)
{
    return control->sizeHint().width();
}

int CaptionWidth(const QPushButton *button)
{
    // The text's width plus 16 pixels, but at least 30: a caption 10 wide gives 30, one 50 wide
    // gives 66.
    return std::max(30, button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

QLabel *NewLabel(QWidget *parent, const QString &name, int rc)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    SetTag(label, RcTag(rc));
    return label;
}

QPushButton *NewButton(QWidget *parent, const QString &name, int rc)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter pressed in a
    // value box could then click one.
    button->setAutoDefault(false);
    SetTag(button, RcTag(rc));
    return button;
}

QLineEdit *NewValueBox(QWidget *parent, const QString &name, const QString &tag)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    SetTag(box, tag);
    return box;
}

QComboBox *NewUnitList(QWidget *parent, const QString &name, const QString &unitType, const QString &field)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    SetTag(list, QStringLiteral("UnitType=%1;Field=%2;").arg(unitType, field));
    return list;
}

QRadioButton *NewOption(QWidget *parent, const QString &name, int index, int rc, const QString &field,
                        bool isDefault)
{
    auto *option = new QRadioButton(parent);
    // The index becomes part of the name, so options sharing a name stay distinct: index 2 ends in
    // "(2)".
    option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    QString tag = QStringLiteral("Field=%1;").arg(field) + RcTag(rc);
    // The default option repeats its own number: with rc 5 the tag ends in "RC=5;DefaultRC=5;".
    if (isDefault)
        tag += QStringLiteral("DefaultRC=%1;").arg(rc);
    SetTag(option, tag);
    return option;
}

void DensityPick(QWidget *editor, QLineEdit *box, QComboBox *units)
{
    editor->raise();
    QWidget *window = ui::OpenWindow(QStringLiteral("frmDensities"), editor);
    if (!window)
        return;
    // The pick list must know its target box and unit list before it is shown. A window of another
    // type is not shown, but is still deleted below.
    if (auto *list = dynamic_cast<DensityPickList *>(window)) {
        list->setCtlInput(box);
        list->setCtlUnits(units);
        ui::ShowModal(window);
    }
    // Deleted here rather than left to the editor, which would otherwise collect one window for
    // each pick.
    delete window;
}

} // namespace PartControls
