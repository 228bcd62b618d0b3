/*
 * Describes the direct entry window as data for the shared mechanism frame and builds the inputs
 * page that stands inside it. DirectEntry fills the specification with part windows, their Next
 * order, the button, the results window and the load function; DirectEntryKind keeps the one copy.
 * The page is made separately by NewDirectEntryInputs, and the two meet only through the window
 * name "frmDirectEntryInputs", which has to be the same in both and in the registry.
 */
#include "mechanisms/windows/shaftkinds/DirectEntryKind.h"

#include "mechanisms/shaftloads/DirectEntryLoad.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QPushButton>

namespace mechanisms {

namespace {

MechanismWindowSpec DirectEntry()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmDirectDataEntry");
    kind.captionRc = 1411;
    kind.mechTypeText = 3051;
    kind.picture = 134;
    kind.saveRc = 1407;
    kind.headerRc = {1424, 1425, 1426};
    // Each entry gives the member name first and the registered window name second. Both reducers
    // open "frmReducer" and both couplings "frmCoreRoll", so the member name is what tells them
    // apart, and the chain, the button and the page below refer to parts by it.
    kind.partWindows = {
        {QStringLiteral("frmDirectEntryInputs"), QStringLiteral("frmDirectEntryInputs"), {}, {}},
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
    // Follows the drive train: coupling 1, reducer 1, coupling 2, reducer 2. Reducer 2 has no
    // successor here, so this chain does not lead back to its start.
    kind.nextChain = {
        {QStringLiteral("frmCoupling1"), QStringLiteral("frmReducer1")},
        {QStringLiteral("frmReducer1"), QStringLiteral("frmCoupling2")},
        {QStringLiteral("frmCoupling2"), QStringLiteral("frmReducer2")},
    };
    // Has to equal a member name in partWindows above.
    kind.pageMember = QStringLiteral("frmDirectEntryInputs");
    kind.captionShowsNewProject = true;
    kind.buttons = {
        Button("cmdReducers", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 1423, {150, 176}),
    };
    // The same member that the cmdReducers button opens; change both together.
    kind.chooser = QStringLiteral("frmLeadScrewReducers");
    kind.resultsWindow = QStringLiteral("frmDirectOutputs");
    kind.loadModel = &mechanisms::direct_entry_load::Results;
    return kind;
}

} // namespace

const MechanismWindowSpec &DirectEntryKind()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const MechanismWindowSpec kind = DirectEntry();
    return kind;
}


namespace {

// Makes one value row with its unit list. The name of the unit list goes in twice, once into the
// value's tag and once as the list itself, and both must match for the value to find its unit. The
// list's index is -1 because each list on this page has a name of its own.
SimplePartWindow::ValueRow InputRow(int index, int labelRc, const char *field, const char *format, const char *units,
                                    const char *unitType, const char *unitField)
{
    return {QStringLiteral("txtValue"),
            index,
            labelRc,
            mechanisms::ValueTag(field, format, QLatin1String(units)),
            {QLatin1String(units), -1, QLatin1String(unitType), QLatin1String(unitField)},
            0,
            keyfilters::KeyFilterKind::Number,
            SimplePartWindow::LeaveRule::DefaultUnlessNumber};
}

} // namespace

QWidget *NewDirectEntryInputs(QWidget *parent)
{
    // Rows appear under the note added before them, so the order of the calls groups the page. The
    // indexes do not follow that order: they run 1, 4, 0, 5, 3 and only tell the "txtValue" boxes
    // apart, so a row can be moved without renumbering it.
    auto *page = new SimplePartWindow(QStringLiteral("frmDirectEntryInputs"), 1413, QString(), parent);
    page->AddNote(QStringLiteral("lblInstructions"), 1414);
    page->AddNote(QStringLiteral("fraContinuous"), 1420);
    page->AddValue(InputRow(1, 1422, "sngFAdd", "#0.0####", "cmbOtherForceUnits", "Torque", "strFAddUnits"));
    page->AddValue(InputRow(4, 1421, "sngNfT", "#0.0####", "cmbNfTUnits", "Rotary Speed", "strNfTUnits"));
    page->AddNote(QStringLiteral("fraIntermittent"), 1417);
    // The control's name speaks of force, but the unit type is Torque, as it is for sngFAdd above.
    page->AddValue(InputRow(0, 1418, "sngFt", "0.0####", "cmbThrustForceUnits", "Torque", "strFtUnits"));
    page->AddNote(QStringLiteral("lblThrustForceSub"), 2676);
    page->AddValue(InputRow(5, 1419, "sngNMaxL", "#0.0####", "cmbNMaxLUnits", "Rotary Speed", "strNMaxLUnits"));
    page->AddNote(QStringLiteral("fraInertia"), 1415);
    page->AddValue(InputRow(3, 1416, "sngJTrRot", "#0.0#####", "cmbJTrUnits", "Inertia", "sngJTrRotUnits"));
    // The page stands inside the mechanism window: it has no Next or Exit of its own.
    page->Finish(1103, 1102);
    // The buttons are hidden rather than removed. The result of findChild is used directly, so
    // both names must exist on the page by now, which is why this follows Finish.
    for (const char *button : {"cmdNext", "cmdExit"})
        page->findChild<QPushButton *>(QLatin1String(button))->hide();
    return page;
}


} // namespace mechanisms
