#pragma once
// The inputs of a peak-curve computation as typed, and what the catalog must hold for it.
#include <QString>

#include <cstdint>

namespace catalog_admin {

struct Inputs {
    float busVoltage = 0;
    float speedStep = 0;
};

// The bus voltage and the speed step typed into their boxes: both numbers above 0. False for an empty
// box, a text that is no number ("-", "."), or a voltage or step of 0 or less.
bool ReadInputs(const QString &busVoltageText, const QString &speedStepText, Inputs &inputs);

// What stops the computation before it starts.
enum class Missing { Nothing, System, Motor, Drive };

// Looks the system up, then its motor and its drive (without moving the shared recordsets).
Missing MissingRecord(std::int32_t systemId);

} // namespace catalog_admin
