// Power supply sizing of a project sized through the windows, from the profiles the sizing stored, against
// figures worked by hand: a servo lead screw, a linear-motor stage and a step axis.
//
// Servo: the lead screw of the first sizing without its gearbox (20 x 1000 mm screw, 10 mm lead, 90 %; a 20 kg
// slide with a 10 kg load, friction 0.01), the 1/3 trapezoid over 100 mm in 0.6 s and 0.4 s of dwell, on
// "VX-04-2-H / VD-G1 230 V" (rotor 5.27157E-6 kg-m^2, Kt 0.326068 N-m/A, Rm 35.6483 ohm, 79.4358 W rated,
// 8000 RPM maximum; its peak curve 0.444111 N-m at rest, 0.441995 N-m at 3200 RPM, then falling in straight
// pieces every 400 RPM to 0.155922 N-m at 8000 RPM; the drive's capacitors hold 3.83 J at 230 V).
//   Stored by the sizing: load inertia J_L 2.00555E-4 kg-m^2; continuous 0.103017 N-m at 1000 RPM (the move's mean
//   speed, 100 mm / 0.6 s); the braking segment -0.151462 N-m from 1500 RPM to rest in 0.2 s.
//   Its regenerated energy: -0.151462 x 1500/9.55 / 2 x 0.2 s = -2.379 J of braking, plus the winding's
//   3 (0.151462 / 0.326068)^2 x 35.6483 / 2 = 11.54 W x 0.2 s = 2.308 J: -0.0714 J.
//   Percent of rated power: 0.103017 x 1000 / 9.55 = 10.787 W of 79.4358 W = 13.58 %; bus 10.8 W, VA 14.4.
//   A stop from the maximum speed braked along the peak curve: t_d = J / 9.55 x the sum over the curve's
//   straight pieces of dn / T(n) (dn / T on a flat piece, (n2 - n1) ln(T2 / T1) / (T2 - T1) on a sloped one),
//   J = 2.00555E-4 + 5.27157E-6 kg-m^2: 0.54447 s.
//   Its energy: the kinetic 1/2 J (8000 / 9.55)^2 = 72.218 J, less the winding's 3 (T / Kt)^2 Rm / 2 =
//   502.937 T^2 W over the stop (J / 9.55 x 502.937 x the sum of (T1 + T2) / 2 x (n2 - n1)) = 30.584 J, less
//   the friction torque's work, 0.01 x 30 kg x 9.80665 x 0.01 m / (2 pi x 0.9) = 0.0052026 N-m, over the
//   stop (0.0052026 J / 9.55^2 x the sum of the integrals of n / T(n) dn) = 1.413 J: -40.222 J.
//   Its peak: T(n) n / 9.55 - 502.937 T(n)^2, highest on the piece from 6000 to 6400 RPM, at 6311 RPM and
//   0.241535 N-m: 159.615 - 29.341 = 130.274 W (at 8000 RPM only 130.615 - 12.227 = 118.388 W); a resistor
//   of at most 410^2 / 130.274 = 1290.35 ohm on the drive's 410 V bus.
//   By the profile: 0.0714 J <= 3.83 J, the capacitors take it all: energy left to dissipate 0, peak 0,
//   averages 0. By simultaneous peak deceleration the stop decides: 40.222 J > 3.83 J, average at 10 % duty
//   40.222 / 0.54447 x 0.1 = 7.387 W.
//
// Linear: a 20 kg load on one "LC-050-2 / FD-1 230 V" forcer (577.034 N at its rated speed of 5 m/s = 2885.17 W,
// Kt 54.6332 N/A, Rm 2.71682 ohm, 2.12 kg coil; capacitors 66.25 J at 230 V), the 1/3 trapezoid over 160 mm in
// 0.3 s (800 mm/s) and 0.2 s of dwell.
//   Stored: continuous 112.173 N at 0.53333 m/s (160 mm / 0.3 s); profile power 16.49 W; the braking segment
//   -167.235 N from 0.8 m/s to rest in 0.1 s: -167.235 x 0.4 x 0.1 = -6.689 J, winding 3 (167.235 / 54.6332)^2
//   x 2.71682 / 2 = 38.19 W x 0.1 s = 3.819 J: -2.871 J.
//   By profile: 112.173 x 0.53333 = 59.83 W of 2885.17 W = 2.07 %; bus 59.8 W, VA 79.8.
//   By continuous load: 16.49 W of 2885.17 W = 0.57 %; bus 16.5 W, VA 22.0.
//   A stop from the maximum speed, 5 m/s: t_d = (20 kg + 2.12 kg) x 5 / 577.034 = 0.19167 s; winding loss
//   3 (577.034 / 54.6332)^2 x 2.71682 / 2 = 454.613 W; friction (the editor's 0.005) 22.12 x 9.80665 x 0.005
//   + 1.728 kN of magnetic attraction x 0.005 = 9.7246 N; E = -(577.034 x 5/2 x t_d - 454.613 x t_d -
//   9.7246 x 5/2 x t_d) = -(276.500 - 87.136 - 4.660) = -184.705 J; peak 577.034 x 5 - 454.613 = 2430.557 W.
//   By the profile: 2.871 J <= 66.25 J: energy left to dissipate 0, peak 0, averages 0. By simultaneous peak
//   deceleration the stop decides: 184.705 J > 66.25 J; average at 10 % 184.705 / 0.19167 x 0.1 = 96.366 W;
//   a resistor of at most 800^2 / 2430.557 = 263.31 ohm on the drive's 800 V bus.
//
// Step: the lead screw sized with step systems is not listed: step drives have supplies of their own.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>


