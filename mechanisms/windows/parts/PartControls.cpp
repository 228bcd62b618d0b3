/*
 * Makes the named and tagged controls of the part windows and runs the density pick list. The tags
 * carry the field, unit type and caption number that the binding code reads later, so a control
 * made here is bound without further calls.
 */
#include "mechanisms/windows/parts/PartControls.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "mechanisms/windows/picklists/PickListForms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace mechanisms {

int HintWidth(const QWidget *control) { return control->sizeHint().width(); }

// Allows 16 pixels around the text but at least 30 in all: a caption of 10 pixels gives 30, one of
// 40 gives 56.
int CaptionWidth(const QPushButton *button)
{
    return std::max(30, button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

QLabel *NewLabel(QWidget *parent, const QString &name, int rc)
{
    return windows::NamedControl<QLabel>(parent, name, {.tag = windows::RcTag(rc)});
}

QPushButton *NewButton(QWidget *parent, const QString &name, int rc)
{
    auto *button = windows::NamedControl<QPushButton>(parent, name, {.tag = windows::RcTag(rc)});
    // Keeps Enter in a value box from pressing the button in a dialog.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *NewValueBox(QWidget *parent, const QString &name, const QString &tag)
{
    return windows::NamedControl<QLineEdit>(parent, name, {.tag = tag});
}

QComboBox *NewUnitList(QWidget *parent, const QString &name, const QString &unitType, const QString &field)
{
    return windows::NamedControl<QComboBox>(parent, name,
                                            {.tag = QStringLiteral("UnitType=%1;Field=%2;").arg(unitType, field)});
}

// The index becomes part of the object name, so name "opt" with index 2 gives "opt(2)".
QRadioButton *NewOption(QWidget *parent, const QString &name, int index, int rc, const QString &field, bool isDefault)
{
    QString tag = QStringLiteral("Field=%1;").arg(field) + windows::RcTag(rc);
    if (isDefault)
        tag += QStringLiteral("DefaultRC=%1;").arg(rc);
    return windows::NamedControl<QRadioButton>(parent, QStringLiteral("%1(%2)").arg(name).arg(index), {.tag = tag});
}

void DensityPick(QWidget *editor, QLineEdit *box, QComboBox *units)
{
    editor->raise();
    QWidget *window = ui::OpenWindow(QStringLiteral("frmDensities"), editor);
    if (!window)
        return;
    if (auto *list = dynamic_cast<DensityPickList *>(window)) {
        // Both targets must be set before ShowModal, which returns once the list is closed. The
        // window is deleted here in either case, also when it turns out not to be a density list.
        list->setCtlInput(box);
        list->setCtlUnits(units);
        ui::ShowModal(window);
    }
    delete window;
}

} // namespace mechanisms
