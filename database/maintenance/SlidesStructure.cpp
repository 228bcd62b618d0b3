/*
 * Brings the `Slides` table of an open catalog up to the fields listed here as data.
 * SlidesStructureCheck hands the list to detail::AddFields, which takes the entries in order and
 * stops at the first that fails. The work runs inside errors::Guard, and the caller gets the
 * outcome as a plain yes or no.
 */
#include "foundation/errors/ErrorReport.h"
#include "database/maintenance/StructureCheck.h"
#include "database/maintenance/StructureSteps.h"

namespace database {
namespace {

using detail::FieldAddition;

// An entry without a fourth value has size 0, which reaches FieldAdd as an empty QVariant, while
// strScrewType passes 10 as its text width. testedFirst stays false throughout, so FieldAdd is
// called for each entry with no FieldExists before it.
const FieldAddition kSlideFields[] = {
    {"Slides", "sngSlidePeakForce", "SINGLE"},
    {"Slides", "sngSlideContinuousForce", "SINGLE"},
    {"Slides", "sngSlideMaxSpeed", "SINGLE"},
    {"Slides", "strScrewType", "TEXT", 10},
    {"Slides", "sngSlideDuty", "SINGLE"},
    {"Slides", "sngLead", "SINGLE"},
    {"Slides", "sngRatio", "SINGLE"},
    {"Slides", "sngSlideMinLength", "SINGLE"},
    {"Slides", "sngSlideMaxLength", "SINGLE"},
    {"Slides", "sngSlideIncrLength", "SINGLE"},
    {"Slides", "strSlideSealingStd", "TEXT", 40},
    {"Slides", "strSlideSealingOption", "TEXT", 40},
    {"Slides", "sngBaseLength", "SINGLE"},
    {"Slides", "sngIncrementalLength", "SINGLE"},
    {"Slides", "sngSlideWidth", "SINGLE"},
    {"Slides", "sngSlideHeight", "SINGLE"},
    {"Slides", "sngBaseWeight", "SINGLE"},
    {"Slides", "sngIncrementalWeight", "SINGLE"},
    {"Slides", "sngRootDia", "SINGLE"},
    {"Slides", "sngOALAdd", "SINGLE"},
    {"Slides", "sngThreadLengthAdd", "SINGLE"},
    {"Slides", "sngBaseModelJ", "SINGLE"},
    {"Slides", "sngStrokeJAdder", "SINGLE"},
    {"Slides", "sngLoadJAdder", "SINGLE"},
    {"Slides", "sngCriticalNFactor", "SINGLE"},
    {"Slides", "sngFixSFactor", "SINGLE"},
    {"Slides", "sngPivotEndFactor", "SINGLE"},
    {"Slides", "sngLimitSWAdder", "SINGLE"},
    {"Slides", "sngTqFrict", "SINGLE"},
    {"Slides", "sngEffReducer", "SINGLE"},
    {"Slides", "sngThrustDerate", "SINGLE"},
    {"Slides", "sng25kmLoad", "SINGLE"},
    {"Slides", "sngTqCoeff", "SINGLE"},
    {"Slides", "sngTqExp", "SINGLE"},
    {"Slides", "sngSlideMaxSpeed_120V", "SINGLE"},
    {"Slides", "sngSlideMaxSpeed_240V", "SINGLE"},
    {"Slides", "sngSlideMaxSpeed_400V", "SINGLE"},
    {"Slides", "sngSlideMaxSpeed_480V", "SINGLE"},
    {"Slides", "strMotorMount", "TEXT", 20},
    {"Slides", "sngStrokeLimit", "SINGLE"},
    {"Slides", "sngStrokeDBAdder", "SINGLE"},
    {"Slides", "sngThrustLimit", "SINGLE"},
    {"Slides", "strFrameType", "TEXT", 5},
    {"Slides", "sngMaxTorque", "SINGLE"},
};

} // namespace

bool SlidesStructureCheck(dao::Database &catalog)
{
    // Starts as no, so a run that leaves the lambda by an exception, before the assignment, does
    // not count as complete.
    bool complete = false;
    errors::Guard(QStringLiteral("SlidesStructureCheck"), [&] { complete = detail::AddFields(catalog, kSlideFields); });
    return complete;
}

} // namespace database
