#pragma once
// Showing a catalog record whose numbers are stored in fixed units in the units the window shows.
#include <QString>

class QWidget;
namespace dao {
class Recordset;
}

namespace binding {

// As binding::RecordToForm, except: fields are read as stored (a text field may be Null), no
// `UnitType` is applied, option buttons match their caption only; a text box with `StoredUnits`
// shows its value converted into the unit of its units control (`UnitsControl`,
// `UnitsControlIndex`), a Null as 0, or unconverted when that control does not exist.
// Failures pass to the caller; controls filled before stay filled.
void SpecFieldsShow(dao::Recordset &rs, QWidget *window, const QString &bindingKey = QStringLiteral("Field"));

} // namespace binding
