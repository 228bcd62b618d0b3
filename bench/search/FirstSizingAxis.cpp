#include "bench/search/FirstSizingAxis.h"

#include "bench/search/RowAdd.h"

#include <QVariantMap>

#include <vector>

namespace bench {
namespace {

using Columns = QVariantMap;

// A unit as a column stores it: its code padded to ten characters.
QString Unit(const char *code) { return QString::fromLatin1(code).leftJustified(10, QLatin1Char(' ')); }

// clang-format off
// LeadScrews
const Columns &LeadScrew()
{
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
        {"logSelectionUsesProfile", true},
        {"sngPeakTorqueRequired", 0.33800253},
        {"sngContinuousTorqueRequired", 0.2023294},
        {"sngPeakSpeedRequired", 2999.9998},
        {"sngContinuousSpeedRequired", 1999.9999},
        {"sngRatioTc", 3.114148},
        {"sngRatioTp", 5.0184236},
        {"sngRatioN", 2.0000002},
        {"BusVoltsLimit", 325},
        {"TempRiseLimit", 55},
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
        {"strPloadUnits", Unit("N-m")},
        {"sngEffS", 90.0},
        {"sngWs", 20.0},
        {"strWsUnits", Unit("kg(m)")},
        {"strWcaUnits", Unit("kg(m)")},
        {"sngWp", 10.0},
        {"strWpUnits", Unit("kg(m)")},
        {"sngCof", 0.01},
        {"strFgibUnits", Unit("N")},
        {"sngNft", 250.0},
        {"strNftUnits", Unit("mm/s")},
        {"sngNMaxL", 250.0},
        {"strNMaxLUnits", Unit("mm/s")},
        {"strFtUnits", Unit("N")},
        {"strFaddUnits", Unit("N")},
        {"sngTqTUnits", Unit("N-m")},
        {"sngTqAddUnits", Unit("N-m")},
        {"sngTqGravUnits", Unit("N-m")},
        {"sngTqGravWithUnits", Unit("N-m")},
        {"sngTqCbUnits", Unit("N-m")},
        {"sngTqCbWithUnits", Unit("N-m")},
        {"sngTqFrict", 0.002738205},
        {"sngTqFrictUnits", Unit("N-m")},
        {"sngTqO", 0.002738205},
        {"sngTqOUnits", Unit("N-m")},
        {"sngTqOWith", 0.002738205},
        {"sngTqOWithUnits", Unit("N-m")},
        {"sngTqFrictWO", 0.0023411652},
        {"sngJsl", 7.5990894e-5},
        {"sngJslUnits", Unit("kg-m^2")},
        {"sngJSc", 0.00012456415},
        {"sngJScUnits", Unit("kg-m^2")},
        {"sngJLc", 5e-5},
        {"strJLcUnits", Unit("kg-m^2")},
        {"sngJGr1", 0.0001},
        {"sngJgr1Units", Unit("kg-m^2")},
        {"sngGr1", 2.0},
        {"sngJc1Units", Unit("kg-m^2")},
        {"sngJgr2Units", Unit("kg-m^2")},
        {"sngGr2", 1.0},
        {"sngJc2Units", Unit("kg-m^2")},
        {"sngJTr", 0.00016263875},
        {"sngJTrUnits", Unit("kg-m^2")},
        {"sngJLTr", 1.8997724e-5},
        {"sngNmT", 3000.0},
        {"sngNmtUnits", Unit("RPM")},
        {"sngNmm", 3000.0},
        {"sngNmmUnits", Unit("RPM")},
    };
    return columns;
}

// Cylinders
const Columns &LoadCoupling()
{
    static const Columns columns{
        {"strCylinderType", "Load Coupling"},
        {"strDefinedBy", "Inertia direct entry"},
        {"sngJ", 5e-5},
        {"strJUnits", Unit("kg-m^2")},
        {"strWUnits", Unit("kg(m)")},
        {"strODUnits", Unit("mm")},
        {"strIDUnits", Unit("mm")},
        {"strLUnits", Unit("mm")},
        {"strPUnits", Unit("kg/m^3")},
        {"strPCoreUnits", Unit("kg/m^3")},
        {"strIDCoreUnits", Unit("mm")},
        {"sngEff", 90.0},
        {"strTqFrictUnits", Unit("N-m")},
        {"intCount", 1},
    };
    return columns;
}

// Coupling1
const Columns &Coupling1()
{
    static const Columns columns{
        {"strCylinderType", "Coupling 1"},
        {"strDefinedBy", "Inertia direct entry"},
        {"strJUnits", Unit("kg-m^2")},
        {"strWUnits", Unit("kg(m)")},
        {"strODUnits", Unit("mm")},
        {"strIDUnits", Unit("mm")},
        {"strLUnits", Unit("mm")},
        {"strPUnits", Unit("kg/m^3")},
        {"strPCoreUnits", Unit("kg/m^3")},
        {"strIDCoreUnits", Unit("mm")},
        {"sngEff", 90.0},
        {"strTqFrictUnits", Unit("N-m")},
        {"intCount", 1},
    };
    return columns;
}

// Coupling2
const Columns &Coupling2()
{
    static const Columns columns{
        {"strCylinderType", "Coupling 2"},
        {"strDefinedBy", "Inertia direct entry"},
        {"strJUnits", Unit("kg-m^2")},
        {"strWUnits", Unit("kg(m)")},
        {"strODUnits", Unit("mm")},
        {"strIDUnits", Unit("mm")},
        {"strLUnits", Unit("mm")},
        {"strPUnits", Unit("kg/m^3")},
        {"strPCoreUnits", Unit("kg/m^3")},
        {"strIDCoreUnits", Unit("mm")},
        {"sngEff", 90.0},
        {"strTqFrictUnits", Unit("N-m")},
        {"intCount", 1},
    };
    return columns;
}

// Reducer1
const Columns &Reducer1()
{
    static const Columns columns{
        {"ReducerDefine", "Gearbox"},
        {"sngGr", 2.0},
        {"sngEffGr", 95.0},
        {"sngJ", 0.0001},
        {"strJUnits", Unit("kg-m^2")},
        {"strDipUnits", Unit("mm")},
        {"strTipUnits", Unit("mm")},
        {"strPipUnits", Unit("kg/m^3")},
        {"InputPulleyBy", "Enter inertia directly"},
        {"strJIPUnits", Unit("kg-m^2")},
        {"strDopUnits", Unit("mm")},
        {"strTopUnits", Unit("mm")},
        {"strPopUnits", Unit("kg/m^3")},
        {"OutputPulleyBy", "Enter inertia directly"},
        {"strJOPUnits", Unit("kg-m^2")},
        {"strWbUnits", Unit("kg(m)")},
    };
    return columns;
}

// Reducer2
const Columns &Reducer2()
{
    static const Columns columns{
        {"ReducerDefine", "Gearbox"},
        {"sngGr", 1.0},
        {"sngEffGr", 100.0},
        {"strJUnits", Unit("kg-m^2")},
        {"strDipUnits", Unit("mm")},
        {"strTipUnits", Unit("mm")},
        {"strPipUnits", Unit("kg/m^3")},
        {"InputPulleyBy", "Enter inertia directly"},
        {"strJIPUnits", Unit("kg-m^2")},
        {"strDopUnits", Unit("mm")},
        {"strTopUnits", Unit("mm")},
        {"strPopUnits", Unit("kg/m^3")},
        {"OutputPulleyBy", "Enter inertia directly"},
        {"strJOPUnits", Unit("kg-m^2")},
        {"strWbUnits", Unit("kg(m)")},
    };
    return columns;
}

// Profiles
const Columns &Profile()
{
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
        {"ALTimeUnits", Unit("sec")},
        {"TDwell", 0.4},
        {"TDwellUnits", Unit("sec")},
        {"Displacement", true},
        {"MoveTime", true},
        {"NmmTri", 2999.9998},
        {"ValidProfile", true},
        {"sngDutyCycle", 50.0},
    };
    return columns;
}

