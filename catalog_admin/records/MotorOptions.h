#pragma once
// The option sheet of a servo motor: which options the motor offers (brake, shaft seal, five feedback
// devices), which the user chose for the sheet, and what follows from the choice: the total inertia and
// weight, the rows shown, and the derating row in bold. Window state only: nothing is written back to
// the motor row.
//
// The feedback code (strFBRank) has one letter per device position 1 to 5: "D" the standard device (the
// first "D" is chosen by default), "O" an option; letters compare case-sensitively. A "D" beyond the
// fifth position names no device.
#include <QString>

#include <array>
#include <cstdint>

namespace catalog_admin {

// The five feedback devices, by button index.
enum class FeedbackDevice { Resolver = 0, IncrementalEncoder, SineEncoder, Trellis, BissSineEncoder };
inline constexpr int FeedbackDeviceCount = 5;

// The caption drawn bold in the derating block.
enum class DeratingEmphasis { None, Brake, Encoder, BrakeWithEncoder };

// The component values the totals add, as the motor row holds them (kg-m^2 and kg). A field that is
// empty or no number counts as 0.
struct MotorComponents {
    float motorJ = 0.0f;
    float brakeJ = 0.0f;
    float resolverJ = 0.0f;
    float motorWeight = 0.0f;
    float brakeWeight = 0.0f;
};

class MotorOptions {
public:
    // What the motor row offers. A brake or feedback no longer offered is no longer chosen; a shaft
    // seal no longer offered stays chosen (its box is only disabled).
    void SetBrakeAvailable(bool available);
    void SetShaftSealAvailable(bool available);
    void SetIncEncAvailable(bool available);
    void SetSinEncAvailable(bool available);
    void SetResolverAvailable(bool available);
    void SetFeedbackCode(const QString &code) { feedbackCode_ = code; }

    // The user's choices.
    void SetBrakeSelected(bool selected);
    void SetShaftSealSelected(bool selected) { shaftSealSelected_ = selected; }
    // On: the standard device is chosen and the devices the code offers are enabled. Off: no device.
    void SetFeedbackSelected(bool selected);
    // A device button switched on by the user (its index); -1 switches every button off.
    void ChooseDevice(int index);
    // At loading: the standard device of the code is chosen (its button on, though disabled), or none.
    void ChooseStandardDevice();
    // Loading clears the brake, shaft seal, resolver and encoder choices.
    void ClearSelections();

    bool BrakeAvailable() const { return brakeAvailable_; }
    bool ShaftSealAvailable() const { return shaftSealAvailable_; }
    bool FeedbackAvailable() const { return incEncAvailable_ || sinEncAvailable_ || resolverAvailable_; }
    bool BrakeSelected() const { return brakeSelected_; }
    bool ShaftSealSelected() const { return shaftSealSelected_; }
    bool FeedbackSelected() const { return feedbackSelected_; }
    bool DeviceOn(FeedbackDevice d) const { return deviceOn_[Index(d)]; }
    bool DeviceEnabled(FeedbackDevice d) const { return deviceEnabled_[Index(d)]; }
    // The device flags: at most one is set.
    bool DeviceSelected(FeedbackDevice d) const { return chosen_ == Index(d); }
    bool ResolverSelected() const { return DeviceSelected(FeedbackDevice::Resolver); }
    bool IncEncSelected() const { return DeviceSelected(FeedbackDevice::IncrementalEncoder); }
    bool SinEncSelected() const { return DeviceSelected(FeedbackDevice::SineEncoder); }
    bool TFXSelected() const { return DeviceSelected(FeedbackDevice::Trellis); }
    bool BissSinEncSelected() const { return DeviceSelected(FeedbackDevice::BissSineEncoder); }

    // Totals in the stored units, in single precision: motor + brake (when chosen) + resolver (when
    // chosen); motor weight + brake weight (when chosen).
    float TotalJ(const MotorComponents &c) const;
    float TotalWeight(const MotorComponents &c) const;

    DeratingEmphasis Emphasis() const;

    // The standard device's position in the code (0-based button index), or -1.
    int StandardDevice() const;

private:
    static int Index(FeedbackDevice d) { return static_cast<int>(d); }

    bool brakeAvailable_ = false;
    bool shaftSealAvailable_ = false;
    bool incEncAvailable_ = false;
    bool sinEncAvailable_ = false;
    bool resolverAvailable_ = false;
    bool brakeSelected_ = false;
    bool shaftSealSelected_ = false;
    bool feedbackSelected_ = false;
    std::array<bool, FeedbackDeviceCount> deviceOn_{};
    std::array<bool, FeedbackDeviceCount> deviceEnabled_{};
    int chosen_ = -1;
    QString feedbackCode_ = QStringLiteral("XXX");
};

// The caption of the alternate-temperature row: "Cont. Tq. (stall) @ " + the rise + "°C rise:".
QString AltTempCaption(std::int32_t rise);
// The rise shown for a stored sngAltTemp: the single value rounded to a whole number, halves to even.
std::int32_t AltTempRise(float stored);

// A component value as a hidden label holds it: the number, or 0 for an empty text or no number.
float ComponentValue(const QString &caption);

} // namespace catalog_admin
