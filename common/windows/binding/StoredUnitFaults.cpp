/*
 * Keeps a fault line on each unit list as a property and tells such lines in one message box.
 * Living scopes form a chain through g_gathering and outer_: lines told go to the innermost one,
 * whose destructor hands them to the next outer one, so the box appears when the outermost ends.
 */
#include "common/windows/binding/StoredUnitFaults.h"

#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/units/StoredUnits.h"

#include <QComboBox>
#include <QWidget>

#include <utility>

namespace binding {
namespace {

StoredUnitFaultsGathered *g_gathering = nullptr;

constexpr const char *kFaultLine = "StoredUnitFaultLine";

void Show(const QStringList &lines)
{
    ui::MsgBox(units::UnitFaultsText(lines), ui::Buttons::OK, settings::ApplicationTitle(), ui::Icon::Exclamation);
}

} // namespace

void UnitFaultLineKeep(QComboBox *list, const QString &line)
{
    // Setting an invalid QVariant removes the dynamic property, so loading a list again with a
    // readable unit drops the line of the load before.
    list->setProperty(kFaultLine, line.isEmpty() ? QVariant() : QVariant(line));
}

bool ShowsUnitFault(const QComboBox *list)
{
    // Choosing a unit does not erase the line; it only stops counting while an entry is selected.
    return list && list->currentIndex() < 0 && !list->property(kFaultLine).toString().isEmpty();
}

QStringList FiguresWithoutUnit(const QWidget *window)
{
    QStringList lines;
    if (!window)
        return lines;
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString line = list->property(kFaultLine).toString();
        if (ShowsUnitFault(list) && !lines.contains(line))
            lines << line;
    }
    return lines;
}

void StoredUnitFaultsTell(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    if (g_gathering) {
        for (const QString &line : lines)
            if (!g_gathering->lines_.contains(line))
                g_gathering->lines_ << line;
        return;
    }
    Show(lines);
}

StoredUnitFaultsGathered::StoredUnitFaultsGathered() : outer_(std::exchange(g_gathering, this)) {}

StoredUnitFaultsGathered::~StoredUnitFaultsGathered()
{
    // The outer scope must be back in place first: otherwise the lines would be offered to this
    // dying scope, which already holds them, and nobody would be told.
    g_gathering = outer_;
    StoredUnitFaultsTell(lines_);
}

} // namespace binding
