/*
 * Builds a dialog in which the user picks a default unit for each unit type and stores the choices
 * in the settings. The constructor only creates empty lists, each tagged with its unit type; Load
 * has to run before they hold anything to choose. The English and Metric buttons act on the whole
 * set of lists, and saving finds the lists again and uses each tag as the settings key. The tag is
 * therefore what ties a list on screen to its stored value.
 */
#include "shell/windows/units/frmSetDefaultUnits.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

QPushButton *Button(QWidget *owner, const char *name, const QString &caption)
{
    auto *button = windows::NamedControl<QPushButton>(owner, QString::fromLatin1(name), {.text = caption});
    // In a dialog, a focused auto-default button takes over the Return key. Switching this off
    // leaves that role to the save button, which the constructor names through DefaultButtonSet.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmSetDefaultUnits::frmSetDefaultUnits(QWidget *parent) : ChangeAskingDialog(parent)
{
    setObjectName(QStringLiteral("frmSetDefaultUnits"));
    setWindowTitle(QStringLiteral("Set default units"));

    auto *grid = new QGridLayout;
    const QStringList &types = UnitTypes();
    // Rounds up, so an odd count would put its extra row in the left half. With 22 types there are
    // 11 rows: type 10 lands in row 10 of the left half, type 11 in row 0 of the right half, whose
    // captions start at grid column 2.
    const int rows = (types.size() + 1) / 2;
    for (int i = 0; i < types.size(); ++i) {
        auto *caption = new QLabel(types[i] + QLatin1Char(':'), this);
        auto *list = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbUnits") + QString::number(i));
        list->setEditable(false);
        list->setMinimumContentsLength(10);
        // cmdSave_Click asks for this same key, "UnitType", and skips a list that lacks it.
        SetTag(list, QStringLiteral("UnitType=") + types[i] + QLatin1Char(';'));
        caption->setBuddy(list);
        const int column = (i / rows) * 2;
        grid->addWidget(caption, i % rows, column);
        grid->addWidget(list, i % rows, column + 1);
    }

    QPushButton *english = Button(this, "cmdEnglish", QStringLiteral("&English"));
    QPushButton *metric = Button(this, "cmdMetric", QStringLiteral("&Metric"));
    QPushButton *save = Button(this, "cmdSave", QStringLiteral("&Save"));
    QPushButton *cancel = Button(this, "cmdCancel", QStringLiteral("&Cancel"));
    windows::DefaultButtonSet(save);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(english);
    buttons->addWidget(metric);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The returned slot outlives the constructor, so it copies the name pointer and the handler;
    // the names must be string literals. Only clicks pass through the guard, so code that calls a
    // handler directly gets its errors itself.
    const auto guarded = [this](const char *proc, void (frmSetDefaultUnits::*handler)()) {
        return [this, proc, handler] {
            errors::Guard(errors::ProcIn(QString::fromLatin1(proc), this), [&] { (this->*handler)(); });
        };
    };
    connect(english, &QPushButton::clicked, this, guarded("cmdEnglish_Click", &frmSetDefaultUnits::cmdEnglish_Click));
    connect(metric, &QPushButton::clicked, this, guarded("cmdMetric_Click", &frmSetDefaultUnits::cmdMetric_Click));
    connect(save, &QPushButton::clicked, this, guarded("cmdSave_Click", &frmSetDefaultUnits::cmdSave_Click));
    connect(cancel, &QPushButton::clicked, this, guarded("cmdCancel_Click", &frmSetDefaultUnits::cmdCancel_Click));
    // Answering yes presses the real button, so this save takes the same guarded path as a click.
    SetSaveOnYes([save] { save->click(); });
}

// The position of a text gives its list's object name (cmbUnits0 to cmbUnits21) and its place in
// the grid. The text itself becomes the settings key, so rewording one separates it from values
// already saved.
const QStringList &frmSetDefaultUnits::UnitTypes()
{
    static const QStringList types = {
        QStringLiteral("Torque"),
        QStringLiteral("Inertia"),
        QStringLiteral("Force"),
        QStringLiteral("Mass"),
        QStringLiteral("Density"),
        QStringLiteral("Linear Density"),
        QStringLiteral("Linear Displacement"),
        QStringLiteral("Rotary Displacement"),
        QStringLiteral("Linear Speed"),
        QStringLiteral("Rotary Speed"),
        QStringLiteral("Linear Acceleration"),
        QStringLiteral("Rotary Acceleration"),
        QStringLiteral("Lead"),
        QStringLiteral("Time"),
        QStringLiteral("Power"),
        QStringLiteral("Temperature"),
        QStringLiteral("Torque Constant"),
        QStringLiteral("Force Constant"),
        QStringLiteral("Rotary BEMF Constant"),
        QStringLiteral("Linear BEMF Constant"),
        QStringLiteral("Inductance"),
        QStringLiteral("Viscous Damping"),
    };
    return types;
}

void frmSetDefaultUnits::Load()
{
    // The lists need their entries first: a list that is not editable can only select an entry it
    // already holds.
    units::UnitsCombosFill(this);
    units::DefaultUnitsApply(this);
}

void frmSetDefaultUnits::cmdEnglish_Click() { units::DefaultUnitsSystemSet(this, QStringLiteral("English")); }

void frmSetDefaultUnits::cmdMetric_Click() { units::DefaultUnitsSystemSet(this, QStringLiteral("Metric")); }

void frmSetDefaultUnits::cmdSave_Click()
{
    // One change of the settings file: a stop half way never leaves a mix of unit systems.
    settings::Batch defaults;
    for (QComboBox *list : findChildren<QComboBox *>()) {
        const QString unitType = tags::TagValue(list, QStringLiteral("UnitType"));
        // Takes just the lists the constructor tagged; an editable or untagged combo box among the
        // children is no unit choice.
        if (list->isEditable() || unitType.isEmpty())
            continue;
        defaults.Save(units::DefaultUnitsSection(), unitType, units::StandardizedUnits(list->currentText()));
    }
    defaults.Commit(QStringLiteral("cmdSave_Click"));
    // Reached only when the commit did not throw, so after a failed save the dialog stays open
    // with its choices.
    accept();
}

void frmSetDefaultUnits::cmdCancel_Click() { reject(); }

} // namespace shell
