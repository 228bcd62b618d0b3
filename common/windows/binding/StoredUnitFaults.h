#pragma once
// The figures a window's loading found stored without a unit or in a unit their list does not hold
// (common/units/StoredUnits.h), told in one plain box. A window loaded from several rows (the mechanism window and
// its part windows) holds a scope over the whole loading, so that the user hears of them once.
#include <QStringList>

class QComboBox;
class QWidget;

namespace binding {

// The line a unit list was loaded with (empty: its unit was read), kept while it shows no unit: the figure beside it
// is not used until the user chooses its unit.
void UnitFaultLineKeep(QComboBox *list, const QString &line);
// The lines of the window's figures that have no unit to be read in: their lists still show none.
QStringList FiguresWithoutUnit(const QWidget *window);
// Whether the list still shows no unit for a figure stored without one it can read (UnitFaultLineKeep).
bool ShowsUnitFault(const QComboBox *list);

// Tells the lines (UnitFaultLine) in one box now, or adds them to the scope that gathers them.
void StoredUnitFaultsTell(const QStringList &lines);

class StoredUnitFaultsGathered {
public:
    StoredUnitFaultsGathered();
    ~StoredUnitFaultsGathered(); // tells what was gathered, in one box
    StoredUnitFaultsGathered(const StoredUnitFaultsGathered &) = delete;
    StoredUnitFaultsGathered &operator=(const StoredUnitFaultsGathered &) = delete;

private:
    StoredUnitFaultsGathered *outer_;
    QStringList lines_;
    friend void StoredUnitFaultsTell(const QStringList &lines);
};

} // namespace binding
