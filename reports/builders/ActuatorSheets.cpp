// The specification sheets of electric cylinders, precision tables and rodless positioners
// ("actuatorspecs.rpt", "precisiontablespecs.rpt", "rodlessactuatorspecs.rpt"): one sequence with three
// sets of names; the values as the product's specification and dimension windows show them, the outline
// as "actuator.bmp" (held for the PDF engine). The heading texts are the sheets' own, the same in every language.
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"

#include <QVariantMap>

namespace reports {
namespace {

struct PositionerMember {
    const char *reportFile;
    const char *criteria;
    const char *specsWindow;
    const char *dimensionsWindow;
    const char *heading;
};

// Index, value name, unit name (nullptr: none) and the control shown, in the order they are set.
struct PositionerValue {
    int index;
    const char *value;
    const char *control;
    int unitIndex;
    const char *units;
};

// The windows are loaded on the product `id` (or read as they stand when one of them asked for the sheet):
// the shared product recordset is neither read nor moved here.
void PositionerSheetPrint(ReportWindows &windows, std::int32_t id, ReportDocument *document,
                          const PositionerMember &member)
{
    ReportSection section(QString::fromLatin1(member.reportFile), QStringLiteral("systems.mdb"));
    section.criteria = QString::fromLatin1(member.criteria) + QString::number(id);
    {
        // A specification window loaded with AddFlag set would show an empty new record.
        const auto specs = windows.RecordWindowUse(QString::fromLatin1(member.specsWindow),
                                                   {{QStringLiteral("AddFlag"), false}, {RecordWindowId, id}});
        const auto dimensions = windows.RecordWindowUse(QString::fromLatin1(member.dimensionsWindow),
                                                        {{RecordWindowId, id}});
        PictureDelete(ActuatorPicture);
        PictureHold(dimensions->Picture(QStringLiteral("imgMotorType")), ActuatorPicture);

        section.Set(0, QStringLiteral("ActuatorHeading="),
                    specs->Text(QStringLiteral("txtModelNumber")) + QString::fromLatin1(member.heading));
        static const PositionerValue kSpecs[] = {
            {1, "sngPeakForce=", "txtValue(0)", 2, "strPeakForceUnits="},
            {3, "sngStallForce=", "txtValue(1)", 4, "strStallForceUnits="},
            {5, "sngMaxSpeed_120V=", "txtValue(2)", 6, "strMaxSpeed_120VUnits="},
            {7, "sngMaxSpeed_240V=", "txtValue(29)", 8, "strMaxSpeed_240VUnits="},
            {9, "sngMaxSpeed_400V=", "txtValue(30)", 10, "strMaxSpeed_400VUnits="},
            {11, "sngMaxSpeed_480V=", "txtValue(31)", 12, "strMaxSpeed_480VUnits="},
            {13, "strScrewType=", "cmbScrewType", -1, nullptr},
            {14, "sngMaxDuty=", "txtValue(3)", -1, nullptr},
            {15, "sngLead=", "txtValue(4)", 16, "strLeadUnits="},
            {17, "sngRatio=", "txtValue(5)", -1, nullptr},
            {18, "sngActMinLength=", "txtValue(8)", 19, "strActMinLengthUnits="},
            {20, "sngActMaxLength=", "txtValue(9)", 21, "strActMaxLengthUnits="},
            {22, "sngActIncrLength=", "txtValue(10)", 23, "strActIncrLengthUnits="},
            {24, "sngLimitSWAdder=", "txtValue(14)", 25, "strLimitSWAdderUnits="},
            {26, "sngStrokeLimit=", "txtValue(16)", 27, "strStrokeLimitUnits="},
            {28, "sngStrokeDBAdder=", "txtValue(15)", 29, "strStrokeDBAdderUnits="},
            {30, "sngBaseModelJ=", "txtValue(21)", 31, "strBaseModelJUnits="},
            {32, "sngStrokeJAdder=", "txtValue(22)", 33, "strStrokeJAdderUnits="},
            {34, "sngLoadJAdder=", "txtValue(23)", 50, "strLoadJAdderUnits="},
            {35, "sng25kmLoad=", "txtValue(28)", 36, "str25kmLoadUnits="},
            {37, "strMotorMount=", "cmbMotorMount", -1, nullptr},
            {38, "strActSealingStandard=", "txtSealingStd", -1, nullptr},
            {39, "strActSealingOption=", "txtOptionalSealing", -1, nullptr}};
        static const PositionerValue kDimensions[] = {
            {40, "sngBaseLength=", "txtMotorSizes(0)", 41, "strBaseLengthUnits="},
            {42, "sngActuatorWidth=", "txtMotorSizes(1)", 43, "strActuatorWidthUnits="},
            {44, "sngActuatorHeight=", "txtMotorSizes(2)", 45, "strActuatorHeightUnits="},
            {46, "sngBaseWeight=", "txtMotorSizes(3)", 47, "strBaseWeightUnits="},
            {48, "sngIncrementalWeight=", "txtMotorSizes(4)", 49, "strIncrementalWeightUnits="}};
        const auto set = [&](const RecordWindow &window, const PositionerValue &v) {
            const QString control = QString::fromLatin1(v.control);
            section.Set(v.index, QString::fromLatin1(v.value), window.Text(control));
            if (v.units) { // the unit label of value box i is cmbUnits(i)
                const QString element = control.mid(control.indexOf(QLatin1Char('(')));
                section.Set(v.unitIndex, QString::fromLatin1(v.units),
                            window.Text(QStringLiteral("cmbUnits") + element));
            }
        };
        for (const PositionerValue &v : kSpecs)
            set(*specs, v);
        for (const PositionerValue &v : kDimensions)
            set(*dimensions, v);
    }
    CatalogSheetPrint(windows, section, document);
}

} // namespace
void ActuatorSpecsPrint(reports::ReportWindows &windows, std::int32_t actuatorId, reports::ReportDocument *document)
{
    reports::PositionerSheetPrint(windows, actuatorId, document,
                                  {"actuatorspecs.rpt", "Actuators.lngActuatorID = ", "frmActuatorSpecs",
                                   "frmActuatorDimensions", " Electric Cylinder Specifications"});
}

void PrecisionTableSpecsPrint(reports::ReportWindows &windows, std::int32_t slideId, reports::ReportDocument *document)
{
    reports::PositionerSheetPrint(windows, slideId, document,
                                  {"precisiontablespecs.rpt", "Slides.lngSlideID = ", "frmSlideSpecs",
                                   "frmSlideDimensions", " Precision Table Specifications"});
}

void RodlessActuatorSpecsPrint(reports::ReportWindows &windows, std::int32_t slideId, reports::ReportDocument *document)
{
    reports::PositionerSheetPrint(windows, slideId, document,
                                  {"rodlessactuatorspecs.rpt", "Slides.lngSlideID = ", "frmRodlessActuatorSpecs",
                                   "frmRodlessActuatorDimensions", " Rodless Positioner Specifications"});
}

} // namespace reports