// ProfilePoints, in order
const std::vector<Columns> &ProfilePoints()
{
    static const std::vector<Columns> points{
        {
            {"sngSpeedUnits", Unit("mm/s")},
            {"sngTimeUnits", Unit("sec")},
            {"sngDispLUnits", Unit("mm")},
            {"sngALUnits", Unit("m/s^2")},
            {"logEndSpeed", true},
            {"logTime", true},
            {"strTqRequiredUnits", Unit("N-m")},
            {"strLoadTorqueValueUnits", Unit("N")},
        },
        {
            {"sngSpeed", 249.99998},
            {"sngTime", 0.2},
            {"sngSpeedUnits", Unit("mm/s")},
            {"sngTimeUnits", Unit("sec")},
            {"sngDispL", 25.0},
            {"sngDispLUnits", Unit("mm")},
            {"sngAl", 1.2499999},
            {"sngALUnits", Unit("m/s^2")},
            {"logEndSpeed", true},
            {"logTime", true},
            {"sngTqRequired", 0.33800253},
            {"strTqRequiredUnits", Unit("N-m")},
            {"strLoadTorqueValueUnits", Unit("N")},
        },
        {
            {"sngSpeed", 249.99998},
            {"sngTime", 0.4},
            {"sngSpeedUnits", Unit("mm/s")},
            {"sngTimeUnits", Unit("sec")},
            {"sngDispL", 50.0},
            {"sngDispLUnits", Unit("mm")},
            {"sngALUnits", Unit("m/s^2")},
            {"logEndSpeed", true},
            {"logTime", true},
            {"LoadTorqueRequired", true},
            {"sngTqRequired", 0.002738205},
            {"strTqRequiredUnits", Unit("N-m")},
            {"strLoadTorqueValueUnits", Unit("N")},
        },
        {
            {"sngTime", 0.6},
            {"sngSpeedUnits", Unit("mm/s")},
            {"sngTimeUnits", Unit("sec")},
            {"sngDispL", 25.0},
            {"sngDispLUnits", Unit("mm")},
            {"sngAl", -1.2499999},
            {"sngALUnits", Unit("m/s^2")},
            {"logEndSpeed", true},
            {"logTime", true},
            {"sngTqRequired", -0.3007203},
            {"strTqRequiredUnits", Unit("N-m")},
            {"strLoadTorqueValueUnits", Unit("N")},
        },
        {
            {"sngTime", 1.0},
            {"sngSpeedUnits", Unit("mm/s")},
            {"sngTimeUnits", Unit("sec")},
            {"sngDispLUnits", Unit("mm")},
            {"sngALUnits", Unit("m/s^2")},
            {"logEndSpeed", true},
            {"logTime", true},
            {"strTqRequiredUnits", Unit("N-m")},
            {"strLoadTorqueValueUnits", Unit("N")},
        },
    };
    return points;
}
// clang-format on

} // namespace

