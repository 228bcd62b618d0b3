/*
 * Creates the labels and grid rows shared by the summary and output windows. Each label only
 * receives a tag saying which field or text number it stands for; its contents are filled in later
 * by the window that owns it.
 */
#include "mechanisms/windows/summaries/RecordPage.h"

#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"

#include <QGridLayout>
#include <QLabel>

namespace mechanisms {

QLabel *ValueLabel(QWidget *parent, const QString &name, const QString &key, const QString &field,
                   const QString &format)
{
    // Key "Field", field "sngTqt" and format "Digits=4;" give the tag "Field=sngTqt;Digits=4;". A
    // format must bring its own closing semicolon.
    auto *label = windows::NamedControl<QLabel>(parent, name,
                                                {.tag = QStringLiteral("%1=%2;").arg(key, field) + format});
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

QLabel *Caption(QWidget *parent, const QString &name, int rc)
{
    return windows::NamedControl<QLabel>(parent, name, {.tag = windows::RcTag(rc)});
}

QGridLayout *NameHeader(QWidget *window, int applicationRc, int mechanismRc, const QString &mechanismName)
{
    auto *header = new QGridLayout;
    header->addWidget(Caption(window, QString(), applicationRc), 0, 0);
    // Left without a tag, because the project's name does not come from the mechanism row.
    auto *project = windows::NamedControl<QLabel>(window, QStringLiteral("lblProjectName"));
    header->addWidget(project, 0, 1);
    header->addWidget(Caption(window, QString(), mechanismRc), 1, 0);
    auto *mechanism = windows::NamedControl<QLabel>(window, mechanismName);
    SetTag(mechanism, QStringLiteral("Field=MechName;"));
    header->addWidget(mechanism, 1, 1);
    header->setColumnStretch(1, 1);
    return header;
}

QLabel *UnitsLabel(QWidget *parent, const QString &key, const Units &units)
{
    // A fixed caption wins over a unit field when both are set.
    if (units.rc)
        return Caption(parent, QString(), units.rc);
    if (units.field.isEmpty())
        return nullptr;
    auto *label = new QLabel(parent);
    // A UnitType key makes the binding show the unit code in its display form.
    SetTag(label, QStringLiteral("%1=%2;").arg(key, units.field) +
                      (units.asStored ? QString() : QStringLiteral("UnitType=Any;")));
    return label;
}

// The value label must already have its parent and its tag: the other labels are created in the
// same parent, and the key is read back from the tag. "Field=sngTqt;Digits=4;" yields "Field", so
// value and units come from the same record.
void AddRow(QGridLayout *grid, int row, int captionRc, QLabel *value, const Units &units)
{
    QWidget *parent = value->parentWidget();
    grid->addWidget(Caption(parent, QString(), captionRc), row, 0);
    grid->addWidget(value, row, 1);
    const QString key = TagOf(value).section(QLatin1Char('='), 0, 0);
    if (QLabel *unitsLabel = UnitsLabel(parent, key, units))
        grid->addWidget(unitsLabel, row, 2);
}

} // namespace mechanisms
