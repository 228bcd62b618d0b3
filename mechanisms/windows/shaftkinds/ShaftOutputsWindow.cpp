/*
 * Turns a design table into a read-only results dialog. The constructor lays out the header, two
 * columns of group boxes and the buttons, and writes tags on the labels instead of texts. Load
 * then fills captions and values by those tags, so the controls must exist before it runs. Nip
 * rolls and direct entry share this code and differ only in their design. The window keeps a
 * reference to the design, which must outlive it.
 */
#include "mechanisms/windows/shaftkinds/ShaftOutputsWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/OutputsWindow.h"
#include "mechanisms/windows/summaries/RecordPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

// The tag key given to the value labels and their unit labels alike, so that both are filled from
// the same record.
const QString kOutputField = QStringLiteral("Field");

// The first four lines name a count field and so show a number of rolls; the other lines leave it
// null. Across the groups the outputs are numbered 0 to 9, 10, 11 to 16 and 17, so inserting a
// line shifts the numbers of those after it.
ShaftOutputsDesign NipRollsOutputsMake()
{
    return {"frmNipRollsOutput",
            1806,
            1819,
            1818,
            1817,
            {{1821,
              {{1822, "sngJDriveRoll", "sngJDriveRollUnits", "intDriveRollCount"},
               {1823, "sngJDrivenRoll", "sngJDrivenRollUnits", "intDrivenRollCount"},
               {1815, "sngJType1Roll", "sngJType1RollUnits", "intType1RollCount"},
               {1814, "sngJType2Roll", "sngJType2RollUnits", "intType2RollCount"},
               {1824, "sngJLc", "strJLcUnits"},
               {1825, "sngJgr1", "sngJGr1Units"},
               {1826, "sngJc1", "sngJc1Units"},
               {1827, "sngJgr2", "sngJGr2Units"},
               {1828, "sngJc2", "sngJc2Units"},
               {1809, "sngJWeb", "strJWebUnits"}},
              4},
             {1820, {{1816, "sngJtr", "sngJtrUnits"}}, 4},
             {1830,
              {{1831, "sngTqWeb", "sngTqWebUnits"},
               {1832, "sngTqDriveRollTot", "strTqDriveRollTotUnits"},
               {1833, "sngTqDrivenRollTot", "strTqDrivenRollTotUnits"},
               {1834, "sngTqType1RollTot", "strTqType1RollTotUnits"},
               {1835, "sngTqType2RollTot", "strTqType2RollTotUnits"},
               {1836, "sngTqRollsTotRef", "strTqRollsTotRefUnits"}},
              4,
              1},
             {1829, {{1837, "sngNmm", "sngNmmUnits"}}, 3, 1}},
            1807,
            1808,
            "frmNipRollsSummary"};
}

// The heading number is 0, so the left column starts directly with its first group. The third
// group is the only one on the right and the only one with a note.
ShaftOutputsDesign DirectOutputsMake()
{
    return {"frmDirectOutputs",
            2024,
            2029,
            2028,
            0,
            {{2037, {{2038, "sngTqAdd", "sngTqAddUnits"}, {2039, "sngTqT", "sngTqTUnits"}}, 4},
             {2036, {{2040, "sngNmT", "sngNmtUnits"}, {2041, "sngNmm", "sngNmmUnits"}}, 3},
             {2031,
              {{2042, "sngJTrRot", "sngJTrRotUnits"},
               {2032, "sngJGr1", "sngJgr1Units"},
               {2033, "sngJC1", "sngJc1Units"},
               {2034, "sngJGr2", "sngJgr2Units"},
               {2035, "sngJC2", "sngJc2Units"},
               {2030, "sngJTr", "sngJTrUnits"}},
              4,
              1,
              2027}},
            2025,
            2026,
            "frmCouplingSummary"};
}

