/*
 * Builds and fills the read-only result windows of the three linear mechanisms. One fixed table
 * per mechanism holds the text numbers, field names and digits, and a single window class turns
 * the chosen table into a header, three group boxes and two buttons. The constructor creates the
 * labels with tags naming their fields, and Load then fills them from the current mechanism row,
 * so a label has to exist with its tag before Load runs. Adding a result to a mechanism mostly
 * means adding a row to its table.
 */
#include "mechanisms/windows/summaries/OutputsWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/ResStringMatches.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/RecordPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

const QString kField = QStringLiteral("Field");

// The values are matched to OutputsDesign by position: after the name come the window caption,
// application, mechanism, torque, inertia and speeds titles, the note above the second torque, the
// two notes below, then Inputs and Exit. Swapping two numbers still compiles and only shows up as
// a wrong text on the screen.
OutputsDesign LeadScrew()
{
    return {"frmLsOutputs",
            1838,
            1844,
            1843,
            1856,
            1847,
            1855,
            1842,
            1845,
            1841,
            1839,
            1840,
            {{1857, "sngTqt", "sngTqTUnits", 4},
             {1858, "sngTqAdd", "sngTqAddUnits", 4},
             {1859, "sngTqGravWith", "sngTqGravWithUnits", 4},
             {1860, "sngTqCbWith", "sngTqCbWithUnits", 4},
             {1861, "sngTqFrict", "sngTqFrictUnits", 4},
             {1862, "sngTqOWith", "sngTqOWithUnits", 4}},
            {{1848, "sngJsl", "sngJslUnits", 4},
             {1849, "sngJsc", "sngJscUnits", 4},
             {1850, "sngJLc", "strJLcUnits", 4},
             {1851, "sngJgr1", "sngJGr1Units", 4},
             {1852, "sngJc1", "sngJc1Units", 4},
             {1853, "sngJgr2", "sngJGr2Units", 4},
             {1854, "sngJc2", "sngJc2Units", 4},
             {1846, "sngJtr", "sngJtrUnits", 4}},
            {{1863, "sngNmt", "sngNmtUnits", 3}, {1864, "sngNmm", "sngNmmUnits", 3}},
            "frmLeadScrewSummary"};
}

OutputsDesign RackPinion()
{
    OutputsDesign design{"frmRackOutput",
                         1625,
                         1631,
                         1630,
                         1643,
                         1634,
                         1642,
                         1629,
                         1632,
                         1628,
                         1626,
                         1627,
                         {{1644, "sngTqt", "sngTqTUnits", 4},
                          {1645, "sngTqAdd", "sngTqAddUnits", 4},
                          {1646, "sngTqGravWith", "sngTqGravWithUnits", 4},
                          {1647, "sngTqCbWith", "sngTqCbWithUnits", 4},
                          {1648, "sngTqFrict", "sngTqFrictUnits", 4},
                          {1649, "sngTqOWith", "sngTqOWithUnits", 4}},
                         {{1635, "sngJsl", "sngJslUnits", 4},
                          {1636, "sngJPinion", "sngJPinionUnits", 4},
                          {1637, "sngJLc", "strJLcUnits", 4},
                          {1638, "sngJgr1", "sngJGr1Units", 4},
                          {1639, "sngJc1", "sngJc1Units", 4},
                          {1640, "sngJgr2", "sngJGr2Units", 4},
                          {1641, "sngJc2", "sngJc2Units", 4},
                          {1633, "sngJtr", "sngJtrUnits", 4}},
                         {{1650, "sngNmt", "sngNmtUnits", 3}, {1651, "sngNmm", "sngNmmUnits", 3}},
                         "frmRackSummary"};
    // Makes Load choose the caption of the 1635 row. Load looks that number up literally, so the
    // row and the search must be changed together.
    design.rackTravels = true;
    return design;
}

