/*
 * Describes the linear motor window as data and builds its slide page and input summary. Linear()
 * fills the specification once, and LinearKind() hands the same object to its callers. The pages
 * share the mechanism row: the slide page binds its boxes to row fields by tags, and the summary
 * names the same fields to show them again. The window names in the specification tie these parts
 * together, so a renamed page has to change in the specification and where it is registered too.
 */
#include "mechanisms/windows/motorkinds/LinearKind.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/subforms/FrictionRow.h"
#include "mechanisms/windows/subforms/LeadScrewSubForms.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

MechanismWindowSpec Linear()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmLinear");
    kind.captionRc = 1652;
    kind.mechTypeText = 3048;
    kind.picture = 135;
    // Goes with NewLinearSummary, which hides the cmdReducers button for the same reason.
    kind.storesNoReducers = true;
    kind.saveRc = 1653;
    kind.headerRc = {1654, 1655, 1656};
    kind.partWindows = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewForces"), {}, {}},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewPart"), {}, {}},
        {QStringLiteral("frmLinearSlide"), QStringLiteral("frmLinearSlide"), {}, {}},
    };
    // Each entry leads from a page to the one its Next opens, and the three form a ring: forces,
    // part, slide, then forces again. A page added to partWindows needs a link in and a link out,
    // or the ring passes it by.
    kind.nextChain = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewPart")},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLinearSlide")},
        {QStringLiteral("frmLinearSlide"), QStringLiteral("frmLeadScrewForces")},
    };
    kind.buttons = {
        Button("cmdSlide", "SlideState", "strSlideState", "frmLinearSlide", 0, 2717, {340, 226}),
        Button("cmdPart", "PartState", "strPartState", "frmLeadScrewPart", 2, 2716, {253, 128}),
        Button("cmdForce", "ForcesState", "strForcesState", "frmLeadScrewForces", 1, 2715, {430, 181}),
    };
    kind.pressedLook = false;
    kind.resultsWindow = QStringLiteral("frmLinearSummary");
    kind.linearMode = true;
    kind.detailsWindow = QStringLiteral("frmLinearSearchDetails");
    // Nothing is computed: storing no result marks the results as calculated.
    kind.loadModel = [](mechanisms::results::Writer &) {};
    return kind;
}

} // namespace

// The static is built at the first call and lives until the program ends, so callers may keep the
// reference.
const MechanismWindowSpec &LinearKind()
{
    static const MechanismWindowSpec kind = Linear();
    return kind;
}


namespace {

using Rule = SimplePartWindow::LeaveRule;

// "Counterbalance by weight", bound to logWeightCounter.
void CounterweightAdd(SimplePartWindow *window)
{
    // Made without a parent; AddWide hands it to the window. The field in its tag is the one
    // NewLinearSummary reads to decide whether its counterweight line shows.
    auto *check = new QCheckBox;
    check->setObjectName(QStringLiteral("chkCounterBalance"));
    SetTag(check, QStringLiteral("Field=logWeightCounter;RC=1739;"));
    window->AddWide(check);
}

// The field names repeat those the pages bind, such as sngTravel with strTravelUnits, so both
// places must change together. Where a unit can vary, U names the row field that holds it; sngEdg
// and sngPcb have no such field and give a string number instead. In the last group the two names
// differ: cmdForce is the button's name in Linear().
mechanisms::SummaryDesign SummaryMake()
{
    using U = mechanisms::Units;
    static constexpr char kF[] = "Field";
    static constexpr char f[] = "Format=0.0###;";
    mechanisms::SummaryDesign design{"frmLinearSummary", 2043, 2052, 2051, 1700, 2044, {}, {}};
    design.groups = {
        {2046,
         "cmdSlide",
         "cmdSlide",
         {{2062, kF, "sngTravel", f, U{"strTravelUnits"}},
          {2056, kF, "sngWs", f, U{"strWsUnits"}},
          {2061, kF, "intCoilsCount", "Format=0;", U{}},
          {2055, kF, "sngEdg", "", U{{}, 2060}},
          {2054, kF, "sngPcb", "", U{{}, 2059}},
          {2053, kF, "sngCof", f, U{}}}},
        {2047, "cmdPart", "cmdPart", {{2057, kF, "sngWp", f, U{"strWpUnits"}}}},
        {2048,
         "cmdForces",
         "cmdForce",
         {{2058, kF, "sngFt", f, U{"strFtUnits"}}, {2045, kF, "sngFAdd", f, U{"strFAddUnits"}}}},
    };
    return design;
}

} // namespace

// The first argument of ArrayValue is the box's index within txtValue, not its place on the page:
// travel is added first but has index 1. Boxes with a name of their own, such as txtCoilsCount,
// take -1.
QWidget *NewLinearSlideWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLinearSlide"), 1737, QStringLiteral("SlideState"), parent);
    window->AddValue(mechanisms::ArrayValue(1, 1742, "sngTravel", "0.0", "Linear Displacement", "strTravelUnits"));
    window->AddValue(mechanisms::ArrayValue(0, 1747, "sngWs", "0.0", "Mass", "strWsUnits"));
    // At least one motor and at most 10 (the rule of intCoilsCount): the number box guard refuses any other count.
    window->AddValue({QStringLiteral("txtCoilsCount"),
                      -1,
                      1743,
                      QStringLiteral("Field=intCoilsCount;Default=1;"),
                      {},
                      0,
                      keyfilters::KeyFilterKind::Integer,
                      Rule::None});
    mechanisms::ElevationRowAdd(window, 1748, 1749);
    window->AddValue({QStringLiteral("txtPcb"),
                      -1,
                      1746,
                      QStringLiteral("Field=sngPcb;Default=0.0;"),
                      {},
                      1745,
                      keyfilters::KeyFilterKind::Decimal,
                      Rule::Format});
    CounterweightAdd(window);
    mechanisms::AddFrictionRow(window, 1744, 1738, QStringLiteral("#####0.0#####"));
    mechanisms::ElevationNoteAdd(window);
    window->Finish(1740, 1741);
    mechanisms::FrictionDefaultShow(window);
    // Index 0 is the mass, so the cursor starts there although travel was added before it.
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

QWidget *NewLinearSummary(QWidget *parent)
{
    // Static, so the design is built once and outlives the summary windows made from it.
    static const mechanisms::SummaryDesign design = SummaryMake();
    auto *summary = new mechanisms::InputSummaryWindow(design, parent);
    // A linear axis has no reducers; a weight as counterbalance is told in a line of its own.
    summary->findChild<QPushButton *>(QStringLiteral("cmdReducers"))->hide();
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), summary), [summary] {
        auto *note = windows::NamedControl<QLabel>(summary, QStringLiteral("lblWeightCounter"));
        note->setText(texts::LoadLanguageString(2049));
        SetTag(note, QStringLiteral("RC=2049;"));
        // Read once, while the summary is being built; a later change of the field does not reach
        // a summary that is already open. The label already has its parent here, since a
        // parentless widget made visible would appear as a window of its own.
        note->setVisible(mechanisms::Mechanisms().Get(QStringLiteral("logWeightCounter")).toBool());
        auto *outer = static_cast<QVBoxLayout *>(summary->layout());
        // Inserts before the last item of the layout, which stays at the bottom: with 4 items the
        // note gets index 3 and the old last item moves to 4. The cast relies on the summary's
        // outer layout being a QVBoxLayout.
        outer->insertWidget(outer->count() - 1, note);
    });
    return summary;
}


} // namespace mechanisms
