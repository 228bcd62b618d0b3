/*
 * Builds the power and speed page and derives one of three linked figures, the minimum speed, the
 * maximum speed or the range, from the two that are marked. The check boxes are read afresh at
 * each calculation, and the speeds pass through RPM whatever units their lists show. Calculate and
 * Exit share the same calculation, and Exit runs it before the page's own exit code. The numbers
 * 2, 3 and 4 are the txtValue indexes of minimum, maximum and range, and the calculation depends
 * on them.
 */
#include "mechanisms/windows/motorkinds/PowerSpeedsWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "common/units/ValueConvert.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/pagechecks/PowerSpeeds.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace mechanisms {

namespace {

using Rule = SimplePartWindow::LeaveRule;

SimplePartWindow::ValueRow PowerRow(int index, int labelRc, const char *field, const char *unitType,
                                    const char *unitField)
{
    return mechanisms::ArrayValue(index, labelRc, field, "0.0", unitType, unitField);
}

// Call it directly after the AddValue of the row the mark belongs to, since AddBeside is given no
// row. For the minimum speed the tag becomes "Field=logMinSpeedPC;RC=2010;".
QCheckBox *Mark(SimplePartWindow *window, const char *name, int rc, const char *field)
{
    auto *mark = windows::NamedControl<QCheckBox>(
        nullptr, QLatin1String(name), {.tag = QStringLiteral("Field=%1;RC=%2;").arg(QLatin1String(field)).arg(rc)});
    window->AddBeside(mark);
    return mark;
}

// The unit lists share one object name, so the row is told by the "index" property. Returns
// nullptr if no list has that index, as for the range, which has no unit.
QComboBox *UnitList(SimplePartWindow *window, int index)
{
    for (auto *list : window->findChildren<QComboBox *>(QStringLiteral("cmbUnits"))) {
        if (list->property("index").toInt() == index)
            return list;
    }
    return nullptr;
}

// An empty or unreadable box counts as 0. The index must be that of a row with a unit list,
// because the list is used without a test.
double Rpm(SimplePartWindow *window, int index)
{
    const double value = mechanisms::Number(window->Box(QStringLiteral("txtValue"), index)->text()).value_or(0.0);
    return units::ValueConvert(value, UnitList(window, index)->currentText(), QStringLiteral("RPM"));
}

// Both speeds go in as RPM, so the two boxes may show different units; the range goes in as typed.
// A derived speed comes back in RPM and is converted to the unit its own box shows. With nothing
// to derive the function returns early and leaves the boxes as they are.
void Calculate(SimplePartWindow *window, const mechanisms::SpeedMarks &marks)
{
    const double range = mechanisms::Number(window->Box(QStringLiteral("txtValue"), 4)->text()).value_or(0.0);
    const mechanisms::SpeedResult result = mechanisms::SpeedsCalculate(marks, Rpm(window, 2), Rpm(window, 3), range);
    int index = -1;
    double shown = result.value;
    switch (result.derived) {
    case mechanisms::DerivedSpeed::None: return;
    case mechanisms::DerivedSpeed::Range: index = 4; break;
    case mechanisms::DerivedSpeed::Maximum:
        index = 3;
        shown = units::ValueConvert(result.value, QStringLiteral("RPM"), UnitList(window, 3)->currentText());
        break;
    case mechanisms::DerivedSpeed::Minimum:
        index = 2;
        shown = units::ValueConvert(result.value, QStringLiteral("RPM"), UnitList(window, 2)->currentText());
        break;
    }
    QLineEdit *box = window->Box(QStringLiteral("txtValue"), index);
    // Fifteen digits keep the figure whole before the box's format is applied; the default of six
    // would turn 1234567 into 1.23457e+06.
    box->setText(QString::number(shown, 'g', 15));
    binding::ControlValueFormat(box);
}

} // namespace

