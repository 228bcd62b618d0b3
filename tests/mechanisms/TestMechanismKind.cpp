/*
 * Describes a whole mechanism window as data, so the frame can be tested on a kind of its own.
 * Kind returns a fresh specification holding the part windows, the order in which Next visits
 * them, the picture buttons and the load model. The parts of the specification refer to each other
 * by window name, so a name changed in partWindows must also change in nextChain, buttons and
 * chooser.
 */
#include "TestMechanismKind.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"
#include "mechanisms/model/MechanismResults.h"

namespace TestMechanism {

mechanisms::MechanismWindowSpec Kind()
{
    mechanisms::MechanismWindowSpec kind;
    kind.windowName = WindowName;
    kind.captionRc = 1731;
    kind.mechTypeText = 3046;
    kind.picture = 114;
    kind.pictureWithReducers = 116;
    kind.reducersButton = QStringLiteral("cmdReducersCouplings");
    kind.addReducersRc = 1732;
    kind.saveRc = 1733;
    kind.headerRc = {1736, 1735, 1734};
    // The first name identifies the entry and the second the window to create, so frmCoreRoll can
    // serve three entries and frmReducer two. For those, the third text gives the kind of part and
    // the fourth its id field.
    kind.partWindows = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewForces"), {}, {}},
        {QStringLiteral("frmLeadScrewScrew"), QStringLiteral("frmLeadScrewScrew"), {}, {}},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmCoreRoll"), QStringLiteral("Load Coupling"),
         QStringLiteral("LoadCouplingID")},
        {QStringLiteral("frmLeadScrewReducers"), QStringLiteral("frmLeadScrewReducers"), {}, {}},
        {QStringLiteral("frmReducer1"), QStringLiteral("frmReducer"), QStringLiteral("Reducer 1"),
         QStringLiteral("Reducer1ID")},
        {QStringLiteral("frmReducer2"), QStringLiteral("frmReducer"), QStringLiteral("Reducer 2"),
         QStringLiteral("Reducer2ID")},
        {QStringLiteral("frmCoupling1"), QStringLiteral("frmCoreRoll"), QStringLiteral("Coupling 1"),
         QStringLiteral("Coupling1ID")},
        {QStringLiteral("frmCoupling2"), QStringLiteral("frmCoreRoll"), QStringLiteral("Coupling 2"),
         QStringLiteral("Coupling2ID")},
    };
    // The first three links form a closed ring. The other three run from frmCoupling1 to
    // frmReducer2 and stop there, as it has no successor.
    kind.nextChain = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewScrew")},
        {QStringLiteral("frmLeadScrewScrew"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmLeadScrewForces")},
        {QStringLiteral("frmCoupling1"), QStringLiteral("frmReducer1")},
        {QStringLiteral("frmReducer1"), QStringLiteral("frmCoupling2")},
        {QStringLiteral("frmCoupling2"), QStringLiteral("frmReducer2")},
    };
    // The reducers and couplings behind the chooser have no button of their own;
    // cmdReducersCouplings stands for all four.
    kind.buttons = {
        {QStringLiteral("cmdForce"), QStringLiteral("ForcesState"), QStringLiteral("strForcesState"),
         QStringLiteral("frmLeadScrewForces"), 3, 2715, QPoint(430, 120)},
        {QStringLiteral("cmdScrew"), QStringLiteral("ScrewState"), QStringLiteral("strScrewState"),
         QStringLiteral("frmLeadScrewScrew"), 2, 2714, QPoint(430, 80), true},
        {QStringLiteral("cmdScrewCoupling"), QStringLiteral("CouplingState"), QStringLiteral("strCouplingState"),
         QStringLiteral("frmLoadCoupling"), 1, 2713, QPoint(100, 160)},
        {QStringLiteral("cmdReducersCouplings"), QStringLiteral("ReducersState"), QStringLiteral("strReducersState"),
         QStringLiteral("frmLeadScrewReducers"), 0, 2712, QPoint(100, 120)},
    };
    kind.chooser = QStringLiteral("frmLeadScrewReducers");
    kind.chooserModal = true;
    kind.resultsWindow = ResultsWindow;
    kind.loadModel = [](mechanisms::results::Writer &out) {
        // No seek happens here: the caller must already have placed the recordset on the mechanism
        // to calculate.
        dao::Recordset &row = *Databases().tblLeadScrews;
        const double thrust = units::ValueConvert(row.Get(QStringLiteral("sngFt")),
                                                  row.Get(QStringLiteral("strFtUnits")), QStringLiteral("N"));
        const double lead = units::ValueConvert(row.Get(QStringLiteral("sngLead")),
                                                row.Get(QStringLiteral("strLeadUnits")), QStringLiteral("m/rev"));
        const double ratio = engineering::eqnReducer1Ratio();
        // Force times lead is the work of one turn, and dividing by 2 pi gives torque. With 1000
        // N, 0.01 m/rev and a ratio of 2 that is 10 / 12.566371, about 0.796 N-m.
        out.Torque("sngTqT", "sngTqTUnits", CheckedMath::Div(thrust * lead, 6.2831855 * ratio));
        out.Plain("sngGr1", ratio);
        // Inertia seen through a reducer falls with the square of its ratio: 0.04 behind a ratio
        // of 2 counts as 0.01.
        out.Inertia("sngJTr", "sngJTrUnits",
                    CheckedMath::Div(engineering::eqnPartInertia(*Databases().tblCylinders, false), ratio * ratio));
    };
    return kind;
}

} // namespace TestMechanism
