/*
 * Guards and applies the drive train between motor and load. DriveTrainOrRefuse has to come first,
 * because the torque functions divide by the ratios and efficiencies it has checked;
 * DriveTrainWrite later stores the same train's inertias and ratios, but not its efficiencies.
 */
#include "mechanisms/shaftloads/ShaftDrive.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "common/texts/LanguageStrings.h"
#include "mechanisms/model/MechanismResults.h"

namespace mechanisms {

namespace {

constexpr int kNoUsableReducerText = 2827;
constexpr int kInvalidDataTitle = 2579;

[[noreturn]] void Refuse()
{
    throw mechanisms::results::Refused{texts::TableNotice(kNoUsableReducerText, kInvalidDataTitle)};
}

} // namespace

mechanisms::DriveTrain DriveTrainOrRefuse(dao::Recordset &mechanism)
{
    mechanisms::DriveTrain train;
    try {
        train = mechanisms::DriveTrainRead(mechanism);
    } catch (const errors::AppError &error) {
        // The reducer equations raise "invalid procedure call" exactly for a reducer that has no ratio;
        // a unit without conversion or a database failure passes on as the error it is.
        if (error.Number() != ErrorNumbers::InvalidProcedureCall)
            throw;
        // Does not return, so the check below never sees a train whose reading failed.
        Refuse();
    }
    // An efficiency of 0 raises no error while reading, yet would make the divisor in
    // WithEfficiencies 0.
    if (train.e1 == 0.0f || train.e2 == 0.0f)
        Refuse();
    return train;
}

double WithEfficiencies(double torque, const mechanisms::DriveTrain &t)
{
    // 100 N-m through ratios 5 and 2 with efficiencies 0.8 and 1 needs 100 / (5 x 0.8 x 2 x 1) =
    // 12.5 N-m; the ratios alone give 10.
    return CheckedMath::Div(torque, static_cast<double>(t.gr1) * t.e1 * t.gr2 * t.e2);
}

double WithoutEfficiencies(double torque, const mechanisms::DriveTrain &t)
{
    return CheckedMath::Div(torque, static_cast<double>(t.gr1) * t.gr2);
}

void DriveTrainWrite(mechanisms::results::Writer &out, const mechanisms::DriveTrain &t)
{
    out.Inertia("sngJsl", "sngJslUnits", 0);
    out.Inertia("sngJSc", "sngJScUnits", 0);
    out.Inertia("sngJLc", "strJLcUnits", t.jLoadCoupling);
    out.Inertia("sngJGr1", "sngJgr1Units", t.jReducer1);
    out.Plain("sngGr1", t.gr1);
    out.Inertia("sngJC1", "sngJc1Units", t.jCoupling1);
    out.Inertia("sngJGr2", "sngJgr2Units", t.jReducer2);
    out.Plain("sngGr2", t.gr2);
    out.Inertia("sngJC2", "sngJc2Units", t.jCoupling2);
}

} // namespace mechanisms