namespace {

using testsupport::ControlNeeded;
using road::ExpectByHand;
using road::Number;

class PowerSupplyRoad : public road::FirstStart {
protected:
    void SaveAs(mechanisms::MechanismWindow &mechanism, const QString &name)
    {
        dialogs.QueueInput(name);
        Click(mechanism, "cmdSave");
    }

    mechanisms::MechanismWindow *LeadScrew(const QString &name)
    {
        mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
        if (!mechanism)
            return nullptr;
        QWidget *screw = PartOpen(*mechanism, "cmdScrew", "frmLeadScrewScrew");
        Type(*screw, "txtValue", 0, QStringLiteral("20"));
        Type(*screw, "txtValue", 1, QStringLiteral("1000"));
        Type(*screw, "txtValue", 2, QStringLiteral("10"));
        Type(*screw, "txtEffs", QStringLiteral("90"));
        Click(*screw, "cmdExit");
        QWidget *slide = PartOpen(*mechanism, "cmdSlide", "frmLeadScrewSlide");
        Type(*slide, "txtValue", 0, QStringLiteral("20"));
        Type(*slide, "txtValue", 2, QStringLiteral("250"));
        Type(*slide, "txtValue", 3, QStringLiteral("250"));
        Type(*slide, "cmbCof", QStringLiteral("0.01"));
        Click(*slide, "cmdExit");
        QWidget *load = PartOpen(*mechanism, "cmdPart", "frmLeadScrewPart");
        Type(*load, "txtWp", QStringLiteral("10"));
        Click(*load, "cmdExit");
        SaveAs(*mechanism, name);
        ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
        return mechanism;
    }

    // Sizes the mechanism in the family of option `family` and saves the system named `system` (the first
    // row when empty) with it.
    void SizeAndSelect(mechanisms::MechanismWindow &mechanism, int family, const char *resultsWindow,
                       const QString &system = QString())
    {
        Click(mechanism, "cmdSearch");
        QWidget *search = ShownWindow("frmSearch");
        ASSERT_NE(search, nullptr);
        ControlNeeded<QRadioButton>(*search, "optSearchSystem", family)->click();
        if (family == 2)
            ControlNeeded<QListWidget>(*search, "lstSteppers")->selectAll();
        Click(*search, "cmdSearch");
        QWidget *results = ShownWindow(resultsWindow);
        ASSERT_NE(results, nullptr);
        auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
        QTreeWidgetItem *chosen = system.isEmpty() && list->topLevelItemCount() > 0 ? list->topLevelItem(0) : nullptr;
        for (int i = 0; !chosen && i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == system)
                chosen = list->topLevelItem(i);
        ASSERT_NE(chosen, nullptr) << system.toStdString();
        list->setCurrentItem(chosen);
        emit list->itemClicked(chosen, 0);
        Click(*results, "cmdSaveSelection");
        Click(*results, "cmdExit");
        QApplication::processEvents();
        Click(mechanism, "cmdExit");
        QApplication::processEvents();
    }