OutputsDesign Conveyor()
{
    OutputsDesign design{"frmConveyorOutputs",
                         1671,
                         1679,
                         1678,
                         1691,
                         1682,
                         1690,
                         1677,
                         1680,
                         1676,
                         1672,
                         1673,
                         {{1692, "sngTqt", "sngTqTUnits", 4},
                          {1693, "sngTqAdd", "sngTqAddUnits", 4},
                          {1694, "sngTqGravWith", "sngTqGravWithUnits", 4},
                          {1695, "sngTqFrict", "sngTqFrictUnits", 4},
                          {1696, "sngTqOWith", "sngTqOWithUnits", 4}},
                         {{1683, "sngJsl", "sngJslUnits", 4},
                          {1684, "sngJsc", "sngJscUnits", 4},
                          {1675, "sngJConveyorRoll", "strJConveyorRollUnits", 4},
                          {1685, "sngJLc", "strJLcUnits", 4},
                          {1686, "sngJgr1", "sngJGr1Units", 4},
                          {1687, "sngJc1", "sngJc1Units", 4},
                          {1688, "sngJgr2", "sngJGr2Units", 4},
                          {1689, "sngJc2", "sngJc2Units", 4},
                          {1681, "sngJtr", "sngJtrUnits", 4}},
                         {{1697, "sngNmt", "sngNmtUnits", 3}, {1698, "sngNmm", "sngNmmUnits", 3}},
                         "frmConveyorSummary"};
    // This must equal the caption number of one of the rows, here sngJConveyorRoll; Block compares
    // the two to find the line that also gets the number of rolls.
    design.rollersRc = 1675;
    design.timesRc = 1674;
    return design;
}

// Puts the number before an optional name, so the notes, which nobody looks up by name, need just
// two arguments.
QLabel *Caption(QWidget *parent, int rc, const QString &name = QString())
{
    return mechanisms::Caption(parent, name, rc);
}

} // namespace

const OutputsDesign &LeadScrewOutputs()
{
    // Built on the first call and kept until the program ends. OutputsWindow stores a reference to
    // the design, not a copy, so it needs that lifetime.
    static const OutputsDesign design = LeadScrew();
    return design;
}

const OutputsDesign &RackPinionOutputs()
{
    static const OutputsDesign design = RackPinion();
    return design;
}

const OutputsDesign &ConveyorOutputs()
{
    static const OutputsDesign design = Conveyor();
    return design;
}

// The returned layout has no parent yet; the caller must add it to the window's own layout. The
// stretch goes in first and so pushes both buttons to the right.
QHBoxLayout *OutputsButtons(QDialog *window, int inputsRc, int exitRc, const std::function<void()> &inputs,
                            const std::function<void()> &exit)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *inputsButton = windows::NamedControl<QPushButton>(window, QStringLiteral("cmdInputs"));
    SetTag(inputsButton, QStringLiteral("RC=%1;").arg(inputsRc));
    // Push buttons in a QDialog are auto-default, so with the focus on Inputs the Return key would
    // press it instead of Exit.
    inputsButton->setAutoDefault(false);
    auto *exitButton = windows::NamedControl<QPushButton>(window, QStringLiteral("cmdExit"));
    SetTag(exitButton, QStringLiteral("RC=%1;").arg(exitRc));
    windows::DefaultButtonSet(exitButton);
    buttons->addWidget(inputsButton);
    buttons->addWidget(exitButton);
    // With the window as context object the connections end when it is destroyed, so callbacks
    // that capture the window are not called after that.
    QObject::connect(inputsButton, &QPushButton::clicked, window, inputs);
    QObject::connect(exitButton, &QPushButton::clicked, window, exit);
    return buttons;
}

void InputSummaryShow(QWidget *outputs, const QString &summaryWindow)
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdInputs_Click"), outputs), [&] {
        // The window is opened by its name; when none comes back, the click does nothing.
        QWidget *summary = ui::OpenWindow(summaryWindow, outputs);
        if (!summary)
            return;
        ui::ShowModal(summary);
        // The summary belongs to this function once the modal call returns, so the next press of
        // Inputs opens a new one that reads the row again.
        delete summary;
    });
}

