#pragma once
// The gearmotor results list (a search with the duviri profile): the systems of the searched types joined
// with their motor's acceleration-torque limit and prices, thinned by the gearmotor filters of the sizing
// window, with their margins and band colours.
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingState.h"

namespace search {

// Sort choices by column key: "CTQ" 0, "PTQ" 1, "ACCEL" 2, "TEQM" 3, "MS" 4, "POWER" 5, "MA" 6, "IR" 7; -1
// for another key.
int GearmotorSortChoice(const QString &columnKey);

// The listing statement over Systems joined with Motors and Amps, ordered by the sort choice, ascending.
QString GearmotorResultsQuery(const QString &whereClause, int sortChoice);

struct GearmotorFlags {
    bool peakTorque = false, continuousTorque = false, speed = false, inertia = false, foldback = false;
    bool accelTorque = false;
    QVariant teqmRatio; // Null passes
};
// Green needs Teqm >= 1 and every flag; yellow all but the inertia ratio; magenta the torques and speed
// without the drive's foldback; anything else fails.
ResultClass GearmotorClassOf(const GearmotorFlags &flags);

// The backlash filter on a motor's backlash (arc-minutes, Null as 0): "4 arc-minutes" keeps below 13,
// any other choice 13 or more; "ALL" keeps every motor.
bool BacklashPasses(const QString &choice, const QVariant &backlash);

struct GearmotorResultOptions {
    bool brake = false;
    bool feedback = false;
    int feedbackCode = 0;
    bool backlash = false;
    QString backlashChoice;
    bool voltage = false; // only makes the motor lookup count: a system without its motor row is left out
    bool showAll = false;
};
GearmotorResultOptions GearmotorOptions(const SearchFilters &filters, bool showAll);

// Opens rsSearchResults on the listing statement and reads the rows the options keep, in its order; seven
// cells each: CTQ, PTQ, ACCEL ("N/A" without a limit), TEQM, MS, POWER margins, then the inertia ratio.
// tblMotors (index "MotorID") is put back where it stood.
std::vector<ResultRow> ReadGearmotorResults(const QString &whereClause, int sortChoice,
                                            const GearmotorResultOptions &options);

// The derating the large curve window draws for a gearmotor: the gearmotor brake and feedback filters (codes
// 2, 3 and 5 are encoders). 0 none, 1 holding brake, 2 encoder feedback, 3 both.
int GearmotorCurveDerating(const SearchFilters &filters);

} // namespace search