    static double Stored(const QString &mechanism, const char *column)
    {
        dao::Recordset &row = *Databases().tblLeadScrews;
        for (row.MoveFirst(); !row.Eof(); row.MoveNext())
            if (row.Get(QStringLiteral("MechName")).toString() == mechanism)
                return row.Get(QLatin1String(column)).toDouble();
        ADD_FAILURE() << "no mechanism " << mechanism.toStdString();
        return 0.0;
    }

    static double LabelNumber(const QWidget &window, const char *label)
    {
        return Number(ControlNeeded<QLabel>(window, label)->text());
    }

    // The power supply report printed from the window, and an axis's row as it prints it: % rated power, the
    // energy left to dissipate (J), the deceleration time (s) and the peak regeneration (W).
    QStringList PrintedAxis(QWidget &window, const QString &axis)
    {
        desktop::ScopedOpenRecorder viewer;
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) { Click(*setup, "cmdPrint"); });
        Click(window, "cmdPrint");
        EXPECT_EQ(viewer.Requests().size(), 1);
        const QString text = PdfText(ProgramFile(QStringLiteral("PowerSupplySizing.pdf")));
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.startsWith(axis + QLatin1Char(' ')))
                return line.mid(axis.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ADD_FAILURE() << "no row of " << axis.toStdString() << " in the report";
        return {};
    }
};

