#pragma once
// What a mechanism window asks of its part windows. A mechanism window creates its part editors by
// name through the window registry ("frmCoreRoll", "frmReducer") and reaches them through these
// interfaces, so it needs no link to the editors' library:
//
//     auto *coupling = ui::Windows().Create("frmCoreRoll", this);
//     auto *part = dynamic_cast<CoreRollForm *>(coupling);
//     part->setFrmMainForm(this);
//     part->setCylinderType("Load Coupling");
//     ...
//     part->FormSave();                       // at every save of the mechanism
//     row.Set("LoadCouplingID", part->CylinderID());
//
// A part editor reports its state back to the mechanism window by the property name of its part
// ("CouplingState", "PinionState" ...) with the text "Valid" or "Invalid", through
// QObject::setProperty: the mechanism window declares each state property as a Q_PROPERTY whose
// setter repaints the part's button.
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace mechanisms {

class PartForm {
public:
    virtual ~PartForm() = default;
    // Loads the editor from its row, or puts the defaults in when it has none.
    virtual void FormShow() = 0;
    // Writes the editor into its row (adding the row on the first save). Errors reach the caller.
    virtual void FormSave() = 0;
    // The owning mechanism window; nullptr until the owner sets it.
    virtual QWidget *frmMainForm() const = 0;
    virtual void setFrmMainForm(QWidget *owner) = 0;
    // The window that Next shows; nullptr: Next only closes the editor.
    virtual QWidget *frmNextForm() const = 0;
    virtual void setFrmNextForm(QWidget *next) = 0;
    // Whether a figure the window holds is one the rule of its field refuses (database/StoredFigures.h),
    // whatever road stored it: the part is then never valid, and the mechanism is not calculated with it.
    virtual bool HoldsRefusedValue() const = 0;
    // The figures the window holds that have no unit it can read them in (stored without one, or in one their list
    // does not hold), each named by its caption and window (binding::FiguresWithoutUnit): the part is then never
    // valid, and the mechanism is not calculated while one is left.
    virtual QStringList FiguresWithoutUnit() const = 0;
};

// The two editors below reach PartForm twice, through their shared frame (PartEditorWindow) and through
// their interface: it is a virtual base, so that they hold it once.

// The editor of one cylinder-like part (couplings, rolls, pinion, disc): "frmCoreRoll".
class CoreRollForm : public virtual PartForm {
public:
    // The id of the edited part row; -1 while the editor has no row.
    virtual std::int32_t CylinderID() const = 0;
    virtual void setCylinderID(std::int32_t id) = 0;
    // The part kind: "Load Coupling", "Coupling 1", "Coupling 2", "Drive Rolls", "Driven Rolls",
    // "Type 1 Rolls", "Type 2 Rolls", "Disc/Table", "Conveyor Rolls" or "Pinion". Set once, after
    // frmMainForm and before the first FormShow or FormSave.
    virtual QString CylinderType() const = 0;
    virtual void setCylinderType(const QString &type) = 0;
};

// The editor of one reducer row: "frmReducer".
class ReducerForm : public virtual PartForm {
public:
    // The key of the edited reducer row; -1 while the editor has no row.
    virtual std::int32_t ReducerID() const = 0;
    virtual void setReducerID(std::int32_t id) = 0;
    // "Reducer 1" or "Reducer 2". Set once, after frmMainForm and before the first FormShow or FormSave.
    virtual QString ReducerType() const = 0;
    virtual void setReducerType(const QString &type) = 0;
};

} // namespace mechanisms
