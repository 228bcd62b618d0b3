/*
 * Describes the nip rolls window as data for the shared mechanism frame and supplies the hook that
 * stores the roll counts. NipRolls fills the specification: four roll groups that share one editor
 * window, the web, the Next order, the buttons and the load function. RollCountsWrite later finds
 * the roll editors again by member name, so the names in kRollGroups, partWindows, nextChain and
 * buttons have to agree.
 */
#include "mechanisms/windows/shaftkinds/NipRollsKind.h"

#include "platform/dao/Recordset.h"
#include "mechanisms/parts/PartInertiaInputs.h"
#include "mechanisms/shaftloads/NipRollsLoad.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"

#include <QLineEdit>

#include <optional>

namespace mechanisms {

namespace {

// The roll groups: their member, count field, and the field of their part row's id.
struct RollGroup {
    // Must equal a member name in partWindows, because the editor is looked up by it.
    const char *member;
    // The field of the mechanism's row that receives the count.
    const char *countField;
};

constexpr RollGroup kRollGroups[] = {
    {"frmDriveRolls", "intDriveRollCount"},
    {"frmDrivenRolls", "intDrivenRollCount"},
    {"frmType1Rolls", "intType1RollCount"},
    {"frmType2Rolls", "intType2RollCount"},
};

// The number of rolls of a group as its count box holds it (0 to 1000).
void RollCountsWrite(dao::Recordset &row, MechanismWindow &window)
{
    // Each group is handled on its own: a group whose text gives no valid count is skipped and its
    // field in the row is left as it was, while the others are still written.
    for (const RollGroup &group : kRollGroups) {
        QWidget *editor = window.PartWindow(QLatin1String(group.member));
        // A missing editor or count box is passed on as an empty text, so RollCount alone decides
        // what that means.
        auto *box = editor ? editor->findChild<QLineEdit *>(QStringLiteral("txtCount")) : nullptr;
        if (const std::optional<int> rolls = mechanisms::part_inertia::RollCount(box ? box->text() : QString()))
            row.Set(QLatin1String(group.countField), *rolls);
    }
}

MechanismWindowSpec NipRolls()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmNipRolls");
    kind.captionRc = 1509;
    kind.mechTypeText = 3045;
    kind.picture = 130;
    kind.pictureWithReducers = 132;
    kind.addReducersRc = 1510;
    kind.saveRc = 1511;
    kind.headerRc = {1512, 1513, 1514};
    // The four groups open the same "frmCoreRoll" window and differ in member name, part name and
    // id field; the web has a window of its own and no part row.
    kind.partWindows = {
        {QStringLiteral("frmDriveRolls"), QStringLiteral("frmCoreRoll"), QStringLiteral("Drive Rolls"),
         QStringLiteral("DriveRollsID")},
        {QStringLiteral("frmDrivenRolls"), QStringLiteral("frmCoreRoll"), QStringLiteral("Driven Rolls"),
         QStringLiteral("DrivenRollsID")},
        {QStringLiteral("frmType1Rolls"), QStringLiteral("frmCoreRoll"), QStringLiteral("Type 1 Rolls"),
         QStringLiteral("Type1RollsID")},
        {QStringLiteral("frmType2Rolls"), QStringLiteral("frmCoreRoll"), QStringLiteral("Type 2 Rolls"),
         QStringLiteral("Type2RollsID")},
        {QStringLiteral("frmWeb"), QStringLiteral("frmWeb"), {}, {}},
    };
    // A closed ring: type 1 rolls, driven rolls, web, type 2 rolls, drive rolls, load coupling and
    // back to the type 1 rolls. Next can therefore start at any part and still reach all six. A
    // new part has to be linked in at both sides, or it breaks the ring.
    kind.nextChain = {
        {QStringLiteral("frmType1Rolls"), QStringLiteral("frmDrivenRolls")},
        {QStringLiteral("frmDrivenRolls"), QStringLiteral("frmWeb")},
        {QStringLiteral("frmWeb"), QStringLiteral("frmType2Rolls")},
        {QStringLiteral("frmType2Rolls"), QStringLiteral("frmDriveRolls")},
        {QStringLiteral("frmDriveRolls"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmType1Rolls")},
    };
    // Comes after the assignments to partWindows and nextChain, since those replace the whole list
    // and would drop anything added to it earlier. The buttons below also refer to frmLoadCoupling
    // and frmLeadScrewReducers, which are not among the part windows listed above.
    DriveTrainAdd(kind);
    // In the order the letters are stored; only the drive rolls must have been confirmed.
    kind.buttons = {
        Button("cmdType1Rolls", "Type1RollsState", "strType1RollsState", "frmType1Rolls", 2, 2718, {440, 68}),
        Button("cmdDrivenRolls", "DrivenRollsState", "strDrivenRollsState", "frmDrivenRolls", 3, 2719, {440, 152}),
        Button("cmdDriveRolls", "DriveRollsState", "strDriveRollsState", "frmDriveRolls", 6, 2722, {440, 192}, true),
        Button("cmdType2Rolls", "Type2RollsState", "strType2RollsState", "frmType2Rolls", 5, 2721, {440, 261}),
        Button("cmdWeb", "WebState", "strWebState", "frmWeb", 4, 2720, {221, 110}, false, true),
        Button("cmdScrewCoupling", "CouplingState", "strCouplingState", "frmLoadCoupling", 1, 2713, {158, 244}),
        Button("cmdReducersCouplings", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 2712, {96, 270}),
    };
    kind.resultsWindow = QStringLiteral("frmNipRollsOutput");
    kind.loadModel = &mechanisms::nip_rolls_load::Results;
    // The counts are read from the editors' text boxes, so this hook needs the window as well as
    // the row.
    kind.lateFields = &RollCountsWrite;
    return kind;
}

} // namespace

const MechanismWindowSpec &NipRollsKind()
{
    // One copy, built on the first call and kept for the rest of the run, so the reference stays
    // valid.
    static const MechanismWindowSpec kind = NipRolls();
    return kind;
}

} // namespace mechanisms