TEST_F(PowerSupplyRoad, ServoLinearAndStepAxesAgreeWithTheFiguresByHand)
{
    NewProject(QStringLiteral("Line"));
    mechanisms::MechanismWindow *servo = LeadScrew(QStringLiteral("Infeed axis"));
    ASSERT_NE(servo, nullptr);
    SizeAndSelect(*servo, 0, "frmSearchResults", QStringLiteral("VX-04-2-H / VD-G1 230 V"));

    mechanisms::MechanismWindow *stage = NewMechanism("frmLinear");
    ASSERT_NE(stage, nullptr);
    QWidget *slide = PartOpen(*stage, "cmdSlide", "frmLinearSlide");
    Type(*slide, "txtValue", 1, QStringLiteral("500"));
    Type(*slide, "txtValue", 0, QStringLiteral("0"));
    Click(*slide, "cmdExit");
    QWidget *load = PartOpen(*stage, "cmdPart", "frmLeadScrewPart");
    Type(*load, "txtWp", QStringLiteral("20"));
    Click(*load, "cmdExit");
    SaveAs(*stage, QStringLiteral("Linear stage"));
    ThirdTrapezoid(*stage, "160", "0.3", "0.2");
    SizeAndSelect(*stage, 0, "frmLinearSearchResults", QStringLiteral("LC-050-2 / FD-1 230 V"));

    mechanisms::MechanismWindow *step = LeadScrew(QStringLiteral("Feed axis"));
    ASSERT_NE(step, nullptr);
    SizeAndSelect(*step, 2, "frmStepSearchResults");

    EXPECT_NE(Stored(QStringLiteral("Feed axis"), "SelectedSystem"), 0.0);
    EXPECT_NE(Stored(QStringLiteral("Feed axis"), "SavedSystemIsStepper"), 0.0);

    // The profile figures the hand working starts from.
    ExpectByHand(Stored(QStringLiteral("Infeed axis"), "sngJoulesSegNegSys"), -0.0714, "servo profile energy, J");
    ExpectByHand(Stored(QStringLiteral("Linear stage"), "sngJoulesSegNegSys"), -2.871, "linear profile energy, J");
    ExpectByHand(Stored(QStringLiteral("Linear stage"), "sngWattsProfile"), 16.49, "linear profile power, W");

    Click(Main(), "cmdPowerSupply");
    QWidget *window = ShownWindow("frmPowerSupplySize");
    ASSERT_NE(window, nullptr);
    auto *families = ControlNeeded<QComboBox>(*window, "cmbDriveType");
    auto *list = ControlNeeded<QTreeWidget>(*window, "lvMechanisms");
    const auto family = [&](const char *code) {
        ControlNeeded<QComboBox>(*window, "cmbAmpTypeDesc")->setCurrentIndex(families->findText(QLatin1String(code)));
        QApplication::processEvents();
        EXPECT_EQ(list->topLevelItemCount(), 1) << code << ": the step axis is never listed";
        list->topLevelItem(0)->setSelected(true);
        QApplication::processEvents();
    };
    // The regeneration an axis leaves to dissipate: its energy and peak as the report prints them, and the
    // window's average, peak and resistance.
    struct Regeneration {
        double joules, peakWatts, average, peak, resistance;
    };
    const auto regeneration = [&](const QString &axis, const QStringList &printed, const Regeneration &byHand) {
        const std::string what = axis.toStdString();
        EXPECT_FALSE(printed.value(1).startsWith(QLatin1Char('-')))
            << what << ": energy left " << printed.value(1).toStdString();
        if (byHand.peakWatts == 0.0) {
            EXPECT_EQ(Number(printed.value(1)), 0.0) << what;
            EXPECT_EQ(Number(printed.value(3)), 0.0) << what;
            for (const char *label : {"lblRegenWatts", "lblWattsPeak"})
                EXPECT_EQ(ControlNeeded<QLabel>(*window, label)->text(), QStringLiteral("0.0")) << what << " " << label;
            // Nothing is left for a resistor to take: there is no largest resistance, none is needed.
            EXPECT_EQ(ControlNeeded<QLabel>(*window, "lblResRegen")->text(), texts::LoadLanguageString(3522)) << what;
            return;
        }
        ExpectByHand(Number(printed.value(1)), byHand.joules, (what + " energy, J").c_str());
        ExpectByHand(Number(printed.value(3)), byHand.peakWatts, (what + " peak, W").c_str());
        ExpectByHand(LabelNumber(*window, "lblRegenWatts"), byHand.average, (what + " average, W").c_str());
        ExpectByHand(LabelNumber(*window, "lblWattsPeak"), byHand.peak, (what + " peak shown, W").c_str());
        ExpectByHand(LabelNumber(*window, "lblResRegen"), byHand.resistance, (what + " resistance, ohm").c_str());
    };

    // Regeneration by the profile, then by simultaneous peak deceleration.
    const struct {
        const char *option;
        Regeneration servo, linear;
    } methods[] = {
        {"optRegenerationBy(1)", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"optRegenerationBy(0)",
         {40.222, 130.274, 7.387, 130.274, 1290.35},
         {184.705, 2430.557, 96.366, 2430.557, 263.31}},
    };
    for (const auto &method : methods) {
        SCOPED_TRACE(method.option);
        ControlNeeded<QRadioButton>(*window, method.option)->setChecked(true);
        family("G");
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Infeed axis"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("13.6"));
        ExpectByHand(LabelNumber(*window, "lblBusWatts"), 10.787, "servo bus watts");
        ExpectByHand(LabelNumber(*window, "lblKvaSys"), 14.38, "servo VA");
        const QStringList servo = PrintedAxis(*window, QStringLiteral("Infeed axis"));
        EXPECT_EQ(servo.value(0), QStringLiteral("13.6")); // the fraction of rated power as the window shows it
        ExpectByHand(Number(servo.value(2)), 0.54447, "servo deceleration time, s");
        regeneration(QStringLiteral("Infeed axis"), servo, method.servo);

        family("F");
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Linear stage"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("2.1"));
        ExpectByHand(LabelNumber(*window, "lblBusWatts"), 59.83, "linear bus watts");
        ExpectByHand(LabelNumber(*window, "lblKvaSys"), 79.77, "linear VA");
        const QStringList linear = PrintedAxis(*window, QStringLiteral("Linear stage"));
        EXPECT_EQ(linear.value(0), QStringLiteral("2.1"));
        ExpectByHand(Number(linear.value(2)), 0.19167, "linear deceleration time, s");
        regeneration(QStringLiteral("Linear stage"), linear, method.linear);
    }
    // A method the user chooses is stored with the selected axis.
    ControlNeeded<QRadioButton>(*window, "optBusPowerBy(0)")->setChecked(true);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("0.6"));
    ExpectByHand(Stored(QStringLiteral("Linear stage"), "sngPercentPower"), 0.005716,
                 "linear fraction by continuous load");
    ExpectByHand(LabelNumber(*window, "lblBusWatts"), 16.49, "linear bus watts by continuous load");
    ExpectByHand(LabelNumber(*window, "lblKvaSys"), 21.99, "linear VA by continuous load");
}

} // namespace
