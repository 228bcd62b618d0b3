/*
 * Shows the inputs of the current mechanism in a read-only window, grouped by part, for three
 * kinds of mechanism. A SummaryDesign describes each kind as data; the constructor turns it into
 * group boxes and labels, and Load then fills the labels from the mechanism row and from the rows
 * of the parts it refers to. A group's button closes the summary and asks the mechanism window,
 * found by walking up the parents, to open that part. The mechanism recordset and the part tables
 * are shared, so the summary shows whichever mechanism row is current when it is built.
 */
#include "mechanisms/windows/summaries/InputSummaryWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "mechanisms/model/MechanismRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace mechanisms {

namespace {

using D = database::SharedDatabases;
using U = mechanisms::Units;

// A row's key tells which record fills its label. The mechanism row and the part rows can hold
// fields of the same name, such as sngJ or sngW, and the key keeps them apart.
constexpr char kF[] = "Field";
constexpr char kLc[] = "LCField";

// The load coupling's group of every summary: inertia, weight, diameters, length and density.
SummaryGroup LoadCouplingGroup(int titleRc, const std::array<int, 6> &rc, const char *inertiaFormat, const char *format)
{
    // The first name is the group's own button here; the second is the button name handed to the
    // mechanism window when it is clicked. The numbers in rc are taken by position, so they must
    // follow the order of these rows.
    return {titleRc,
            "cmdLoadCoupling",
            "cmdScrewCoupling",
            {{rc[0], kLc, "sngJ", inertiaFormat, U{"strJUnits"}},
             {rc[1], kLc, "sngW", format, U{"strWUnits"}},
             {rc[2], kLc, "sngID", format, U{"strIDUnits"}},
             {rc[3], kLc, "sngOD", format, U{"strODUnits"}},
             {rc[4], kLc, "sngL", format, U{"strLUnits"}},
             {rc[5], kLc, "sngP", format, U{"strPUnits"}}}};
}

SummaryDesign LeadScrew()
{
    static constexpr char f[] = "Format=0.0###;";
    SummaryDesign design{"frmLeadScrewSummary", 2305, 2314, 2313, 2306, 2307, {}, {}};
    // Groups appear in this order, filling the first column from the top before the next one
    // starts. In a row, a unit is either named by its field in the record or, with an empty name,
    // given as a fixed text number, as with 2339 for sngEdg.
    design.groups = {
        {2312,
         "cmdForces",
         "cmdForce",
         {{2334, kF, "sngFt", f, U{"strFtUnits"}}, {2333, kF, "sngFadd", f, U{"strFaddUnits"}}}},
        {2311, "cmdPart", "cmdPart", {{2332, kF, "sngWp", f, U{"strWpUnits"}}}},
        {2310,
         "cmdSlide",
         "cmdSlide",
         {{2331, kF, "sngWs", f, U{"strWsUnits"}},
          {2330, kF, "sngEdg", "", U{{}, 2339}},
          {2329, kF, "sngPcb", "", U{{}, 2337}},
          {2328, kF, "sngFgib", f, U{"strFgibUnits"}},
          {1915, kF, "sngNFt", f, U{"strNFtUnits"}},
          {2326, kF, "sngNmaxl", f, U{"strNmaxlUnits"}},
          {2325, kF, "sngWca", f, U{"strWcaUnits"}},
          {2324, kF, "sngCof", f, U{}}}},
        {2309,
         "cmdScrew",
         "cmdScrew",
         {{2323, kF, "sngDs", f, U{"strDsUnits"}},
          {2322, kF, "sngLs", f, U{"strLsUnits"}},
          {2321, kF, "sngLead", f, U{"strLeadUnits"}},
          {2320, kF, "sngPload", f, U{"strPloadUnits"}},
          {2319, kF, "sngEffs", "", U{{}, 2338}}}},
        LoadCouplingGroup(2308, {2335, 2336, 2318, 2317, 2316, 2315}, "Digits=4;", f),
    };
    // Tells Load to read LoadCouplingID from the mechanism row, look it up in tblCylinders and
    // fill the labels keyed kLc. A key used by rows above but absent here would get no part
    // record.
    design.partRows = {{kLc, "LoadCouplingID", &D::tblCylinders}};
    design.reducersOnlyWithReducers = true;
    return design;
}

SummaryDesign RackPinion()
{
    // The same key stands in the rows and in partRows below; that match is what brings the
    // pinion's record to its labels.
    static constexpr char p[] = "PinionField";
    SummaryDesign design{"frmRackSummary", 1893, 1907, 1906, 1894, 1895, {}, {}};
    design.groups = {
        {1900,
         "cmdForces",
         "cmdForce",
         {{1922, kF, "sngFt", "", U{"strFtUnits"}}, {1921, kF, "sngFadd", "", U{"strFaddUnits"}}}},
        {1899, "cmdPart", "cmdPart", {{1920, kF, "sngWp", "", U{"strWpUnits"}}}},
        {1898,
         "cmdSlide",
         "cmdSlide",
         {{1919, kF, "sngWs", "", U{"strWsUnits"}},
          {1930, kF, "sngWRack", "", U{"sngWRackUnits"}},
          {1918, kF, "sngEdg", "", U{{}, 1924}},
          {1917, kF, "sngPcb", "", U{{}, 1925}},
          {1916, kF, "sngFgib", "", U{"strFgibUnits"}},
          {1915, kF, "sngNFt", "", U{"strNFtUnits"}},
          {1914, kF, "sngNmaxl", "", U{"strNmaxlUnits"}},
          {1913, kF, "sngWca", "", U{"strWcaUnits"}},
          {1912, kF, "sngCof", "", U{}}}},
        {1896,
         "cmdScrew",
         "cmdScrew",
         {{1926, p, "sngJ", "", U{"strJUnits"}},
          {1911, p, "sngW", "", U{"strWUnits"}},
          {1910, p, "sngID", "", U{"strIDUnits"}},
          {1909, p, "sngOD", "", U{"strODUnits"}},
          {1927, p, "sngL", "", U{"strLUnits"}},
          {1929, p, "sngP", "", U{"strPUnits"}},
          {1908, p, "sngEff", "", U{{}, 1923}}}},
        LoadCouplingGroup(1897, {1928, 1901, 1902, 1903, 1904, 1905}, "Format=0.0##E+00;", ""),
    };
    // Two parts have records of their own here, so Load does two lookups, each filling only the
    // labels of its key.
    design.partRows = {{kLc, "LoadCouplingID", &D::tblCylinders}, {p, "PinionID", &D::tblPinions}};
    return design;
}

SummaryDesign Conveyor()
{
    static constexpr char r[] = "RollerField";
    SummaryDesign design{"frmConveyorSummary", 1592, 1605, 1604, 1593, 1594, {}, {}};
    design.groups = {
        {1598,
         "cmdForces",
         "cmdForce",
         {{1618, kF, "sngFt", "", U{"strFtUnits"}}, {1617, kF, "sngFadd", "", U{"strFaddUnits"}}}},
        {1597,
         "cmdPart",
         "cmdPart",
         {{1616, kF, "sngWp", "", U{"strWpUnits"}},
          {1615, kF, "sngWs", "", U{"strWsUnits", 0, true}},
          {1612, kF, "sngFgib", "", U{"strFgibUnits"}},
          {1613, kF, "sngEffs", "", U{{}, 1620}},
          {1614, kF, "sngEdg", "", U{{}, 1619}},
          {1611, kF, "sngNFt", "", U{"strNFtUnits"}},
          {1610, kF, "sngNmaxl", "", U{"strNmaxlUnits"}}}},
        {1595,
         "cmdRollers",
         "cmdRollers",
         {{1621, r, "sngJ", "", U{"strJUnits"}},
          {1609, r, "sngW", "", U{"strWUnits"}},
          {1608, r, "sngID", "", U{"strIDUnits"}},
          {1607, r, "sngOD", "", U{"strODUnits"}},
          {1622, r, "sngL", "", U{"strLUnits"}},
          {1624, r, "sngP", "", U{"strPUnits"}},
          {1606, r, "intCount", "", U{}}}},
        LoadCouplingGroup(1596, {1623, 1599, 1600, 1601, 1602, 1603}, "Format=0.0##E+00;", ""),
    };
    // The rollers come from tblConveyorRolls under the key r, while the belt and part figures are
    // fields of the mechanism row itself.
    design.partRows = {{kLc, "LoadCouplingID", &D::tblCylinders}, {r, "ConveyorRollsID", &D::tblConveyorRolls}};
    return design;
}

} // namespace

