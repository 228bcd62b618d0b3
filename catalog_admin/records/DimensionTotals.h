#pragma once
// The totals of the motor dimension window: a base stored with the motor plus the adders of the options
// the motor window reports as chosen. The parts are the hidden labels' texts as the motor row holds them
// (mm and kg); an empty text or one that is no number counts as 0, so a motor row without an adder still
// shows its dimensions.
#include <QString>

namespace catalog_admin {

struct MotorDimensionParts {
    QString baseLength;
    QString brakeLengthAdder;
    QString sineEncoderLengthAdder;
    QString baseShaftDiameter;
    QString sineEncoderBoreAdder;
    QString baseWeight;
    QString brakeWeightAdder;
};

struct MotorDimensionChoices {
    bool brake = false;
    bool sineEncoder = false;
    bool shaftSeal = false; // kept; enters no total
};

// In single precision, added in the order base, brake, sine encoder.
float MotorLength(const MotorDimensionParts &parts, const MotorDimensionChoices &choices);
float ShaftDiameter(const MotorDimensionParts &parts, const MotorDimensionChoices &choices);
float MotorWeight(const MotorDimensionParts &parts, const MotorDimensionChoices &choices);

// The magnet-way lengths of a linear motor that are ticked (64, 128, 256, 512, 1024 mm in this order),
// joined by ", ": "64 mm, 256 mm"; empty when none is.
QString MagnetWayLengths(const bool ticked[5]);

} // namespace catalog_admin
