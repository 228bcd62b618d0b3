#pragma once
// "Speed torque curve": the curves of one servo or gearmotor system, large. The continuous torque
// available (lowered by the derating chosen: brake, encoder, or both, at 100 degC rise), the peak torque
// available, the continuous torque at an alternate temperature rise when the catalog has that curve, and
// on request the points a mechanism requires; with the test-speed solve.
//
// The system is the one the opener gives (SystemID), made the current row of tblSystems at Load. The
// opener sets the properties, calls Load() (which draws), then CurrentDeratingChosen, and shows it modal.
// The properties are the window's own.
#include "curves/windows/LargeCurveWindow.h"

class QComboBox;
class QLabel;

namespace curves {

class frmLargeNTCurve : public curves::LargeCurveWindow {
    Q_OBJECT
    Q_PROPERTY(int CurrentDeratingChosen READ CurrentDeratingChosen WRITE setCurrentDeratingChosen)
    Q_PROPERTY(float CurrentDeratingValue READ CurrentDeratingValue WRITE setCurrentDeratingValue)
    Q_PROPERTY(bool DeratingsActive READ DeratingsActive WRITE setDeratingsActive)
    Q_PROPERTY(float BrakeDerate100C READ BrakeDerate100C WRITE setBrakeDerate100C)
    Q_PROPERTY(float EncoderDerate100C READ EncoderDerate100C WRITE setEncoderDerate100C)
    Q_PROPERTY(float BrakeEncoderDerate100C READ BrakeEncoderDerate100C WRITE setBrakeEncoderDerate100C)
    Q_PROPERTY(int AltTemp READ AltTemp WRITE setAltTemp)
    Q_PROPERTY(bool AltTempPresent READ AltTempPresent WRITE setAltTempPresent)

public:
    explicit frmLargeNTCurve(QWidget *parent = nullptr);

    int CurrentDeratingChosen() const { return object().CurrentDeratingChosen; }
    // Selects the entry (none for an index beyond the list: -1), takes its derating and re-plots.
    void setCurrentDeratingChosen(int index);
    float CurrentDeratingValue() const { return object().CurrentDeratingValue; }
    void setCurrentDeratingValue(float value) { object().CurrentDeratingValue = value; }
    bool DeratingsActive() const { return object().DeratingsActive; }
    void setDeratingsActive(bool value);
    float BrakeDerate100C() const { return object().BrakeDerate100C; }
    void setBrakeDerate100C(float value) { object().BrakeDerate100C = value; }
    float EncoderDerate100C() const { return object().EncoderDerate100C; }
    void setEncoderDerate100C(float value) { object().EncoderDerate100C = value; }
    float BrakeEncoderDerate100C() const { return object().BrakeEncoderDerate100C; }
    void setBrakeEncoderDerate100C(float value) { object().BrakeEncoderDerate100C = value; }
    int AltTemp() const { return object().AltTemp; }
    void setAltTemp(int value);
    bool AltTempPresent() const { return object().AltTempPresent; }
    void setAltTempPresent(bool value);

    // Form_Load: captions, the alternate curve, deratings, legends, units, the axis choice, then draws.
    Q_INVOKABLE void Load();

    bool DeratingsFill();
    bool DeratingsSetup();
    bool AltTempCheck();
    bool LabelsSetup();
    bool TestSpeedSolve();

    // The drawing (mdlCode.CGLargeNTCurveShow); an error ends it before GraphDraw and is reported under
    // "CGLargeNTCurveShow in mdlCode" with the stage reached.
    void CGLargeNTCurveShow(const QString &speedUnits, const QString &torqueUnits, bool showPeakPoints,
                            bool showPeaksFromMech, bool customMode, bool reportMode, float deratingNm = 0);

private:
    void TitleSettings();

    QComboBox *cmbDeratings_ = nullptr;
    QLabel *lblDeratingsCaption_ = nullptr;
    QLabel *lblAltTemp_ = nullptr;
    QLabel *lblAltTempResult_ = nullptr;
    QLabel *lblAltTempResultUnits_ = nullptr;
    bool deratingChanging_ = false;
};

} // namespace curves