std::int32_t FirstSizingAxisAdd(dao::Database &mech, std::int32_t selectedSystem)
{
    const std::int32_t project = RowAdd(mech, QStringLiteral("Projects"),
                                        {{{QStringLiteral("PROJECTNAME"), QStringLiteral("Packaging line")}}});
    const std::int32_t mechanism = RowAdd(mech, QStringLiteral("LeadScrews"),
                                          {LeadScrew(),
                                           {{QStringLiteral("ProjectID"), project},
                                            {QStringLiteral("MechName"), QStringLiteral("Infeed axis")},
                                            {QStringLiteral("SelectedSystem"), selectedSystem}}});
    const QVariantMap ofMechanism{{QStringLiteral("lngMechID"), mechanism}};
    mech.Execute(QStringLiteral("UPDATE LeadScrews SET LoadCouplingID = ?, Coupling1ID = ?, Coupling2ID = ?, "
                                "Reducer1ID = ?, Reducer2ID = ? WHERE MechID = ?"),
                 {RowAdd(mech, QStringLiteral("Cylinders"), {LoadCoupling(), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Coupling1"), {Coupling1(), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Coupling2"), {Coupling2(), ofMechanism}),
                  RowAdd(mech, QStringLiteral("Reducer1"), {Reducer1()}),
                  RowAdd(mech, QStringLiteral("Reducer2"), {Reducer2()}), mechanism});
    RowAdd(mech, QStringLiteral("Profiles"), {Profile(), {{QStringLiteral("MechID"), mechanism}}});
    for (const QVariantMap &point : ProfilePoints())
        RowAdd(mech, QStringLiteral("ProfilePoints"), {point, {{QStringLiteral("ProfileID"), mechanism}}});
    return mechanism;
}

} // namespace bench
