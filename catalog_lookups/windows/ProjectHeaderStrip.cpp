/*
 * Lays out the header picture and the three labels in one grid cell, so that the names lie over
 * the picture. The control names given here are the ones ProjectHeaderFill looks up, so both have
 * to change together.
 */
#include "catalog_lookups/windows/ProjectHeaderStrip.h"

#include "common/windows/NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace catalog_lookups {

QWidget *ProjectHeaderStrip(QWidget *window)
{
    auto *strip = new QWidget(window);
    auto *grid = new QGridLayout(strip);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *picture = windows::NamedControl<QLabel>(strip, QStringLiteral("imgProjectHeader"));
    picture->setScaledContents(true);
    grid->addWidget(picture, 0, 0);
    auto *labels = new QVBoxLayout;
    labels->setContentsMargins(24, 4, 8, 4);
    int indent = 0;
    for (const char *name : {"lblProjectName", "lblMechName", "lblSelectedSystem"}) {
        auto *label = windows::NamedControl<QLabel>(strip, QLatin1String(name));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setContentsMargins(indent, 0, 0, 0);
        // Each label starts 8 further in than the one above: 0, 8, 16.
        indent += 8;
        labels->addWidget(label, 0, Qt::AlignLeft); // its grey box as wide as its name
    }
    grid->addLayout(labels, 0, 0);
    return strip;
}

} // namespace catalog_lookups
