#pragma once
// The developer's curve builder: lists the system types of one kind (electric cylinders, rodless actuators
// or precision slides) and their systems, finds the plain motor-and-drive system with the same motor and
// drive, builds the system's speed-force curves from it and the screw data, shows the base, derated or
// resultant curves, and saves the resultant curves for one system or for every listed system.
//
// The Admin menu makes it by name, sets GeneratingType ("ACTUATOR", "RODLESS", "SLIDES") and shows it
// modal; it loads and fills its type list when first shown (tests call Load and SystemTypesFill).
#include "curves/logic/CurveBuilder.h"
#include "curves/windows/CurveFrame.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace dao {
class Recordset;
}

namespace curves {

class frmNFActuatorCurveGenerate : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString GeneratingType READ GeneratingType WRITE setGeneratingType)
    Q_PROPERTY(int SystemTypeID READ SystemTypeID WRITE setSystemTypeID)
    Q_PROPERTY(int SystemID READ SystemID WRITE setSystemID)
    Q_PROPERTY(int MotorID READ MotorID WRITE setMotorID)
    Q_PROPERTY(int AmpID READ AmpID WRITE setAmpID)
    Q_PROPERTY(int ActuatorID READ ActuatorID WRITE setActuatorID)
    Q_PROPERTY(int SlideID READ SlideID WRITE setSlideID)
    Q_PROPERTY(int MatchingSystemID READ MatchingSystemID WRITE setMatchingSystemID)
    Q_PROPERTY(bool StopGeneration READ StopGeneration WRITE setStopGeneration)
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)

public:
    explicit frmNFActuatorCurveGenerate(QWidget *parent = nullptr);
    ~frmNFActuatorCurveGenerate() override;

    QString GeneratingType() const { return generatingType_; }
    // Stores the type and sets the caption.
    void setGeneratingType(const QString &type);
    int SystemTypeID() const { return systemTypeId_; }
    void setSystemTypeID(int id);
    int SystemID() const { return systemId_; }
    void setSystemID(int id);
    int MotorID() const { return motorId_; }
    void setMotorID(int id);
    int AmpID() const { return ampId_; }
    void setAmpID(int id);
    int ActuatorID() const { return actuatorId_; }
    void setActuatorID(int id);
    int SlideID() const { return slideId_; }
    void setSlideID(int id);
    int MatchingSystemID() const { return matchingSystemId_; }
    void setMatchingSystemID(int id);
    bool StopGeneration() const { return stopGeneration_; }
    void setStopGeneration(bool stop) { stopGeneration_ = stop; }
    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }
    bool CustomMode() const { return object().CustomMode; }
    void setCustomMode(bool value) { object().CustomMode = value; }

    // Opening: captions, the legends of sets 1 to 5, the unit lists, the axis choice.
    Q_INVOKABLE void Load();
    Q_INVOKABLE bool SystemTypesFill();
    bool SystemsList();
    bool MatchingSystemsList();
    bool CurvesGenerate();
    bool PlotCurves();
    bool PlotBaseCurve();
    bool PlotDeratedCurve();
    bool PlotResultantCurve();
    // Saves the resultant curves of the selected system; refused with a message when they were not built
    // for it (a failed build, no matching system, no points).
    bool ResultantCurveSave();
    // Every system of every listed type in turn, each built and saved; stops on Stop. Systems whose curves
    // could not be built are passed over and named at the end.
    bool AllCurvesSave();

    const curves::BuilderCurves &Curves() const { return curves_; }
    curves::CurveFrame &Frame() { return *frame_; }
    // The pause between two systems of AllCurvesSave, in milliseconds (500).
    void setPauseBetweenSystems(int milliseconds) { pauseMs_ = milliseconds; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    curves::CurveWindowObject &object() { return settings_; }
    const curves::CurveWindowObject &object() const { return settings_; }
    curves::CurveWindowObject settings_;
    void Build();
    void Connect();
    void Titles();
    void ScrewEfficiencyShow(dao::Recordset &row, bool useTypeDefault);
    bool ResultantBuiltForSystem() const;
    void Wait(int milliseconds);

    curves::CurveFrame *frame_ = nullptr;
    QComboBox *cmbSystemType_ = nullptr;
    QComboBox *cmbSystem_ = nullptr;
    QComboBox *cmbMatchingSystems_ = nullptr;
    QLabel *lblMotorName_ = nullptr;
    QLabel *lblAmpName_ = nullptr;
    QLabel *lblActuatorName_ = nullptr;
    std::array<QLabel *, 12> lblValue_{};
    QLabel *lblScrewEff_ = nullptr;
    std::array<QRadioButton *, 3> optCurve_{};
    QPushButton *cmdSaveResultant_ = nullptr;
    QPushButton *cmdSaveAllCurves_ = nullptr;
    QPushButton *cmdStop_ = nullptr;

    QString generatingType_;
    int systemTypeId_ = -1;
    int systemId_ = -1;
    int motorId_ = -1;
    int ampId_ = -1;
    int actuatorId_ = -1;
    int slideId_ = -1;
    int matchingSystemId_ = -1;
    bool stopGeneration_ = false;
    bool systemTypeBusy_ = false;
    bool systemBusy_ = false;
    bool matchingBusy_ = false;
    bool loaded_ = false;
    bool savingAll_ = false;
    int pauseMs_ = 500;

    curves::BuilderCurves curves_;
    int curvesBuiltFor_ = -1; // the system whose screw data the curves were last built with; -1: none
};

} // namespace curves
