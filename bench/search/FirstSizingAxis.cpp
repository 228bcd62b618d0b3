/*
 * Writes one complete lead screw axis into a mechanism database: project, mechanism, couplings,
 * reducers, motion profile and profile points. The functions ahead of FirstSizingAxisAdd supply
 * fixed column values, and that function adds the keys that tie the rows together. Results are
 * stored next to the inputs they belong to, so the numbers depend on one another across tables:
 * 250 mm/s on a 10 mm/rev lead is 1500 rev/min, and the first reducer's ratio of 2 makes it the
 * 3000 RPM stored for the motor. Changing an input here recalculates nothing.
 */
#include "bench/search/FirstSizingAxis.h"

#include "bench/search/RowAdd.h"

#include <QVariantMap>

#include <vector>

namespace bench {
namespace {

using Columns = QVariantMap;

// A unit as a column stores it: its code padded to ten characters.
QString Unit(const char *code) { return QString::fromLatin1(code).leftJustified(10, QLatin1Char(' ')); }

// The mechanism row (its keys apart), every column the windows wrote.
const Columns &LeadScrew()
{
    // clang-format off
    static const Columns columns{
        {"MechType", "Leadscrew"},
        {"reducersflag", true},
        {"logResultsCalculated", true},
        {"strForcesState", "D"},
        {"strPartState", "V"},
        {"strSlideState", "V"},
        {"strScrewState", "V"},
        {"strCouplingState", "V"},
        {"strReducersState", "V"},
        {"SavedSystemIsStepper", false},
        {"logSelectionUsesProfile", true},
        {"logIgnoreDuviriProfile", false},
        {"sngPeakTorqueRequired", 0.33800253},
        {"sngContinuousTorqueRequired", 0.2023294},
        {"sngPeakSpeedRequired", 2999.9998},
        {"sngContinuousSpeedRequired", 1999.9999},
        {"sngRatioTc", 3.114148},
        {"sngRatioTp", 5.0184236},
        {"sngRatioN", 2.0000002},
        {"BrakeFilterActive", false},
        {"FeedbackFilterActive", false},
        {"ResolverActive", false},
        {"SelectedFeedbackFilter", 0},
        {"ShaftSealFilterActive", false},
        {"BusVoltageFilterActive", false},
        {"BusVoltsLimit", 325},
        {"DCServoMode", false},
        {"TempRiseFilterActive", false},
        {"TempRiseLimit", 55},
        {"VoltageFilterActive", false},
        {"VoltagesToShow", "ALL"},
        {"sngWattsProfile", 10.789914},
        {"sngJoulesSegNegSys", -8.098191},
        {"sngTotalProfileTime", 1.0},
        {"sngNMaxAtMaxNegSeg", 2999.9998},
        {"sngTpAtMaxNegSeg", -0.3007203},
        {"sngWattsRegenProfile", -8.098191},
        {"sngDs", 20.0},
        {"strDsUnits", Unit("mm")},
        {"sngLs", 1000.0},
        {"strLsUnits", Unit("mm")},
        {"sngLead", 10.0},
        {"strLeadUnits", Unit("mm/rev")},
        {"sngPload", 0.0},
        {"strPloadUnits", Unit("N-m")},
        {"sngEffS", 90.0},
        {"sngWs", 20.0},
        {"strWsUnits", Unit("kg(m)")},
        {"sngWca", 0.0},
        {"strWcaUnits", Unit("kg(m)")},
        {"sngWp", 10.0},
        {"strWpUnits", Unit("kg(m)")},
        {"sngEdg", 0.0},
        {"sngCof", 0.01},
        {"sngFGib", 0.0},
        {"strFgibUnits", Unit("N")},
        {"sngPcb", 0.0},
        {"sngNft", 250.0},
        {"strNftUnits", Unit("mm/s")},
        {"sngNMaxL", 250.0},
        {"strNMaxLUnits", Unit("mm/s")},
        {"sngFt", 0.0},
        {"strFtUnits", Unit("N")},
        {"sngFadd", 0.0},
        {"strFaddUnits", Unit("N")},
        {"sngTqT", 0.0},
        {"sngTqTUnits", Unit("N-m")},
        {"sngTqAdd", 0.0},
        {"sngTqAddUnits", Unit("N-m")},
        {"sngTqGrav", 0.0},
        {"sngTqGravUnits", Unit("N-m")},
        {"sngTqGravWith", 0.0},
        {"sngTqGravWithUnits", Unit("N-m")},
        {"sngTqCb", 0.0},
        {"sngTqCbUnits", Unit("N-m")},
        {"sngTqCbWith", 0.0},
        {"sngTqCbWithUnits", Unit("N-m")},
        {"sngTqFrict", 0.002738205},
        {"sngTqFrictUnits", Unit("N-m")},
        {"sngTqO", 0.002738205},
        {"sngTqOUnits", Unit("N-m")},
        {"sngTqOWith", 0.002738205},
        {"sngTqOWithUnits", Unit("N-m")},
        {"sngTqFrictWO", 0.0023411652},
        {"sngTqTWO", 0.0},
        {"sngTqAddWO", 0.0},
        {"sngJsl", 7.5990894e-5},
        {"sngJslUnits", Unit("kg-m^2")},
        {"sngJSc", 0.00012456415},
        {"sngJScUnits", Unit("kg-m^2")},
        {"sngJLc", 5e-5},
        {"strJLcUnits", Unit("kg-m^2")},
        {"sngJGr1", 0.0001},
        {"sngJgr1Units", Unit("kg-m^2")},
        {"sngGr1", 2.0},
        {"sngJC1", 0.0},
        {"sngJc1Units", Unit("kg-m^2")},
        {"sngJGr2", 0.0},
        {"sngJgr2Units", Unit("kg-m^2")},
        {"sngGr2", 1.0},
        {"sngJC2", 0.0},
        {"sngJc2Units", Unit("kg-m^2")},
        {"sngJTr", 0.00016263875},
        {"sngJTrUnits", Unit("kg-m^2")},
        {"sngJLTr", 1.8997724e-5},
        {"sngNmT", 3000.0},
        {"sngNmtUnits", Unit("RPM")},
        {"sngNmm", 3000.0},
        {"sngNmmUnits", Unit("RPM")},
    };
    // clang-format on
    return columns;
}

// A coupling as its window stores it, its inertia entered directly.
Columns Coupling(const char *type, double inertia)
{
    // clang-format off
    return {
        {"strCylinderType", type},
        {"strDefinedBy", "Inertia direct entry"},
        {"sngJ", inertia},
        {"strJUnits", Unit("kg-m^2")},
        {"sngW", 0.0},
        {"strWUnits", Unit("kg(m)")},
        {"sngOD", 0.0},
        {"strODUnits", Unit("mm")},
        {"sngID", 0.0},
        {"strIDUnits", Unit("mm")},
        {"sngL", 0.0},
        {"strLUnits", Unit("mm")},
        {"sngP", 0.0},
        {"strPUnits", Unit("kg/m^3")},
        {"sngPCore", 0.0},
        {"strPCoreUnits", Unit("kg/m^3")},
        {"sngIDCore", 0.0},
        {"strIDCoreUnits", Unit("mm")},
        {"sngEff", 90.0},
        {"sngTqFrict", 0.0},
        {"strTqFrictUnits", Unit("N-m")},
        {"intCount", 1},
    };
    // clang-format on
}

// A gearbox as the reducer window stores it, its inertia entered directly.
Columns Gearbox(double ratio, double efficiency, double inertia)
{
    // clang-format off
    return {
        {"ReducerDefine", "Gearbox"},
        {"sngGr", ratio},
        {"sngEffGr", efficiency},
        {"sngJ", inertia},
        {"strJUnits", Unit("kg-m^2")},
        {"sngDip", 0.0},
        {"strDipUnits", Unit("mm")},
        {"sngTip", 0.0},
        {"strTipUnits", Unit("mm")},
        {"sngPip", 0.0},
        {"strPipUnits", Unit("kg/m^3")},
        {"InputPulleyBy", "Enter inertia directly"},
        {"sngJIP", 0.0},
        {"strJIPUnits", Unit("kg-m^2")},
        {"sngDop", 0.0},
        {"strDopUnits", Unit("mm")},
        {"sngTop", 0.0},
        {"strTopUnits", Unit("mm")},
        {"sngPop", 0.0},
        {"strPopUnits", Unit("kg/m^3")},
        {"OutputPulleyBy", "Enter inertia directly"},
        {"sngJOP", 0.0},
        {"strJOPUnits", Unit("kg-m^2")},
        {"sngWb", 0.0},
        {"strWbUnits", Unit("kg(m)")},
    };
    // clang-format on
}

// The profile: the 1/3-1/3-1/3 trapezoid over 100 mm in 0.6 s, then 0.4 s at rest.
const Columns &Profile()
{
    // clang-format off
    static const Columns columns{
        {"ProfileType", "1/3, 1/3, 1/3 Trapezoid"},
        {"NmLTri", 249.99998},
        {"NmLTriUnits", Unit("mm/s")},
        {"DispLTri", 100.0},
        {"DispLTriUnits", Unit("mm")},
        {"TmTri", 0.6},
        {"TmTriUnits", Unit("sec")},
        {"AlTri", 1.2499999},
        {"AlTriUnits", Unit("m/s^2")},
        {"ALTime", 0.0},
        {"ALTimeUnits", Unit("sec")},
        {"TDwell", 0.4},
        {"TDwellUnits", Unit("sec")},
        {"MaximumSpeed", false},
        {"Displacement", true},
        {"MoveTime", true},
        {"AccelerationRate", false},
        {"AccelTime", false},
        {"TorqueRequired", false},
        {"NmmTri", 2999.9998},
        {"Caution", ""},
        {"ValidProfile", true},
        {"logDefinedByDutyCycle", false},
        {"sngDutyCycle", 50.0},
    };
    // clang-format on
    return columns;
}

// A point of the profile as the profile window stores it, in the mechanism's units.
struct Point {
    // Counted from the start of the cycle, not of the segment. The first point at 0.0 is the
    // origin, and the last at 1.0 is the 0.6 s move plus the 0.4 s dwell, equal to
    // sngTotalProfileTime in the mechanism row.
    double time;         // s
    // Speed reached at this point. Between two points it changes evenly: from 0 to 250 mm/s by 0.2
    // s, level until 0.4 s, back to 0 at 0.6 s.
    double speed;        // mm/s
    // Not a running position. The segments add up to the profile's stroke, 25 + 50 + 25 = 100 mm;
    // the first 25 is half of 250 mm/s times 0.2 s.
    double displacement; // mm, of the segment that ends here
    // Mind the change of unit from the speed: 250 mm/s gained in 0.2 s is 1250 mm/s^2, stored as
    // 1.25. The sign is negative while the axis slows down.
    double acceleration; // m/s^2
    // These values reappear in the mechanism row: the largest is sngPeakTorqueRequired, the level
    // stretch needs just sngTqO, and the braking value is sngTpAtMaxNegSeg. Their root mean square
    // over the 1.0 s cycle, with 0.2 s for each moving segment, is 0.2023, the stored
    // sngContinuousTorqueRequired. An edit to one of them has to be carried through to those
    // columns.
    double torque;       // N-m required
    // Set for the constant-speed segment only. The mechanism's sngFt is 0, so the flag adds
    // nothing to that segment's torque.
    bool loadTorque;     // the thrust load applies in the segment
};

// clang-format off
const Point kPoints[] = {
    // time  speed      displacement  acceleration  torque        load torque
    {0.0,    0.0,        0.0,          0.0,          0.0,         false},
    {0.2,    249.99998,  25.0,         1.2499999,    0.33800253,  false},
    {0.4,    249.99998,  50.0,         0.0,          0.002738205, true},
    {0.6,    0.0,        25.0,        -1.2499999,   -0.3007203,   false},
    {1.0,    0.0,        0.0,          0.0,          0.0,         false},
};
// clang-format on

Columns PointColumns(const Point &point)
{
    // Turns one point into a ProfilePoints row without its key, which the caller adds. Each
    // quantity goes with a units column, and Unit pads the code to ten characters, so "sec" is
    // stored with seven trailing spaces. The four flags from logEndSpeed to logAccel are the same
    // for each point, and the load torque value is 0 even where the point's loadTorque is set.
    return {{QStringLiteral("sngTime"), point.time},
            {QStringLiteral("sngTimeUnits"), Unit("sec")},
            {QStringLiteral("sngSpeed"), point.speed},
            {QStringLiteral("sngSpeedUnits"), Unit("mm/s")},
            {QStringLiteral("sngDispL"), point.displacement},
            {QStringLiteral("sngDispLUnits"), Unit("mm")},
            {QStringLiteral("sngAl"), point.acceleration},
            {QStringLiteral("sngALUnits"), Unit("m/s^2")},
            {QStringLiteral("logEndSpeed"), true},
            {QStringLiteral("logDisplacement"), false},
            {QStringLiteral("logTime"), true},
            {QStringLiteral("logAccel"), false},
            {QStringLiteral("LoadTorqueRequired"), point.loadTorque},
            {QStringLiteral("sngTqRequired"), point.torque},
            {QStringLiteral("strTqRequiredUnits"), Unit("N-m")},
            {QStringLiteral("sngLoadTorqueValue"), 0.0},
            {QStringLiteral("strLoadTorqueValueUnits"), Unit("N")}};
}

} // namespace

// Inserts the rows parent first, because each child needs an id that exists only after its parent
// is written, and returns the mechanism's id, the value matched against MechID below. The selected
// system is stored as given; nothing here looks it up, so the caller must pass an id that suits
// its catalog. Each call adds a further project and axis under the same names.
std::int32_t FirstSizingAxisAdd(dao::Database &mech, std::int32_t selectedSystem)
{
    // The project comes first, as the mechanism row below stores its id.
    const std::int32_t project = RowAdd(mech, QStringLiteral("Projects"),
                                        {{{QStringLiteral("PROJECTNAME"), QStringLiteral("Packaging line")}}});
    // The row is put together from two maps: the fixed values of LeadScrew, and the columns that
    // differ per call or carry keys. LeadScrew returns a shared static map, so the ids stay out of
    // it. The coupling and reducer ids are not known yet and are filled in by the UPDATE below.
    const std::int32_t mechanism = RowAdd(mech, QStringLiteral("LeadScrews"),
                                          {LeadScrew(),
                                           {{QStringLiteral("ProjectID"), project},
                                            {QStringLiteral("MechName"), QStringLiteral("Infeed axis")},
                                            {QStringLiteral("SelectedSystem"), selectedSystem}}});
    // The key back to the mechanism, shared by the three coupling rows.
    const QVariantMap ofMechanism{{QStringLiteral("lngMechID"), mechanism}};
    // Links run both ways for the couplings: their rows hold lngMechID, and the mechanism holds
    // their ids. The inserts are arguments of this call, so they are done before the UPDATE runs,
    // and a braced list is evaluated left to right, which keeps the ids in the order of the
    // placeholders, with MechID last. The reducer rows get no mechanism key and are reached only
    // through Reducer1ID and Reducer2ID. Their figures repeat the mechanism's own columns: ratio
    // 2.0 and inertia 0.0001 are sngGr1 and sngJGr1, and the load coupling's 5e-5 is sngJLc.
    mech.Execute(QStringLiteral("UPDATE LeadScrews SET LoadCouplingID = ?, Coupling1ID = ?, Coupling2ID = ?, "
                                "Reducer1ID = ?, Reducer2ID = ? WHERE MechID = ?"),
                 {RowAdd(mech, QStringLiteral("Cylinders"), {Coupling("Load Coupling", 5e-5), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Coupling1"), {Coupling("Coupling 1", 0), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Coupling2"), {Coupling("Coupling 2", 0), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Reducer1"), {Gearbox(2.0, 95.0, 0.0001)}),
                  RowAdd(mech, QStringLiteral("Reducer2"), {Gearbox(1.0, 100.0, 0)}), mechanism});
    // The profile is tied to the axis by MechID, and the id RowAdd returns is not needed. Its peak
    // speed, stroke and times must agree with kPoints, which describes the same move point by
    // point.
    RowAdd(mech, QStringLiteral("Profiles"), {Profile(), {{QStringLiteral("MechID"), mechanism}}});
    // ProfileID receives the mechanism's id, the same value as MechID in the Profiles row, not an
    // id taken from that insert. The points go in by ascending time, the order of the array.
    for (const Point &point : kPoints)
        RowAdd(mech, QStringLiteral("ProfilePoints"),
               {PointColumns(point), {{QStringLiteral("ProfileID"), mechanism}}});
    return mechanism;
}

} // namespace bench
