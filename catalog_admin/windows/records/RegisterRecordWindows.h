#pragma once

namespace catalog_admin {

// Registers the product record windows with the window registry: the drive, motor, linear motor and
// step motor specification windows, the actuator, rodless positioner and precision table windows, and
// the dimension windows.
void RegisterRecordWindows();

} // namespace catalog_admin
