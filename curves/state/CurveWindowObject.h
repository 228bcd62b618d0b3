#pragma once
// What a large curve window holds of its own: the flags its opener gives before it loads
// (curves::CurveWindowOpen) and the state of its drawing. Each window keeps its own; no other window reads
// or sets them.
#include <cstdint>

namespace curves {

struct CurveWindowObject {
    bool ReportMode = false;
    bool CustomMode = false;
    bool logShowPeakPoints = false;
    bool logShowPeaksFromMech = false;
    bool loaded = false;
    bool MaxSpeedPointShow = false;   // linear-motor and actuator windows, curve builder
    bool ShowingSearchResult = false; // actuator window
    // Servo window
    std::int16_t CurrentDeratingChosen = 0;
    float CurrentDeratingValue = 0;
    float BrakeDerate100C = 0;
    float EncoderDerate100C = 0;
    float BrakeEncoderDerate100C = 0;
    bool DeratingsActive = false;
    std::int32_t AltTemp = -1;
    bool AltTempPresent = false;
    // The system drawn; 0 until the window loads without one given (it then takes the program's current one).
    std::int32_t SystemID = 0;
};

} // namespace curves
