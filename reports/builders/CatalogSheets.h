#pragma once
// The catalog's specification sheets: a page of one catalog product (drive, motor, step motor, cylinder,
// table or positioner) or of a system's performance curve, filled from the product's specification window
// as that window shows it (loaded hidden for the sheet when it is not open, and unloaded again) and printed
// into "Catalog_Specs.pdf".
//
// Given a document, a sheet adds its page to it and the document's owner finishes it. Without one the
// sheet is written alone as "Catalog_Specs.pdf" (an earlier one held open by a viewer: the user is told
// and nothing is printed) and opened in the viewer. Failures raise AppError; the caller reports them
// under its own name, and a document begun for a sheet alone is discarded.
#include <QString>

#include <cstdint>
#include <optional>

namespace catalog_lookups {
class MotorRow;
}

namespace reports {
class ReportDocument;
class ReportWindows;
struct ReportSection;

inline const QString CatalogDocumentName = QStringLiteral("Catalog_Specs.pdf");

// Prints a catalog sheet into `document`, or alone as "Catalog_Specs.pdf" when `document` is null (a name
// that cannot take it is told through `windows`).
void CatalogSheetPrint(ReportWindows &windows, const ReportSection &section, ReportDocument *document);

// Which window's chart is a servo-family system's performance curve, by its type's name, motor type and
// flags: the first rule that holds wins. A product line of power-speed curves ("J Series") has no chart;
// linear motors ("QTV" in the name, or a type of linear motors) have speed-force curves, as have electric
// cylinders, tables and positioners in a window of their own; every other system speed-torque curves.
enum class CurveSheetKind { PowerSpeed, SpeedForce, Actuator, SpeedTorque };
CurveSheetKind CurveSheetKindOf(const QString &systemType, const QString &motorType, bool actuator, bool slide,
                                bool rodless);

// What the motor window's print button passes: the rows of the options the user chose there.
struct MotorSheetOptions {
    bool shaftSealRows = false;
    bool brakeRows = false;
    bool optionsCaptionOff = false;
    // The system named over the performance block; none: the current row of tblSystems.
    std::optional<QString> performanceSystem;
};

// The drive on the current row of tblAmps / tblStepAmps.
void AmpSpecsPrint(reports::ReportWindows &windows, reports::ReportDocument *document = nullptr);
void StepAmpSpecsPrint(reports::ReportWindows &windows, reports::ReportDocument *document = nullptr);

// The performance curve of the system `systemId` (NTSpecsPrint: of Systems, which tblSystems is sought to;
// StepNTSpecsPrint: of StepSystems). A system that is gone, or of a type without its SystemTypes row, prints
// nothing.
void NTSpecsPrint(reports::ReportWindows &windows, std::int32_t systemId, reports::ReportDocument *document = nullptr);
void StepNTSpecsPrint(reports::ReportWindows &windows, std::int32_t systemId,
                      reports::ReportDocument *document = nullptr);

// The motor on the current row of tblMotors; its performance block is headed by options.performanceSystem,
// else by the current tblSystems row.
void MotorSpecsPrint(reports::ReportWindows &windows, const reports::MotorSheetOptions &options,
                     reports::ReportDocument *document = nullptr);
// The same for a motor read by its identifier: tblMotors is neither used nor moved where the motor windows'
// figures are read without the windows.
void MotorSpecsPrint(reports::ReportWindows &windows, const catalog_lookups::MotorRow &motor,
                     const reports::MotorSheetOptions &options, reports::ReportDocument *document);

// The step motor on the current row of tblStepMotors.
void StepMotorSpecsPrint(reports::ReportWindows &windows, reports::ReportDocument *document = nullptr);

// The electric cylinder of Actuators, the precision table and the rodless positioner of Slides, by the
// product's identifier: the shared product recordsets are neither read nor moved.
void ActuatorSpecsPrint(reports::ReportWindows &windows, std::int32_t actuatorId,
                        reports::ReportDocument *document = nullptr);
void PrecisionTableSpecsPrint(reports::ReportWindows &windows, std::int32_t slideId,
                              reports::ReportDocument *document = nullptr);
void RodlessActuatorSpecsPrint(reports::ReportWindows &windows, std::int32_t slideId,
                               reports::ReportDocument *document = nullptr);

// Every sheet of the system `systemId` (a step system when `stepSystem`) in one
// document, "Catalog_Specs.pdf", then opened: motor, drive, the cylinder, positioner and table sheets that
// apply, performance curve. False when nothing was shown: the old document held open, the system or its
// drive gone (told by the finders), or a failure (reported under "PrintFullSpecs"); a document begun is
// then discarded. A missing motor's sheet is left out, not replaced by another motor's.
bool PrintFullSpecs(reports::ReportWindows &windows, std::int32_t systemId, bool stepSystem);

} // namespace reports
