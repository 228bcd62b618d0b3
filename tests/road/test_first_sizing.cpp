// The first sizing, from a fresh start to the printed reports, through the windows a user clicks: a lead
// screw whose figures are checked against the worked example below at every window on the road, then the
// same road for a rack-and-pinion axis and for a conveyor with fewer checks.
//
// Worked example: a ball screw behind a 2:1 gearbox, moving a 30 kg load 100 mm in 0.6 s, then resting 0.4 s.
//   Screw: 20 mm x 1000 mm, lead L = 10 mm/rev = 0.01 m/rev, efficiency 90 %. Load coupling 5.0E-5 kg-m^2.
//   Gearbox (reducer 1): ratio 2, efficiency 95 %, inertia 1.0E-4 kg-m^2 at its input.
//   Slide 20 kg plus the load 10 kg, horizontal, friction coefficient 0.01; top speed 250 mm/s.
//   Profile: the 1/3-1/3-1/3 trapezoid over 100 mm in 0.6 s, then a dwell of 0.4 s (cycle 1.0 s).
//
// Mechanism, by hand:
//   Top speed v = 100 mm / (2/3 x 0.6 s) = 250 mm/s, reached in ta = 0.2 s, held 0.2 s, left in 0.2 s.
//   Motor speed n = 250 mm/s / 10 mm/rev x 60 x 2 = 3000 RPM (the screw turns 1500 RPM).
//   Friction force 30 kg x 9.80665 m/s^2 x 0.01 = 2.941995 N; at the motor without efficiencies
//   F L / (2 pi x 2) = 2.34117E-3 N-m; with them (/ (0.9 x 0.95)) the load torque 2.73821E-3 N-m.
//   Inertias (kg-m^2): screw as a steel cylinder 7930 x pi/2 x 0.01^4 x 1 = 1.24565E-4; the 30 kg at the screw
//   30 x (0.01 / 2 pi)^2 = 7.59909E-5; behind the gearbox (5.0E-5 + 7.59909E-5 + 1.24565E-4) / 2^2 = 6.26390E-5;
//   with the gearbox: reflected inertia Jtr = 1.62639E-4. The load alone at the motor JL = 1.89977E-5, the screw
//   and coupling JS = 4.36413E-5, the gearbox JG = 1.0E-4.
//
// Profile at the motor, for a motor of rotor inertia Jm (from the chosen system's motor row):
//   alpha = 3000 RPM / 0.2 s = 1570.80 rad/s^2.
//   Accelerating (the motor drives the load, losses add): T1 = alpha (JL / 0.855 + JS / 0.95 + JG / 0.95 + Jm)
//     + 2.34117E-3 / 0.855 = alpha (1.73421E-4 + Jm) + 2.73821E-3 = 0.275147 + 1570.80 Jm.
//   Running: T2 = 2.73821E-3.  Decelerating (the load drives back, losses subtract):
//     T3 = -alpha (JL x 0.855 + JS x 0.95 + JG x 0.95 + Jm) + 2.34117E-3 x 0.855 = -0.237861 - 1570.80 Jm.
//   Dwell: no gravity, no thrust, T4 = 0.
//   RMS torque over the cycle = sqrt((T1^2 + T2^2 + T3^2) x 0.2 s / 1.0 s); inertia ratio = Jtr / Jm.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "common/QStringPrint.h"
#include "common/units/ValueConvert.h"
#include "common/windows/lists/ColorCode.h"
#include "common/windows/lists/ColorListView.h"
#include "database/Databases.h"
#include "search/sizing/ServoResults.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchResults.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <cmath>
#include <tuple>

namespace {

using testsupport::ControlNeeded;
using road::ExpectByHand;
using road::Number;

class FirstSizing : public road::FirstStart {
protected:
    // The mechanism's stored row.
    static dao::Recordset &MechanismRow()
    {
        dao::Recordset &row = *Databases().tblLeadScrews;
        row.SetIndex(QStringLiteral("Primary"));
        row.Seek(QStringLiteral("="), {fixtures::NewestMechanism()});
        EXPECT_FALSE(row.NoMatch());
        return row;
    }
    static double Field(const char *name) { return MechanismRow().Get(QLatin1String(name)).toDouble(); }

