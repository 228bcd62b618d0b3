/*
 * Draws the performance curve of the system selected in the current tblLeadScrews row and saves it
 * as the picture the reports use. Each public function passes a Member with its window kind, error
 * name, derating choice and flags to one shared path. That path reads the selection first, and
 * only then replaces the picture, so a missing selection costs nothing.
 */
#include "reports/builders/CurvePictures.h"

#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"

#include <QScopeGuard>

namespace {

using reports::CurveFlags;
using reports::CurveKind;

struct Member {
    CurveKind kind;
    const char *name;     // the member's name in error reports
    bool deratingApplies; // servo and gearmotor: the continuous curve less the options' derating
    CurveFlags flags;
};

// The system of the mechanism row and the derating of its options; false after a reported failure.
bool SelectedSystemRead(const Member &member, std::int32_t &systemId, float &deratingNm)
{
    return errors::Guard(QString::fromLatin1(member.name), [&] {
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        systemId = reports::row::Long(mechanism, QStringLiteral("SelectedSystem"), -1);
        // Returning here is no failure to Guard: the caller has to test for -1 itself, and
        // deratingNm keeps the 0 it was given, so the curve is drawn without derating.
        if (systemId == -1 || !member.deratingApplies)
            return;
        deratingNm = search::DeratingCalculate(
            systemId, reports::row::Flag(mechanism, QStringLiteral("BrakeFilterActive")),
            reports::row::Flag(mechanism, QStringLiteral("FeedbackFilterActive")),
            reports::row::Long(mechanism, QStringLiteral("SelectedFeedbackFilter"), 0));
    });
}

void PictureDraw(reports::ReportWindows &windows, const Member &member, std::int32_t systemId, float deratingNm)
{
    // Removed before drawing, so that a failure further down cannot leave another system's curve
    // to be printed.
    reports::PictureDelete(reports::CurvePicture);
    windows.CurveFlagsSet(member.kind, member.flags);
    // Declared before the window, so it runs after the window is released, also when Draw or
    // PictureSave throws. It sets reportMode alone and leaves the other members of CurveFlags at
    // their defaults.
    const auto reportModeOff = qScopeGuard([&] {
        CurveFlags off;
        off.reportMode = false;
        windows.CurveFlagsSet(member.kind, off);
    });
    std::unique_ptr<reports::CurveWindow> window = windows.CurveWindowUse(member.kind, systemId);
    window->Draw(deratingNm);
    window->PictureSave(reports::PicturePath(reports::CurvePicture));
}

bool MechanismSystemPicture(reports::ReportWindows &windows, const Member &member)
{
    std::int32_t systemId = -1;
    float deratingNm = 0;
    if (!SelectedSystemRead(member, systemId, deratingNm) || systemId == -1)
        return false;
    PictureDraw(windows, member, systemId, deratingNm);
    return true;
}

// A false argument for one of the first three leaves that flag at its CurveFlags default instead
// of writing false; reportMode and peaksFromMechanism are written on every call.
CurveFlags PictureFlags(bool showPeakPoints, bool maxSpeedPoint, bool showingSearchResult, bool peaksFromMechanism)
{
    CurveFlags flags;
    flags.reportMode = true;
    flags.peaksFromMechanism = peaksFromMechanism;
    if (showPeakPoints)
        flags.showPeakPoints = true;
    if (maxSpeedPoint)
        flags.maxSpeedPoint = true;
    if (showingSearchResult)
        flags.showingSearchResult = true;
    return flags;
}

} // namespace

namespace reports {

bool ServoSystemNTCurve(reports::ReportWindows &windows)
{
    return MechanismSystemPicture(
        windows, {CurveKind::Servo, "ServoSystemNTCurve", true, PictureFlags(true, false, false, false)});
}

bool GearmotorNTCurve(reports::ReportWindows &windows)
{
    // Differs from ServoSystemNTCurve only in the name under which a failed read is reported.
    return MechanismSystemPicture(
        windows, {CurveKind::Servo, "GearmotorNTCurve", true, PictureFlags(true, false, false, false)});
}

bool ActuatorNFCurve(reports::ReportWindows &windows)
{
    // With deratingApplies false the filter fields of the row are not read, and the curve is drawn
    // with a derating of 0.
    return MechanismSystemPicture(
        windows, {CurveKind::Actuator, "ActuatorNFCurve", false, PictureFlags(false, true, true, true)});
}

bool LinearNTCurve(reports::ReportWindows &windows)
{
    return MechanismSystemPicture(windows,
                                  {CurveKind::Linear, "LinearNTCurve", false, PictureFlags(true, true, false, true)});
}

bool StepperSystemNTCurve(reports::ReportWindows &windows)
{
    return MechanismSystemPicture(
        windows, {CurveKind::Step, "StepperSystemNTCurve", false, PictureFlags(true, false, false, false)});
}

} // namespace reports
