/*
 * Fills the window registry with factories keyed by window name, so that a record window can be
 * opened by name alone. One class may stand behind several names: the variant, product or frame
 * family is captured in the factory that creates it. For the motor dimension, motor spec and drive
 * windows it also registers builders that give the reports the same figures without a window. Each
 * builder is paired with a developer mode test that reads the flag when it is called, not at
 * registration.
 */
#include "catalog_admin/windows/records/RegisterRecordWindows.h"

#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "catalog_lookups/MotorRow.h"
#include "catalog_admin/records/DriveFigures.h"
#include "catalog_admin/records/MotorDimensionFigures.h"
#include "catalog_admin/records/MotorSpecFigures.h"
#include "catalog_admin/windows/records/frmActuatorSpecs.h"
#include "catalog_admin/windows/records/frmAmpSpecs.h"
#include "catalog_admin/windows/records/frmLinearMotorSpecs.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"
#include "catalog_admin/windows/records/frmMotorSpecs.h"
#include "catalog_admin/windows/records/frmStepMotorSpecs.h"

namespace catalog_admin {
namespace {

// The motor a motor window's figures are of: the one named by reports::FiguresMotorId when given (3021, no
// current record, when the table has no such motor), else the current row of tblMotors.
catalog_lookups::MotorRow FiguresMotor(const QVariantMap &load)
{
    dao::Recordset &motors = *Databases().tblMotors;
    const QVariant id = load.value(reports::FiguresMotorId);
    // Here the result depends on where the shared tblMotors recordset stands at this moment, so
    // the caller must have positioned it.
    if (!id.isValid())
        return catalog_lookups::MotorRow::Current(motors);
    // An id that is no number becomes 0 in toInt and is then looked up as 0.
    if (auto motor = catalog_lookups::MotorRow::Read(motors, id.toInt()))
        return *motor;
    // Nothing is returned after this line, so Raise is relied on not to come back.
    dao::Raise(dao::Err::NoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace

void RegisterRecordWindows()
{
    // The variant is captured by value because the loop variable is gone when the registry later
    // calls the factory.
    for (auto variant : {frmAmpSpecs::Variant::Servo, frmAmpSpecs::Variant::Step})
        ui::Windows().Register(frmAmpSpecs::WindowName(variant),
                               [variant](QWidget *parent) -> QWidget * { return new frmAmpSpecs(variant, parent); });
    ui::Windows().Register(QStringLiteral("frmMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmMotorSpecs(parent); });
    using Product = frmActuatorSpecs::Variant;
    // One class serves three names, for example frmRodlessActuatorSpecs for RodlessPositioner and
    // frmSlideSpecs for PrecisionTable.
    for (Product product : {Product::ElectricCylinder, Product::RodlessPositioner, Product::PrecisionTable})
        ui::Windows().Register(frmActuatorSpecs::WindowName(product), [product](QWidget *parent) -> QWidget * {
            return new frmActuatorSpecs(product, parent);
        });
    using Family = catalog_admin::FrameFamily;
    for (Family family : {Family::Motor, Family::StepMotor, Family::PrecisionTable, Family::ElectricCylinder,
                          Family::RodlessPositioner})
        ui::Windows().Register(frmMotorDimensions::WindowName(family), [family](QWidget *parent) -> QWidget * {
            return new frmMotorDimensions(family, parent);
        });
    // The motor and drive sheets read these windows' figures without the windows (not in developer mode,
    // where they show the stored units).
    reports::RecordFiguresRegister(
        frmMotorDimensions::WindowName(Family::Motor),
        {[] { return !Flags().DeveloperMode; },
         [](const QVariantMap &load) {
             // A choice missing from the load values reads as false, so a caller that passes none
             // gets the figures with all three options off.
             return std::make_unique<MotorDimensionFigures>(
                 FiguresMotor(load), MotorDimensionChoices{load.value(QStringLiteral("BrakeSelected")).toBool(),
                                                           load.value(QStringLiteral("SinEncSelected")).toBool(),
                                                           load.value(QStringLiteral("ShaftSealSelected")).toBool()});
         }});
    // The same flag picks the window name and goes to DriveFigures: false stands for Servo, true
    // for Step. The load values are ignored here.
    for (const bool step : {false, true})
        reports::RecordFiguresRegister(
            frmAmpSpecs::WindowName(step ? frmAmpSpecs::Variant::Step : frmAmpSpecs::Variant::Servo),
            {[] { return !Flags().DeveloperMode; },
             [step](const QVariantMap &) { return std::make_unique<DriveFigures>(step); }});
    reports::RecordFiguresRegister(
        QStringLiteral("frmMotorSpecs"),
        {[] { return !Flags().DeveloperMode; },
         [](const QVariantMap &load) { return std::make_unique<MotorSpecFigures>(FiguresMotor(load)); }});
    ui::Windows().Register(QStringLiteral("frmLinearMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmLinearMotorSpecs(parent); });
    ui::Windows().Register(QStringLiteral("frmStepMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmStepMotorSpecs(parent); });
}

} // namespace catalog_admin