const SummaryDesign &LeadScrewSummary()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every window made from it.
    static const SummaryDesign design = LeadScrew();
    return design;
}

const SummaryDesign &RackPinionSummary()
{
    static const SummaryDesign design = RackPinion();
    return design;
}

const SummaryDesign &ConveyorSummary()
{
    static const SummaryDesign design = Conveyor();
    return design;
}

void PartRowShow(QWidget *window, const QString &key, const char *idField, dao::Recordset *table)
{
    // The id is read from the current mechanism row, so that row has to be in place before the
    // call. A null id means no such part was chosen, and the labels stay as they are.
    const dao::Value id = mechanisms::Mechanisms().Get(QLatin1String(idField));
    if (dao::IsNull(id) || !table)
        return;
    // Seek moves the current record of a table that others share. When nothing matches, no label
    // is written.
    table->Seek(QStringLiteral("="), {id});
    if (!table->NoMatch())
        binding::RecordToForm(*table, window, key);
}

void ProjectNameShow(QWidget *window)
{
    dao::Recordset &mechanism = mechanisms::Mechanisms();
    auto *label = window->findChild<QLabel *>(QStringLiteral("lblProjectName"));
    // With no current row there is no name to read, and the label keeps its text.
    if (label && !mechanism.Bof() && !mechanism.Eof())
        label->setText(database::MechanismProjectName(mechanism));
}