    // The sizing window from the mechanism's tool bar, searched with its defaults: the results window.
    search::frmSearchResults *SizeSystem(mechanisms::MechanismWindow &mechanism, const char *picture = nullptr)
    {
        Click(mechanism, "cmdSearch");
        auto *search = Shown<search::frmSearch>();
        EXPECT_NE(search, nullptr);
        if (!search)
            return nullptr;
        EXPECT_GT(ControlNeeded<QListWidget>(*search, "lstSystems")->selectedItems().size(), 0)
            << "types chosen by default";
        if (picture)
            Picture(search, picture);
        Click(*search, "cmdSearch");
        auto *results = Shown<search::frmSearchResults>();
        EXPECT_NE(results, nullptr);
        return results;
    }

    // A gearbox as reducer 1: reducers added, then its editor from the reducers window (modal in the lead screw
    // window, beside the others).
    void GearboxAdd(mechanisms::MechanismWindow &mechanism, const char *ratio, const char *efficiency,
                    const char *inertia, const char *picture = nullptr)
    {
        Click(mechanism, "cmdAddReducers");
        EXPECT_TRUE(mechanism.ReducersPresent());
        const auto gearboxEnter = [&](QWidget *chooser) {
            dialogs.QueueModal(QStringLiteral("frmReducer1"), [&](QWidget *gearbox) {
                EXPECT_TRUE(ControlNeeded<QRadioButton>(*gearbox, "optReducer1Input(0)")->isChecked());
                Type(*gearbox, "txtsngGr1", QLatin1String(ratio));
                Type(*gearbox, "txtEffGr1", QLatin1String(efficiency));
                Type(*gearbox, "txtJgr1", QLatin1String(inertia));
                if (picture)
                    Picture(gearbox, picture);
                Click(*gearbox, "cmdExit");
            });
            Click(*chooser, "cmdReducer1");
            Click(*chooser, "cmdExit");
        };
        if (mechanism.Kind().chooserModal) {
            dialogs.QueueModal(QStringLiteral("frmLeadScrewReducers"), gearboxEnter);
            mechanism.PartButtonClick(QStringLiteral("cmdReducersCouplings"));
        } else {
            gearboxEnter(PartOpen(mechanism, "cmdReducersCouplings", "frmLeadScrewReducers"));
        }
        EXPECT_EQ(mechanism.State(QStringLiteral("ReducersState")), QStringLiteral("Valid"));
    }

    // The first save of a new mechanism, under its name: stored and computed.
    void SaveAs(mechanisms::MechanismWindow &mechanism, const QString &name)
    {
        dialogs.QueueInput(name);
        Click(mechanism, "cmdSave");
        EXPECT_TRUE(MechanismRow().Get(QStringLiteral("logResultsCalculated")).toBool());
        EXPECT_EQ(MechanismRow().Get(QStringLiteral("MechName")).toString(), name);
    }

    // The best system chosen in the list and saved with the mechanism; its name.
    QString ChooseBest(search::frmSearchResults &results)
    {
        auto *list = ControlNeeded<lists::ColorListView>(results, "lvResults");
        QTreeWidgetItem *best = BestRow(*list);
        EXPECT_NE(best, nullptr) << "no system passes every check";
        if (!best)
            return QString();
        list->setCurrentItem(best);
        emit list->itemClicked(best, 0);
        EXPECT_EQ(Databases().tblSystems->Get(QStringLiteral("SystemName")).toString(), best->text(0));
        Click(results, "cmdSaveSelection");
        EXPECT_EQ(MechanismRow().Get(QStringLiteral("SelectedSystem")).toInt(),
                  Databases().tblSystems->Get(QStringLiteral("SystemID")).toInt());
        EXPECT_EQ(ControlNeeded<QLabel>(results, "lblSelectedSystem")->text(), best->text(0));
        return best->text(0);
    }

