#pragma once
// The read-only pages of the summaries and output windows: rows of a caption, a value label bound to a
// field by a tag key ("Field", "LCField", ...) and a units label, in a grid. The labels are filled with
// binding::RecordToForm from the row of each key; nothing is ever written.
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace mechanisms {

// What stands after a value.
struct Units {
    QString field;         // a unit field, shown in its display form (a label with UnitType)
    int rc = 0;            // or a fixed caption ("%", "degrees")
    bool asStored = false; // the unit field shown as stored, without display form
};

// A value label bound under `key` to `field`, printed by `format` ("Digits=4;" or "Format=0.0###;", or
// empty for the plain value).
QLabel *ValueLabel(QWidget *parent, const QString &name, const QString &key, const QString &field,
                   const QString &format);

// A caption label of a text number.
QLabel *Caption(QWidget *parent, const QString &name, int rc);

// Adds a row to the grid at `row`: caption in column 0, value in column 1, units in column 2.
void AddRow(QGridLayout *grid, int row, int captionRc, QLabel *value, const Units &units);

// The header of the summary and output windows: the caption `applicationRc` beside the project's name
// (lblProjectName, filled from the project row), and the caption `mechanismRc` beside a label named
// `mechanismName` bound to the mechanism's name.
QGridLayout *NameHeader(QWidget *window, int applicationRc, int mechanismRc, const QString &mechanismName);

// The units label of a row (nullptr for none), bound under `key`.
QLabel *UnitsLabel(QWidget *parent, const QString &key, const Units &units);

} // namespace mechanisms