QWidget *NewPowerSpeedsWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmPowerSpeeds"), 2005, QStringLiteral("PowerSpeedState"),
                                        parent);
    window->AddNote(QStringLiteral("fraInstructions"), 2006);
    window->AddNote(QStringLiteral("lblInstructions1"), 2682);
    window->AddNote(QStringLiteral("lblInstructions2"), 2683);
    window->AddValue(PowerRow(1, 2015, "sngPc", "Power", "strPcUnits"));
    window->AddValue(PowerRow(0, 2014, "sng50Pc", "Power", "str50PcUnits"));
    // This row and those of the maximum and the range pass 0 as label, because the check box
    // beside them carries the caption.
    window->AddValue(PowerRow(2, 0, "sngNMinPc", "Rotary Speed", "strNMinPcUnits"));
    QCheckBox *minimum = Mark(window, "chkMinSpeed", 2010, "logMinSpeedPC");
    window->AddValue(PowerRow(3, 0, "sngNMaxPc", "Rotary Speed", "strNMaxPcUnits"));
    QCheckBox *maximum = Mark(window, "chkMaxSpeed", 2009, "logMaxSpeedPC");
    window->AddValue({QStringLiteral("txtValue"),
                      4,
                      0,
                      QStringLiteral("Field=sngNRange;Default=0.0;Format=0.0;"),
                      {},
                      0,
                      keyfilters::KeyFilterKind::Number,
                      Rule::DefaultUnlessNumber});
    QCheckBox *range = Mark(window, "chkSpeedRange", 2008, "logSpeedRange");
    window->AddValue(PowerRow(6, 2012, "sngPAtNMax", "Power", "strPAtNMaxUnits"));
    window->AddValue(PowerRow(5, 2013, "sngNMaxL", "Rotary Speed", "strNMaxLUnits"));
    auto *calculateRow = new QWidget;
    auto *calculateLine = new QHBoxLayout(calculateRow);
    calculateLine->setContentsMargins(0, 0, 0, 0);
    auto *calculate = windows::NamedControl<QPushButton>(calculateRow, QStringLiteral("cmdCalculate"));
    // Otherwise Enter in a value box of a dialog could press this button.
    calculate->setAutoDefault(false);
    SetTag(calculate, QStringLiteral("RC=2007;"));
    calculateLine->addWidget(calculate);
    calculateLine->addStretch(1);
    window->AddWide(calculateRow);
    window->Finish(1740, 2011);

    auto marks = [minimum, maximum, range] {
        return mechanisms::SpeedMarks{minimum->isChecked(), maximum->isChecked(), range->isChecked()};
    };
    // The click has already changed the box when this runs, so a third mark counts as 3 and is
    // taken back, while one or two stay. Listening to clicked rather than toggled means that
    // setChecked, here or when a row is loaded, does not call the handler again.
    for (QCheckBox *mark : {minimum, maximum, range}) {
        QObject::connect(mark, &QCheckBox::clicked, window, [mark, marks] {
            if (mechanisms::MarkedInputsCount(marks()) > 2)
                mark->setChecked(false);
        });
    }
    QObject::connect(calculate, &QPushButton::clicked, window, [window, marks] {
        errors::Guard(errors::ProcIn(QStringLiteral("cmdCalculate_Click"), window),
                      [&] { Calculate(window, marks()); });
    });

    // Exit derives the third speed first; the page has no Next.
    window->findChild<QPushButton *>(QStringLiteral("cmdNext"))->hide();
    auto *exit = window->findChild<QPushButton *>(QStringLiteral("cmdExit"));
    // Qt calls slots in the order they were connected, so a handler merely added here would run
    // after the existing one, too late to store the derived speed. The button must already exist,
    // hence the place after Finish.
    QObject::disconnect(exit, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(exit, &QPushButton::clicked, window, [window, marks] {
        errors::Guard(errors::ProcIn(QStringLiteral("cmdExit_Click"), window), [&] { Calculate(window, marks()); });
        window->cmdExit_Click();
    });
    windows::FormCenter(window);
    // A stored mechanism keeps the marks of its row. A new one starts with minimum and maximum
    // marked, which leaves the range to be derived; click() is used so that the handler above runs
    // as for the user, and the count of 2 lets both stand.
    if (OfNewMechanism(window)) {
        minimum->click();
        maximum->click();
    }
    return window;
}


} // namespace mechanisms
