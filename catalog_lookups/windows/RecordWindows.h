#pragma once
// Opening the catalog record windows: the drive, motor, electric cylinder, slide and rodless positioner
// specification windows on a system or for a new record, and the curve entry windows on a system. The opener
// names the system by its identifier (0 or less: none), never by the program's current system, which another
// window (the catalog browser beside a results window) may have changed since. Each procedure finds the record
// of that system and opens the window through the window registry (ui::Windows()) by its name.
//
// A window is given what it holds as values of its own, set with QObject::setProperty before it loads, and
// reads nothing of it from program-wide state, so no other window can change it:
//  - a record window: "AddFlag" (a new record) and "RecordID" (the record it shows; 0: the row its recordset
//    stands on), the linear motor window also "SystemName" (the system it was opened on);
//  - a curve entry window: "SystemID", "SystemName" and "CustomMode".
// It then loads by its invokable "Load()" (a window without one loads in its constructor). Each window keeps
// its own "changed" state: opening, saving or leaving one never changes what another holds.
// Modal windows are shown with ui::ShowModal and deleted when they close; the linear motor window is
// modeless and single: opening it again brings the open one to the front and loads it again.
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace catalog_lookups {

// Opens frmStepAmpSpecs (stepper) or frmAmpSpecs, modal, in every case: with no system or a vanished
// system row the window shows the row the drive recordset stands on.
bool AmpShow(bool stepper, std::int32_t systemId);

// By the motor's strMType: "Spindle" opens nothing; "Linear" opens frmLinearMotorSpecs modeless (the
// procedure returns with it open); anything else frmStepMotorSpecs (stepper) or frmMotorSpecs, modal.
// No when the system row is missing.
bool MotorShow(bool stepper, std::int32_t systemId);

// frmActuatorSpecs / frmSlideSpecs / frmRodlessActuatorSpecs, modal; adding a record (AddFlag yes) when
// there is no system or the system has no such product (-1). No when the system row is missing.
bool ActuatorShow(std::int32_t systemId);
bool SlideShow(std::int32_t systemId);
bool RodlessActuatorShow(std::int32_t systemId);

// The record window `windowName` for a new record, modal (with `busy` the busy pointer while it loads);
// false when it is not available.
bool RecordAdd(const QString &windowName, bool busy = false);

// What a curve entry window ("frmSpeedTorqueEntry", "frmStepSpeedTorqueEntry", "frmSpeedForceEntry") is opened
// on: the system (0 or less: none) and its name as shown.
struct CurveEntryOpening {
    std::int32_t systemId = 0;
    QString systemName;
    bool customMode = false;
};
// The window given `opening` and loaded, for the caller to show; nullptr without a system or when the window
// is not available. Errors pass to the caller.
std::unique_ptr<QWidget> CurveEntryOpen(const QString &windowName, const CurveEntryOpening &opening);
// The same shown modal and deleted when it closes (with `busy` the busy pointer while it loads).
void CurveEntryShow(const QString &windowName, const CurveEntryOpening &opening, bool busy = false);

// The open modeless linear motor window, or nullptr.
QWidget *LinearMotorWindow();

} // namespace catalog_lookups