    // A report started by a button of the window, through the report set-up window, written into the program
    // folder and opened in the viewer: its text.
    QString ReportPrint(QWidget &window, const char *button, const QString &file, const char *picture = nullptr)
    {
        desktop::ScopedOpenRecorder viewer;
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) { Click(*setup, "cmdPrint"); });
        Click(window, button);
        EXPECT_EQ(viewer.Requests().size(), 1) << button;
        EXPECT_TRUE(viewer.Requests().value(0).endsWith(file)) << viewer.Requests().value(0).toStdString();
        const QString path = ProgramFile(file);
        if (picture)
            ReportPicture(path, picture);
        return PdfText(path);
    }
    QString SearchResultsPrint(search::frmSearchResults &results, const char *picture = nullptr)
    {
        return ReportPrint(results, "cmdPrintSearchResults", QStringLiteral("SearchResults.pdf"), picture);
    }

    // The first row in the colour of a system that passes every check.
    static QTreeWidgetItem *BestRow(lists::ColorListView &list)
    {
        const QColor pass = lists::ColorFromCode(search::BandColor(search::ResultClass::Pass));
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (list.BandColor(list.topLevelItem(i)) == pass)
                return list.topLevelItem(i);
        return nullptr;
    }
};

TEST_F(FirstSizing, LeadScrewFromAFreshStartToThePrintedReports)
{
    // A first start: the demo catalog is in place and the tree is empty.
    EXPECT_GT(Databases().tblSystems->RecordCount(), 0);
    NewProject(QStringLiteral("Packaging line"));
    ASSERT_NE(Current().CurrentProjectID, 0);
    Picture(&Main(), "01-project");

    mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
    ASSERT_NE(mechanism, nullptr);

    QWidget *screw = PartOpen(*mechanism, "cmdScrew", "frmLeadScrewScrew");
    Type(*screw, "txtValue", 0, QStringLiteral("20"));
    Type(*screw, "txtValue", 1, QStringLiteral("1000"));
    Type(*screw, "txtValue", 2, QStringLiteral("10"));
    Type(*screw, "txtEffs", QStringLiteral("90"));
    Picture(screw, "03-screw");
    Click(*screw, "cmdExit");
    EXPECT_EQ(mechanism->State(QStringLiteral("ScrewState")), QStringLiteral("Valid"));

    QWidget *slide = PartOpen(*mechanism, "cmdSlide", "frmLeadScrewSlide");
    Type(*slide, "txtValue", 0, QStringLiteral("20"));
    Type(*slide, "txtValue", 2, QStringLiteral("250"));
    Type(*slide, "txtValue", 3, QStringLiteral("250"));
    Type(*slide, "cmbCof", QStringLiteral("0.01"));
    Picture(slide, "04-slide");
    Click(*slide, "cmdExit");

    QWidget *load = PartOpen(*mechanism, "cmdPart", "frmLeadScrewPart");
    Type(*load, "txtWp", QStringLiteral("10"));
    Picture(load, "05-load");
    Click(*load, "cmdExit");

    QWidget *coupling = PartOpen(*mechanism, "cmdScrewCoupling", "frmLoadCoupling");
    Type(*coupling, "txtJ", QStringLiteral("0.00005"));
    Picture(coupling, "07-coupling");
    Click(*coupling, "cmdExit");

    GearboxAdd(*mechanism, "2", "95", "0.0001", "06-gearbox");

    // Saved under its name and computed: the figures of the example.
    SaveAs(*mechanism, QStringLiteral("Infeed axis"));
    Picture(mechanism, "02-lead-screw");
    ExpectByHand(Field("sngNmm"), 3000.0, "motor speed, RPM");
    ExpectByHand(Field("sngTqFrict"), 2.73821e-3, "load torque at the motor, N-m");
    ExpectByHand(Field("sngJTr"), 1.62639e-4, "reflected inertia, kg-m^2");

    // The mechanism's results window shows the same figures.
    dialogs.QueueModal(QStringLiteral("frmLsOutputs"), [&](QWidget *outputs) {
        QStringList shown;
        for (QLabel *label : outputs->findChildren<QLabel *>(QStringLiteral("lblOutput")))
            shown << label->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("3000"))) << shown.join(u' ').toStdString();
        Picture(outputs, "08-outputs");
    });
    Click(*mechanism, "cmdResults");

    ThirdTrapezoid(*mechanism, "100", "0.6", "0.4", "09-profile");

    search::frmSearchResults *results = SizeSystem(*mechanism, "10-size-system");
    ASSERT_NE(results, nullptr);
    ASSERT_GT(ControlNeeded<lists::ColorListView>(*results, "lvResults")->topLevelItemCount(), 0);

    // The best system: the list runs from the smallest continuous-torque margin up, so the first row that passes
    // every check is the smallest system that does the job.
    const QString chosen = ChooseBest(*results);
    ASSERT_FALSE(chosen.isEmpty());
    Picture(results, "11-results");

    // The chosen motor's rotor inertia completes the example.
    const double jm = Databases().tblMotors->Get(QStringLiteral("sngJm")).toDouble();
    ASSERT_GT(jm, 0.0);
    const double alpha = 1570.80;
    const double t1 = 0.275147 + alpha * jm, t2 = 2.73821e-3, t3 = -0.237861 - alpha * jm;
    const double rms = std::sqrt((t1 * t1 + t2 * t2 + t3 * t3) * 0.2 / 1.0);
    const double inertiaRatio = 1.62639e-4 / jm;
    ExpectByHand(Number(ControlNeeded<lists::ColorListView>(*results, "lvResults")->currentItem()->text(5)),
                 inertiaRatio, "inertia ratio in the list");

    dialogs.QueueModal(QStringLiteral("frmSearchDetails"), [&](QWidget *details) {
        EXPECT_EQ(ControlNeeded<QLabel>(*details, "lblSystemName")->text(), chosen);
        EXPECT_EQ(ControlNeeded<QLabel>(*details, "lblTcRequiredUnits")->text().trimmed(), QStringLiteral("N-m"));
        EXPECT_EQ(ControlNeeded<QLabel>(*details, "lblJtrUnits")->text().trimmed(), QStringLiteral("kg-m^2"));
        ExpectByHand(Number(ControlNeeded<QLabel>(*details, "lblTcRequired")->text()), rms,
                     "RMS torque over the cycle, N-m");
        ExpectByHand(Number(ControlNeeded<QLabel>(*details, "lblJtr")->text()), 1.62639e-4,
                     "reflected inertia, kg-m^2");
        ExpectByHand(Number(ControlNeeded<QLabel>(*details, "lblJm")->text()), jm, "motor inertia, kg-m^2");
        ExpectByHand(Number(ControlNeeded<QLabel>(*details, "lblRatioJ")->text()), inertiaRatio, "inertia ratio");
        ExpectByHand(Number(ControlNeeded<QLabel>(*details, "lblNRequired")->text()), 3000.0, "top motor speed, RPM");
        // The profile as the motor sees it: rest, top speed, top speed, rest, the dwell's end.
        EXPECT_EQ(ControlNeeded<QTreeWidget>(*details, "lvDuviriDetails")->topLevelItemCount(), 5);
        Picture(details, "12-details");
    });
    Click(*results, "cmdDetails");

    dialogs.QueueModal(QStringLiteral("frmLargeNTCurve"), [&](QWidget *curves) { Picture(curves, "13-curves"); });
    Click(*results, "cmdNTCurve");

    const QString report = SearchResultsPrint(*results, "15-search-report");
    EXPECT_TRUE(report.contains(chosen)) << report.left(2000).toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Infeed axis")));

    // The mechanism report: its results and inputs, the profile and the chosen system's data sheet.
    const QString mechanismReport = ReportPrint(*results, "cmdReports", QStringLiteral("MechResults.PDF"),
                                                "14-mechanism-report");
    EXPECT_TRUE(mechanismReport.contains(QStringLiteral("Infeed axis"))) << mechanismReport.left(3000).toStdString();
    EXPECT_TRUE(mechanismReport.contains(chosen));
    // The example's figures as the results window shows them; the page writes the unit's superscript even where
    // the screen shows "^2".
    for (const QString &figure : {QStringLiteral("0\\.002738\\s+N-m"), QStringLiteral("0\\.0001626\\s+kg-m\u00B2"),
                                  QStringLiteral("3000\\s+RPM")})
        EXPECT_TRUE(mechanismReport.contains(QRegularExpression(figure))) << figure.toStdString();
}

