#include "catalog_admin/windows/records/RegisterRecordWindows.h"

#include "foundation/state/AppState.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/records/MotorDimensionFigures.h"
#include "catalog_admin/windows/records/frmActuatorSpecs.h"
#include "catalog_admin/windows/records/frmAmpSpecs.h"
#include "catalog_admin/windows/records/frmLinearMotorSpecs.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"
#include "catalog_admin/windows/records/frmMotorSpecs.h"
#include "catalog_admin/windows/records/frmStepMotorSpecs.h"

namespace catalog_admin {

void RegisterRecordWindows()
{
    for (auto variant : {frmAmpSpecs::Variant::Servo, frmAmpSpecs::Variant::Step})
        ui::Windows().Register(frmAmpSpecs::WindowName(variant),
                               [variant](QWidget *parent) -> QWidget * { return new frmAmpSpecs(variant, parent); });
    ui::Windows().Register(QStringLiteral("frmMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmMotorSpecs(parent); });
    using Product = frmActuatorSpecs::Variant;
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
    // A motor sheet reads the motor dimensions without the window; developer mode shows stored units.
    reports::RecordFiguresRegister(frmMotorDimensions::WindowName(Family::Motor),
                                   [](const QVariantMap &options) -> std::unique_ptr<reports::RecordWindow> {
                                       if (Flags().DeveloperMode)
                                           return nullptr;
                                       return std::make_unique<MotorDimensionFigures>(MotorDimensionChoices{
                                           options.value(QStringLiteral("BrakeSelected")).toBool(),
                                           options.value(QStringLiteral("SinEncSelected")).toBool(),
                                           options.value(QStringLiteral("ShaftSealSelected")).toBool()});
                                   });
    ui::Windows().Register(QStringLiteral("frmLinearMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmLinearMotorSpecs(parent); });
    ui::Windows().Register(QStringLiteral("frmStepMotorSpecs"),
                           [](QWidget *parent) -> QWidget * { return new frmStepMotorSpecs(parent); });
}

} // namespace catalog_admin
