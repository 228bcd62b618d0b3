#pragma once

// Registers by name the linear motor window ("frmLinear") with its slide page and input summary, the
// electric cylinder window ("frmActuator") with its forces and options pages, and the power and speed page.
void RegisterMotorMechanismWindows();