// A group of output lines; values are numbered on from `index` (lblOutput(index)).
QGroupBox *GroupBox(QWidget *window, const ShaftOutputGroup &group, int &index)
{
    // Grid columns are caption, roll count, times sign, value and unit. A line without a count
    // leaves columns 1 and 2 empty, which keeps the values of a group in line.
    auto *box = new QGroupBox(window);
    SetTag(box, QStringLiteral("RC=%1;").arg(group.titleRc));
    auto *grid = new QGridLayout(box);
    int row = 0;
    for (const ShaftOutputLine &line : group.lines) {
        grid->addWidget(mechanisms::Caption(box, QString(), line.captionRc), row, 0);
        if (line.countField) {
            auto *rolls = windows::NamedControl<QLabel>(box, QStringLiteral("lblRollCount"));
            // Indexed by row within the group, not by the running output number. The count labels
            // are therefore numbered apart only while a single group of a design has counts, as
            // with the nip rolls, where they are 0 to 3.
            binding::SetControlIndex(rolls, row);
            SetTag(rolls, QStringLiteral("Field=%1;").arg(QLatin1String(line.countField)));
            rolls->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(rolls, row, 1);
            grid->addWidget(mechanisms::Caption(box, QStringLiteral("lblTimes"), 1810), row, 2);
        }
        QLabel *value = mechanisms::ValueLabel(box, QStringLiteral("lblOutput"), kOutputField,
                                               QLatin1String(line.field),
                                               QStringLiteral("Digits=%1;").arg(group.digits));
        // The index is a reference owned by the constructor, so numbering carries on into the next
        // group: after a first group of two lines, the next one starts at lblOutput(2).
        binding::SetControlIndex(value, index++);
        grid->addWidget(value, row, 3);
        grid->addWidget(mechanisms::UnitsLabel(box, kOutputField, mechanisms::Units{QLatin1String(line.unitField)}),
                        row, 4);
        ++row;
    }
    // After the loop, row equals the number of lines, so the note lands just below the last one
    // and spans all five grid columns.
    if (group.noteRc)
        grid->addWidget(mechanisms::Caption(box, QString(), group.noteRc), row, 0, 1, 5);
    return box;
}

} // namespace

// The static matters here: the window stores a reference to the design, and a temporary would
// leave it dangling.
const ShaftOutputsDesign &NipRollsOutputs()
{
    static const ShaftOutputsDesign design = NipRollsOutputsMake();
    return design;
}

// Static for the same reason as NipRollsOutputs.
const ShaftOutputsDesign &DirectOutputs()
{
    static const ShaftOutputsDesign design = DirectOutputsMake();
    return design;
}

ShaftOutputsWindow::ShaftOutputsWindow(const ShaftOutputsDesign &design, QWidget *parent)
    : QDialog(parent), design_(design)
{
    setObjectName(QLatin1String(design.name));
    SetTag(this, QStringLiteral("RC=%1;").arg(design.captionRc));
    auto *outer = new QVBoxLayout(this);
    // Ties the dialog's size to its layout, so it grows when Load puts longer texts into the
    // labels and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    outer->addLayout(
        mechanisms::NameHeader(this, design.applicationRc, design.mechanismRc, QStringLiteral("lblMechanismName")));

    auto *columns = new QHBoxLayout;
    QVBoxLayout *column[2] = {new QVBoxLayout, new QVBoxLayout};
    // Added before the groups so that it stands above them in the left column.
    if (design.headingRc)
        column[0]->addWidget(mechanisms::Caption(this, QStringLiteral("lblHeading"), design.headingRc));
    // One counter for the whole window, counted up inside GroupBox.
    int index = 0;
    // The group's column is used as an array index without a check, so a design may hold only 0 or
    // 1 there.
    for (const ShaftOutputGroup &group : design.groups)
        column[group.column]->addWidget(GroupBox(this, group, index));
    for (QVBoxLayout *lines : column) {
        // The stretch takes up the spare height, so the groups of the shorter column stay at the
        // top.
        lines->addStretch(1);
        columns->addLayout(lines);
    }
    outer->addLayout(columns);

    outer->addLayout(mechanisms::OutputsButtons(
        this, design.inputsRc, design.exitRc, [this] { cmdInputs_Click(); }, [this] { cmdexit_Click(); }));

    // Comes last because the loading steps work on the finished set of controls and their tags.
    Load();
}

ShaftOutputsWindow::~ShaftOutputsWindow() = default;

// The steps run inside the error guard under the name Form_Load with this window. Values come from
// the row the mechanism recordset stands on at that moment; the constructor is the only caller
// here, so a later move to another row is not followed.
void ShaftOutputsWindow::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        texts::FormCaptionsLoad(this);
        mechanisms::ProjectNameShow(this);
        binding::RecordToForm(*Databases().tblLeadScrews, this);
        // Centred last, once the captions and values that decide the size are in place.
        windows::FormCenter(this);
    });
}

void ShaftOutputsWindow::cmdInputs_Click() { mechanisms::InputSummaryShow(this, QLatin1String(design_.summaryWindow)); }

// The window is hidden first, then done ends a modal loop if one is running. The result is always
// Accepted, as a read-only window has nothing to confirm or discard.
void ShaftOutputsWindow::cmdexit_Click()
{
    hide();
    done(QDialog::Accepted);
}

} // namespace mechanisms