OutputsWindow::OutputsWindow(const OutputsDesign &design, QWidget *parent) : QDialog(parent), design_(design)
{
    setObjectName(QLatin1String(design.name));
    SetTag(this, QStringLiteral("RC=%1;").arg(design.captionRc));
    auto *outer = new QVBoxLayout(this);
    // The window keeps to the size its layout asks for: the user cannot resize it, and it adapts
    // when Load puts longer texts into the labels.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    QGridLayout *header = mechanisms::NameHeader(this, design.applicationRc, design.mechanismRc,
                                                 QStringLiteral("lblMechanismName"));
    binding::SetControlIndex(findChild<QLabel *>(QStringLiteral("lblMechanismName")), 0);
    outer->addLayout(header);

    auto *blocks = new QGridLayout;
    // The row counts give each block its first index, so the value labels are numbered through
    // without gaps. Lead screw: torques 0 to 5, inertias 6 to 13, speeds 14 and 15. Conveyor, with
    // five torques and nine inertias: 0 to 4, 5 to 13, 14 and 15.
    const int torques = static_cast<int>(design.torques.size());
    const int inertias = static_cast<int>(design.inertias.size());
    blocks->addWidget(Block(design.torqueRc, design.torques, 0, 1, design.otherRc, design.totalNoteRc), 0, 0);
    // The inertias fill the right column over two grid rows, beside the torques and the speeds
    // below them. A note row of -1 matches no row, so the block gets no note in between.
    blocks->addWidget(Block(design.inertiaRc, design.inertias, torques, -1, 0, design.reflectedNoteRc), 0, 1, 2, 1);
    blocks->addWidget(Block(design.speedsRc, design.speeds, torques + inertias, -1, 0, 0), 1, 0);
    outer->addLayout(blocks);

    outer->addLayout(OutputsButtons(
        this, design.inputsRc, design.exitRc, [this] { cmdInputs_Click(); }, [this] { cmdexit_Click(); }));

    // Runs last because it finds the labels through the tags set above.
    Load();
}

OutputsWindow::~OutputsWindow() = default;

// Lays out one titled group with a grid line per row. The grid line and the control index are
// counted separately, because a note takes up a line but no index.
QWidget *OutputsWindow::Block(int titleRc, const std::vector<OutputRow> &rows, int firstIndex, int noteAboveRow,
                              int noteAboveRc, int noteBelowRc)
{
    auto *box = new QGroupBox(this);
    SetTag(box, QStringLiteral("RC=%1;").arg(titleRc));
    auto *grid = new QGridLayout(box);
    int line = 0;
    int index = firstIndex;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OutputRow &row = rows[i];
        if (static_cast<int>(i) == noteAboveRow)
            grid->addWidget(Caption(box, noteAboveRc), line++, 1, 1, 2);
        QLabel *value = mechanisms::ValueLabel(box, QStringLiteral("lblOutput"), kField, QLatin1String(row.field),
                                               QStringLiteral("Digits=%1;").arg(row.digits));
        // The value labels all share the name lblOutput; the index is what tells them apart.
        binding::SetControlIndex(value, index++);
        // Only the unit field is given, so UnitsLabel binds a label to it in display form.
        mechanisms::AddRow(grid, line, row.captionRc, value, {QLatin1String(row.unitField)});
        // A timesRc of 0 switches this off for the other mechanisms. Columns 3 and 4 follow the
        // units in column 2, so the line reads inertia, units, "X", number of rolls.
        if (design_.timesRc && row.captionRc == design_.rollersRc) {
            grid->addWidget(Caption(box, design_.timesRc), line, 3);
            auto *count = windows::NamedControl<QLabel>(box, QStringLiteral("lblRollCount"));
            SetTag(count, QStringLiteral("Field=intConveyorRollCount;"));
            grid->addWidget(count, line, 4);
        }
        ++line;
    }
    if (noteBelowRc)
        grid->addWidget(Caption(box, noteBelowRc), line, 0, 1, 3);
    return box;
}

// All three mechanisms read the current row of the same recordset, tblLeadScrews; the caller must
// have it on the right row beforehand. The captions are loaded before the rack's caption is
// chosen, so that the general pass cannot overwrite the choice.
void OutputsWindow::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        texts::FormCaptionsLoad(this);
        database::SharedDatabases &d = Databases();
        binding::RecordToForm(*d.tblLeadScrews, this);
        ProjectNameShow(this);
        if (design_.rackTravels) {
            // The slide's inertia holds the rack's when the rack travels with it.
            const bool travels = texts::RackTravelsCheck(d.tblLeadScrews->Get(QStringLiteral("RackBy")));
            // Caption labels have no name, so the row is found by its tag, which has to match as a
            // whole string. The tag keeps 1635 even when text 3025 is shown.
            for (QLabel *caption : findChildren<QLabel *>()) {
                if (TagOf(caption) == QLatin1String("RC=1635;"))
                    caption->setText(texts::LoadLanguageString(travels ? 1635 : 3025));
            }
        }
        // Centering waits until the texts are in, since they can change the window's size.
        windows::FormCenter(this);
    });
}

void OutputsWindow::cmdInputs_Click() { InputSummaryShow(this, QLatin1String(design_.summaryWindow)); }

// Exit and the input summary both close the window this way, so the result is Accepted in either
// case and does not tell them apart.
void OutputsWindow::cmdexit_Click()
{
    hide();
    done(QDialog::Accepted);
}

} // namespace mechanisms
