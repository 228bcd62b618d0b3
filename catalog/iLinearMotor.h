#pragma once
// The view of a linear motor that the speed-force calculations work with. A linear motor is stored in
// the rotary columns of a motor row; this interface gives those values their linear names.
// Its members trap nothing: a failure (a zero force constant, an unknown inductance unit) raises AppError.
namespace catalog {

class iLinearMotor {
public:
    virtual ~iLinearMotor() = default;
    virtual float Fp() const = 0;   // peak force, N
    virtual float Ic() const = 0;   // continuous current, A
    virtual float NMax() const = 0; // maximum speed, m/s
    virtual float Kf() const = 0;   // force constant, N/A
    virtual float Ip() const = 0;   // peak current, A
    virtual float L() const = 0;    // winding inductance, mH
    virtual float Ke() const = 0;   // back-EMF constant, V per m/s
    virtual float Rm() const = 0;   // winding resistance, ohm
};

} // namespace catalog
