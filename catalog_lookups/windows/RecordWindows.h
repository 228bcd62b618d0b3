#pragma once
// Opening the catalog record windows on a system: the drive, motor, electric cylinder, slide and rodless
// positioner specification windows and the speed-torque curve entry window. The opener names the system by
// its identifier (0 or less: none), never by the program's current system, which another window (the
// catalog browser beside a results window) may have changed since. Each procedure positions the shared
// recordset the window shows on that system's row, then opens the window through the window registry
// (ui::Windows()) by its name.
//
// What a record window offers the opener (all optional):
//  - a property "AddFlag" (actuator, slide, rodless positioner) or "CustomMode" (curve entry), set with
//    QObject::setProperty before the window loads; a window declares it as Q_PROPERTY to react at once;
//  - an invokable "Load()" that reads the shared recordset; the opener calls it after setting the
//    property. A window without one loads in its constructor.
// Modal windows are shown with ui::ShowModal and deleted when they close; the linear motor window is
// modeless and single: opening it again brings the open one to the front and loads it again.
#include <QString>

#include <cstdint>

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

// frmSpeedTorqueEntry, modal, with CustomMode set; nothing without a current system. Errors pass to
// the caller.
void SpeedTorqueEntryShow(bool customMode);

// The open modeless linear motor window, or nullptr.
QWidget *LinearMotorWindow();

} // namespace catalog_lookups