namespace {

// The groups in `count` columns, in their order top to bottom, each as high as its rows.
QHBoxLayout *GroupColumns(const std::vector<QGroupBox *> &boxes, int count)
{
    auto *columns = new QHBoxLayout;
    std::vector<QVBoxLayout *> column;
    for (int i = 0; i < count; ++i)
        column.push_back(new QVBoxLayout);
    // Rounded up, so no group is left over: 5 groups in 2 columns give (5 + 1) / 2 = 3, that is 3
    // and 2; in 3 columns they give 7 / 3 = 2, that is 2, 2 and 1. The count must be at least 1.
    const int perColumn = (static_cast<int>(boxes.size()) + count - 1) / count;
    for (std::size_t position = 0; position < boxes.size(); ++position)
        column[position / perColumn]->addWidget(boxes[position]);
    for (QVBoxLayout *side : column) {
        // The stretch takes the spare height of a shorter column, so its groups stay at the top
        // and are not pulled apart.
        side->addStretch(1);
        columns->addLayout(side);
    }
    return columns;
}

} // namespace

QWidget *MechanismWindowOf(QWidget *window)
{
    // The search starts at the parent, so the window itself is never the answer. A mechanism
    // window is known by its invokable method and not by its class; the signature is compared as
    // text, so renaming the method there would still compile but make this return null.
    for (QWidget *up = window ? window->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (up->metaObject()->indexOfMethod("PartButtonClick(QString)") >= 0)
            return up;
    }
    return nullptr;
}