// Stored figures never pass through the display units again: the first sizing's lead screw, stored in metric
// with its profile and chosen system; the default units switched to English; the mechanism opened again. Opening
// its results window writes nothing, and a Save without an edit leaves every stored figure of the mechanism,
// its profile and its points as it was (250 mm/s stays 250 mm/s, not 9.843 in/s = 250.012 mm/s; 3000 RPM stays
// 3000 RPM; the power and regeneration of the chosen system stay).
TEST_F(FirstSizing, AUnitsSwitchRewritesNoStoredFigure)
{
    NewProject(QStringLiteral("Packaging line"));
    const std::int32_t projectId = Current().CurrentProjectID;
    mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
    ASSERT_NE(mechanism, nullptr);
    const auto part = [&](const char *button, const char *member,
                          std::initializer_list<std::tuple<const char *, int, const char *>> boxes) {
        QWidget *window = PartOpen(*mechanism, button, member);
        for (const auto &[box, index, text] : boxes)
            Type(*window, box, index, QLatin1String(text));
        Click(*window, "cmdExit");
    };
    part("cmdScrew", "frmLeadScrewScrew",
         {{"txtValue", 0, "20"}, {"txtValue", 1, "1000"}, {"txtValue", 2, "10"}, {"txtEffs", -1, "90"}});
    part("cmdSlide", "frmLeadScrewSlide",
         {{"txtValue", 0, "20"}, {"txtValue", 2, "250"}, {"txtValue", 3, "250"}, {"cmbCof", -1, "0.01"}});
    part("cmdPart", "frmLeadScrewPart", {{"txtWp", -1, "10"}});
    part("cmdScrewCoupling", "frmLoadCoupling", {{"txtJ", -1, "0.00005"}});
    GearboxAdd(*mechanism, "2", "95", "0.0001");
    SaveAs(*mechanism, QStringLiteral("Infeed axis"));
    ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
    search::frmSearchResults *results = SizeSystem(*mechanism);
    ASSERT_NE(results, nullptr);
    ASSERT_FALSE(ChooseBest(*results).isEmpty());
    Click(*results, "cmdExit");
    if (QWidget *search = Shown<search::frmSearch>())
        Click(*search, "cmdExit");
    ASSERT_TRUE(mechanism->isVisible());
    const std::int32_t mechId = fixtures::NewestMechanism();
    ASSERT_NE(MechanismRow().Get(QStringLiteral("sngWattsProfile")).toDouble(), 0.0) << "no power to keep";

    // Every stored column of the mechanism row, its profile row and its points.
    const auto stored = [mechId] {
        QVariantMap values;
        const auto row = [&](dao::Recordset &rs, const QString &prefix) {
            for (const QString &name : rs.FieldNames())
                values.insert(prefix + name, rs.Get(name));
        };
        row(MechanismRow(), QStringLiteral("LeadScrews."));
        dao::Recordset &profiles = *Databases().tblProfiles;
        profiles.Seek(QStringLiteral("="), {mechId});
        EXPECT_FALSE(profiles.NoMatch());
        row(profiles, QStringLiteral("Profiles."));
        dao::Recordset &points = *Databases().tblProfilePoints;
        points.Seek(QStringLiteral("="), {mechId});
        for (int n = 1; !points.NoMatch() && !points.Eof() && points.Get(QStringLiteral("ProfileID")).toInt() == mechId;
             ++n, points.MoveNext())
            row(points, QStringLiteral("ProfilePoints.%1.").arg(n));
        return values;
    };
    // Nothing written: every column as it was.
    const auto expectUntouched = [](const QVariantMap &before, const QVariantMap &after, const char *when) {
        EXPECT_EQ(after.keys(), before.keys()) << when;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value())
                << when << ": " << it.key().toStdString() << " was " << it.value().toString().toStdString() << ", is "
                << after.value(it.key()).toString().toStdString();
    };
    // Calculated again: every figure the same quantity to single precision, in whatever unit the results are
    // stored now (a value column and its unit column: sngJSc with sngJScUnits, sngJLc with strJLcUnits).
    const auto expectSameFigures = [](const QVariantMap &before, const QVariantMap &after, const char *when) {
        EXPECT_EQ(after.keys(), before.keys()) << when;
        const auto unitColumn = [&](const QString &column) {
            const QString stem = column.section(u'.', -1);
            const QString prefix = column.left(column.size() - stem.size());
            for (const QString &candidate :
                 {stem + QStringLiteral("Units"), QStringLiteral("str") + stem.mid(3) + QStringLiteral("Units")})
                for (auto it = before.cbegin(); it != before.cend(); ++it)
                    if (it.key().compare(prefix + candidate, Qt::CaseInsensitive) == 0)
                        return it.key();
            return QString();
        };
        QStringList unitColumns;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.value().typeId() == QMetaType::Float || it.value().typeId() == QMetaType::Double)
                if (const QString unit = unitColumn(it.key()); !unit.isEmpty())
                    unitColumns << unit;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QString &key = it.key();
            const QVariant now = after.value(key);
            if (unitColumns.contains(key))
                continue;
            if (it.value().typeId() != QMetaType::Float && it.value().typeId() != QMetaType::Double) {
                EXPECT_EQ(now, it.value())
                    << when << ": " << key.toStdString() << " was " << it.value().toString().toStdString() << ", is "
                    << now.toString().toStdString();
                continue;
            }
            const QString unit = unitColumn(key);
            double value = now.toDouble();
            if (!unit.isEmpty() && !after.value(unit).isNull())
                value = units::ValueConvert(static_cast<float>(value), after.value(unit).toString(),
                                            before.value(unit).toString());
            const double was = it.value().toDouble();
            EXPECT_NEAR(value, was, std::fabs(was) * 2e-6 + 1e-12)
                << when << ": " << key.toStdString() << " was " << was << ", is " << now.toDouble() << " "
                << after.value(unit).toString().toStdString();
        }
    };
    const QVariantMap before = stored();

    Click(*mechanism, "cmdExit");
    QApplication::processEvents();
    ASSERT_EQ(Shown<mechanisms::MechanismWindow>(), nullptr);
    dialogs.QueueModal(QStringLiteral("frmSetDefaultUnits"), [&](QWidget *units) {
        Click(*units, "cmdEnglish");
        Click(*units, "cmdSave");
    });
    Main().DefaultUnits();
    Main().TreeSelect(projectId, mechId);
    Main().MechanismOpen();
    mechanism = Shown<mechanisms::MechanismWindow>();
    ASSERT_NE(mechanism, nullptr);

    dialogs.QueueModal(QStringLiteral("frmLsOutputs"), [](QWidget *) {});
    Click(*mechanism, "cmdResults");
    expectUntouched(before, stored(), "the results window opened");

    Click(*mechanism, "cmdSave");
    expectSameFigures(before, stored(), "saved without an edit");
}

