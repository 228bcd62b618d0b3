#pragma once
// A curve window is one object for the whole run: callers set its flags before they load it, and closing
// destroys its controls but keeps these values. Each window name has one such object; the window widget
// reads and writes it, so a widget made again finds what the last caller left.
#include <QString>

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
};

CurveWindowObject &WindowObject(const QString &windowName);

// Every window object back to its first state (tests).
void ResetWindowObjects();

} // namespace curves