InputSummaryWindow::InputSummaryWindow(const SummaryDesign &design, QWidget *parent) : QDialog(parent), design_(design)
{
    setObjectName(QLatin1String(design.name));
    SetTag(this, QStringLiteral("RC=%1;").arg(design.captionRc));
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(
        mechanisms::NameHeader(this, design.applicationRc, design.mechanismRc, QStringLiteral("lblMechName")));

    std::vector<QGroupBox *> boxes;
    for (const SummaryGroup &group : design.groups) {
        auto *box = new QGroupBox(this);
        auto *grid = new QGridLayout(box);
        auto *button = windows::NamedControl<QPushButton>(box, QLatin1String(group.button));
        button->setAutoDefault(false);
        button->setFixedSize(18, 18);
        const QString partButton = QLatin1String(group.partButton);
        // The name is captured by value, since the click comes long after this loop's variables
        // are gone.
        connect(button, &QPushButton::clicked, this, [this, partButton] { GroupButtonClick(partButton); });
        auto *title = new QHBoxLayout;
        title->addWidget(button);
        title->addWidget(mechanisms::Caption(box, QString(), group.titleRc), 1);
        grid->addLayout(title, 0, 0, 1, 3);
        int line = 1;
        for (const SummaryRow &row : group.rows) {
            // Key and field together make the name, as in "lblFieldsngW" and "lblLCFieldsngW", so
            // equal fields of two records get different labels.
            QLabel *value = mechanisms::ValueLabel(
                box, QStringLiteral("lbl%1%2").arg(QLatin1String(row.key), QLatin1String(row.field)),
                QLatin1String(row.key), QLatin1String(row.field), QLatin1String(row.format));
            mechanisms::AddRow(grid, line++, row.captionRc, value, row.units);
        }
        boxes.push_back(box);
    }
    // This is item 1 of the outer layout, after the name header; the change to three columns below
    // takes it out by that number.
    outer->addLayout(GroupColumns(boxes, 2));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *reducers = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdReducers"));
    reducers->setAutoDefault(false);
    SetTag(reducers, QStringLiteral("RC=%1;").arg(design.reducersRc));
    auto *exit = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"));
    // Exit is the button for Return; the others have autoDefault off, so that they do not take the
    // key when focused.
    windows::DefaultButtonSet(exit);
    SetTag(exit, QStringLiteral("RC=%1;").arg(design.exitRc));
    buttons->addWidget(reducers);
    buttons->addWidget(exit);
    outer->addLayout(buttons);
    connect(reducers, &QPushButton::clicked, this, [this] { cmdReducers_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // On a screen lower than the window, three columns: each group's title and button in sight, the rest scrolls.
    if (outer->totalSizeHint().height() > windows::ScreenRoom(this).height()) {
        // takeAt hands the layout over to the caller, who must delete it. The group boxes belong
        // to the window and not to the layout, so they survive and can be laid out again.
        QLayoutItem *two = outer->takeAt(1);
        delete two;
        outer->insertLayout(1, GroupColumns(boxes, 3));
    }

    // Load comes last because it finds the labels and the cmdReducers button by name, and they
    // must exist by then.
    Load();
}

InputSummaryWindow::~InputSummaryWindow() = default;

void InputSummaryWindow::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        texts::FormCaptionsLoad(this);
        database::SharedDatabases &d = Databases();
        // Fills the labels of the mechanism row; those of the parts follow in the loop below, each
        // from its own table.
        binding::RecordToForm(mechanisms::Mechanisms(), this);
        ProjectNameShow(this);
        // The table is a pointer to a member of SharedDatabases, so the static designs can name a
        // table without holding one; it is resolved only here.
        for (const SummaryPartRow &part : design_.partRows)
            PartRowShow(this, QLatin1String(part.key), part.idField, (d.*(part.table)).get());
        if (design_.reducersOnlyWithReducers) {
            // As the mechanism window shows it; without a window, as the row says.
            QWidget *mechanism = MechanismWindowOf(this);
            QWidget *reducersButton = mechanism
                                          ? mechanism->findChild<QWidget *>(QStringLiteral("cmdReducersCouplings"))
                                          : nullptr;
            // isHidden tells whether the button itself was hidden. isVisible would also be false
            // whenever a window around it is not showing, and would wrongly disable the reducers
            // here.
            const bool reducers = reducersButton ? !reducersButton->isHidden()
                                                 : mechanisms::ReducersFlag(mechanisms::Mechanisms());
            findChild<QPushButton *>(QStringLiteral("cmdReducers"))->setEnabled(reducers);
        }
        windows::FormCenter(this);
    });
}

void InputSummaryWindow::GroupButtonClick(const QString &partButton)
{
    // Looked up before anything closes, while the chain of parents is still as it was when the
    // button was clicked.
    QWidget *mechanism = MechanismWindowOf(this);
    done(QDialog::Accepted);
    // The parent may be a window that has to close as well; it is recognised by this exact
    // signature, letter case included. A parent without the method, such as a mechanism window
    // that lacks it, is left open.
    if (QWidget *outputs = parentWidget(); outputs && outputs->metaObject()->indexOfMethod("cmdexit_Click()") >= 0)
        QMetaObject::invokeMethod(outputs, "cmdexit_Click", Qt::DirectConnection);
    // The direct connection runs each call at once, so the windows above have been told to close
    // before the part is opened. For the forces group the argument is "cmdForce".
    if (mechanism)
        QMetaObject::invokeMethod(mechanism, "PartButtonClick", Qt::DirectConnection, Q_ARG(QString, partButton));
}

void InputSummaryWindow::cmdReducers_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdReducers_Click"), this), [this] {
        QWidget *summary = ui::OpenWindow(QStringLiteral("frmCouplingSummary"), this);
        if (!summary)
            return;
        ui::ShowModal(summary);
        // The window is made anew on each click, so it is deleted once the modal call returns;
        // otherwise they would pile up.
        delete summary;
    });
}

} // namespace mechanisms