// A rack and pinion: a 20 kg slide carrying its 5 kg rack and a 10 kg load, a pinion 50 mm across behind a
// 10:1 gearbox. Motor speed at 250 mm/s: 250 / (pi x 50 mm/rev) x 60 x 10 = 954.93 RPM.
TEST_F(FirstSizing, RackAndPinionAxis)
{
    NewProject(QStringLiteral("Gantry"));
    mechanisms::MechanismWindow *mechanism = NewMechanism("frmRackAndPinion");
    ASSERT_NE(mechanism, nullptr);

    QWidget *slide = PartOpen(*mechanism, "cmdSlide", "frmSlideRack");
    Type(*slide, "txtValue", 0, QStringLiteral("20"));
    Type(*slide, "txtValue", 5, QStringLiteral("5"));
    Type(*slide, "txtValue", 2, QStringLiteral("250"));
    Type(*slide, "txtValue", 3, QStringLiteral("250"));
    Click(*slide, "cmdExit");

    QWidget *pinion = PartOpen(*mechanism, "cmdScrew", "frmPinion");
    Type(*pinion, "txtOD", QStringLiteral("50"));
    Type(*pinion, "txtEff", QStringLiteral("95"));
    Click(*pinion, "cmdExit");
    EXPECT_EQ(mechanism->State(QStringLiteral("PinionState")), QStringLiteral("Valid"));

    QWidget *load = PartOpen(*mechanism, "cmdPart", "frmLeadScrewPart");
    Type(*load, "txtWp", QStringLiteral("10"));
    Click(*load, "cmdExit");

    GearboxAdd(*mechanism, "10", "95", "0.00005");
    SaveAs(*mechanism, QStringLiteral("Gantry X"));
    ExpectByHand(Field("sngNmm"), 954.93, "motor speed, RPM");

    ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
    search::frmSearchResults *results = SizeSystem(*mechanism);
    ASSERT_NE(results, nullptr);
    const QString chosen = ChooseBest(*results);
    ASSERT_FALSE(chosen.isEmpty());
    const QString report = SearchResultsPrint(*results);
    EXPECT_TRUE(report.contains(chosen)) << report.left(2000).toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Gantry X")));
}

// A conveyor: a 10 kg part on a 2 kg belt over two rolls 50 mm across, behind a 10:1 gearbox. Motor speed at
// 250 mm/s: 250 / (pi x 50 mm/rev) x 60 x 10 = 954.93 RPM.
TEST_F(FirstSizing, ConveyorAxis)
{
    NewProject(QStringLiteral("Case packer"));
    mechanisms::MechanismWindow *mechanism = NewMechanism("frmConveyor");
    ASSERT_NE(mechanism, nullptr);

    QWidget *part = PartOpen(*mechanism, "cmdPart", "frmPartConveyor");
    Type(*part, "txtValue", 1, QStringLiteral("10"));
    Type(*part, "txtValue", 0, QStringLiteral("2"));
    Type(*part, "txtValue", 2, QStringLiteral("250"));
    Type(*part, "txtValue", 3, QStringLiteral("250"));
    Click(*part, "cmdExit");

    QWidget *rolls = PartOpen(*mechanism, "cmdRollers", "frmRollers");
    Type(*rolls, "txtOD", QStringLiteral("50"));
    Type(*rolls, "txtCount", QStringLiteral("2"));
    Click(*rolls, "cmdExit");
    EXPECT_EQ(mechanism->State(QStringLiteral("RollerState")), QStringLiteral("Valid"));

    GearboxAdd(*mechanism, "10", "95", "0.00005");
    SaveAs(*mechanism, QStringLiteral("Outfeed belt"));
    ExpectByHand(Field("sngNmm"), 954.93, "motor speed, RPM");
    EXPECT_EQ(MechanismRow().Get(QStringLiteral("intConveyorRollCount")).toInt(), 2);

    ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
    search::frmSearchResults *results = SizeSystem(*mechanism);
    ASSERT_NE(results, nullptr);
    const QString chosen = ChooseBest(*results);
    ASSERT_FALSE(chosen.isEmpty());
    const QString report = SearchResultsPrint(*results);
    EXPECT_TRUE(report.contains(chosen)) << report.left(2000).toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Outfeed belt")));
}

} // namespace
