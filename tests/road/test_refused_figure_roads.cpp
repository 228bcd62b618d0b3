// A stored mechanism whose rows hold a figure its field's rule refuses (another program's edit, a row of an older
// version), still marked calculated beside it: every road that calculates it or uses its results judges the rows
// first, takes it as not calculated, marks it so and says what it says for a mechanism saved with a part not
// valid. Nothing is calculated with the figure and nothing else of the mechanism is written.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "power/windows/frmPowerSupplySize.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/recalc/MechanismRecalculate.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>

#include <functional>

namespace {

using fixtures::UnitCode;

std::int32_t Part(const char *table, double inertia, const QVariantMap &more = {})
{
    QVariantMap values = more;
    values.insert("strDefinedBy", "Inertia direct entry");
    values.insert("sngJ", inertia);
    values.insert("strJUnits", UnitCode("kg-m^2"));
    return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table), values));
}

std::int32_t Gearbox(double ratio, double efficiencyPercent)
{
    return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QStringLiteral("Reducer1"),
                                                      {{"ReducerDefine", "Gearbox"},
                                                       {"sngGr", ratio},
                                                       {"sngEffGr", efficiencyPercent},
                                                       {"sngJ", 0.0},
                                                       {"strJUnits", UnitCode("kg-m^2")}}));
}

// A mechanism of each kind the cases use, with inputs its model computes a load from.
QVariantMap Inputs(const QString &mechType)
{
    if (mechType == QLatin1String("Leadscrew"))
        return {{"sngLead", 10.0},
                {"strLeadUnits", UnitCode("mm/rev")},
                {"sngEffS", 90.0},
                {"sngWs", 20.0},
                {"strWsUnits", UnitCode("kg(m)")},
                {"sngCof", 0.01},
                {"sngNMaxL", 500.0},
                {"strNMaxLUnits", UnitCode("mm/s")},
                {"reducersflag", true},
                {"Reducer1ID", Gearbox(2.0, 95.0)},
                {"LoadCouplingID", Part("Cylinders", 5.0e-5)}};
    if (mechType == QLatin1String("Nip Rolls"))
        return {{"sngWidthWeb", 500.0},
                {"strWidthWebUnits", UnitCode("mm")},
                {"sngTensionWeb", 2.0},
                {"strTensionForceUnits", UnitCode("N")},
                {"strTensionDistanceUnits", UnitCode("mm")},
                {"sngNMaxL", 1000.0},
                {"strNMaxLUnits", UnitCode("mm/s")},
                {"DriveRollsID",
                 Part("DriveRolls", 0.002, {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}, {"intCount", 1}})},
                {"reducersflag", true},
                {"Reducer1ID", Gearbox(5.0, 90.0)}};
    if (mechType == QLatin1String("Rotary"))
        return {{"sngFt", 100.0},
                {"strFtUnits", UnitCode("N")},
                {"sngRadFor", 200.0},
                {"sngRadForUnits", UnitCode("mm")},
                {"sngNMaxL", 20000.0},
                {"strNMaxLUnits", UnitCode("RPM")},
                {"DiscID", Part("Discs", 0.64)}};
    return {{"ConveyorRollsID", Part("ConveyorRolls", 2.0e-4, {{"sngOD", 60.0}, {"strODUnits", UnitCode("mm")}})},
            {"intConveyorRollCount", 2},
            {"sngWp", 5.0},
            {"strWpUnits", UnitCode("kg(m)")},
            {"sngNMaxL", 300.0},
            {"strNMaxLUnits", UnitCode("mm/s")}};
}

// A refused figure written into a calculated mechanism's rows, in the mechanism row or a part row of a kind.
struct Figure {
    const char *mechType, *table, *field;
    double value;
};
const Figure kFigures[] = {
    {"Leadscrew", "LeadScrews", "sngDs", -5},    // the screw's diameter
    {"Leadscrew", "Cylinders", "sngJ", -5},      // the load coupling's inertia
    {"Leadscrew", "Reducer1", "sngGr", -5},      // the gearbox's ratio
    {"Nip Rolls", "DriveRolls", "intCount", -5}, // the number of drive rolls
    {"Nip Rolls", "Reducer1", "sngEffGr", 0},    // a gearbox without efficiency
    {"Rotary", "Discs", "sngJ", -5},             // the table's inertia
    {"Conveyor", "ConveyorRolls", "sngW", -5},   // a roll's weight
};

class RefusedFigureRoads : public road::FirstStart {
protected:
    struct Made {
        std::int32_t projectId = 0;
        std::int32_t mechId = 0;
        QString name;
    };

    // A mechanism of the figure's kind in a project of its own, calculated, with a 1/3 trapezoid stored through
    // the profile editor and a servo system selected; then the figure written as another program writes it.
    Made Calculated(const Figure &figure)
    {
        static int made = 0;
        Made m;
        m.name = QStringLiteral("Axis %1").arg(++made);
        m.projectId = fixtures::AddProject(QStringLiteral("Line %1").arg(made));
        QVariantMap values = Inputs(QLatin1String(figure.mechType));
        values.insert("SelectedSystem", ServoSystem());
        values.insert("SavedSystemIsStepper", false);
        m.mechId = fixtures::AddMechanism(m.projectId, m.name, QLatin1String(figure.mechType), values);
        EXPECT_TRUE(mechanisms::MechanismRecalculate(m.mechId, texts::ShowNotice));
        Main().ProjectTreeFill();
        Main().TreeSelect(m.projectId, m.mechId);
        Trigger("mnuDuviriProfile");
        if (auto *profile = Shown<profile::frmTriangleProfile>()) {
            SaveThirdTrapezoid(*profile, "100", "0.6", "0.4");
            Click(*profile, "cmdExit");
            QApplication::processEvents();
        }
        EXPECT_TRUE(Flag(QStringLiteral("SELECT ValidProfile FROM Profiles WHERE MechID = ?"), m.mechId))
            << fixtures::DatabaseContent(*Databases().dbMech)
                   .filter(QStringLiteral("Profiles|"))
                   .join(u'\n')
                   .toStdString()
            << dialogs.ShownTexts().join(u'\n').toStdString();
        Write(m.mechId, figure);
        return m;
    }

    static std::int32_t ServoSystem()
    {
        const auto row = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT SystemID FROM Systems WHERE SystemName = ?"), dao::RecordsetType::Snapshot,
            {QStringLiteral("VX-04-2-H / VD-G1 230 V")});
        EXPECT_FALSE(row->Eof());
        return row->Eof() ? -1 : dao::ToLong(row->Get(0));
    }

    static void Write(std::int32_t mechId, const Figure &figure)
    {
        const qint64 written = fixtures::SetMechanismFigure(mechId, QLatin1String(figure.table),
                                                            QLatin1String(figure.field), figure.value);
        EXPECT_EQ(written, 1) << figure.table << "." << figure.field;
    }

    static bool Flag(const QString &sql, std::int32_t mechId)
    {
        const auto row = Databases().dbMech->OpenRecordset(sql, dao::RecordsetType::Snapshot, {mechId});
        return !row->Eof() && !dao::IsNull(row->Get(0)) && dao::ToBool(row->Get(0));
    }

    // The rows of the mechanism and its parts, and its profile unless `withProfile` is false.
    static QStringList MechanismContent(bool withProfile)
    {
        QStringList content = fixtures::DatabaseContent(*Databases().dbMech);
        content.removeIf([&](const QString &row) {
            const QString table = row.section(u'|', 0, 0);
            if (table == QLatin1String("LeadScrews") || (withProfile && table.startsWith(QLatin1String("Profile"))))
                return false;
            return database::PartLinkOfTable(table) == nullptr;
        });
        return content;
    }
};

TEST_F(RefusedFigureRoads, EveryRoadTakesAMechanismHoldingARefusedFigureAsNotCalculated)
{
    const auto text = [](int number) { return texts::LoadLanguageString(number); };
    const struct Road {
        const char *name;
        std::function<void(const Made &)> run;
        QString said;      // the message, or the start of it
        bool keepsProfile; // false: the profile is stored as not valid, as for any mechanism without results
    } roads[] = {
        {"recalculation",
         [](const Made &m) { EXPECT_FALSE(mechanisms::MechanismRecalculate(m.mechId, texts::ShowNotice)); }, text(2578),
         true},
        {"main window's Size system",
         [this](const Made &m) {
             Main().TreeSelect(m.projectId, m.mechId);
             Trigger("mnuSizeMotor");
         },
         text(2620), true},
        {"sizing window",
         [](const Made &m) {
             Current().CurrentProjectID = m.projectId;
             std::unique_ptr<QWidget> search(ui::OpenWindow(QStringLiteral("frmSearch"), nullptr));
             ASSERT_NE(search, nullptr);
             QMetaObject::invokeMethod(search.get(), "SearchSetup", Qt::DirectConnection, Q_ARG(int, m.mechId));
         },
         text(2635), true},
        {"power supply sizing",
         [this](const Made &m) {
             Main().TreeSelect(m.projectId);
             Trigger("mnuPowerSupply");
             if (auto *power = Shown<power::frmPowerSupplySize>())
                 power->close();
             QApplication::processEvents();
         },
         text(3683).arg(QString()).section(u'"', 2, 2), true},
        {"profile editor",
         [this](const Made &m) {
             Main().TreeSelect(m.projectId, m.mechId);
             Trigger("mnuDuviriProfile");
             if (auto *profile = Shown<profile::frmTriangleProfile>())
                 Click(*profile, "cmdExit");
             QApplication::processEvents();
         },
         text(2541), false},
    };
    for (const Figure &figure : kFigures) {
        const Made m = Calculated(figure);
        for (const Road &road : roads) {
            SCOPED_TRACE(std::string(road.name) + ", " + figure.table + "." + figure.field);
            // As another program leaves it: the figure beside results marked calculated and a valid profile.
            Databases().dbMech->Execute(
                QStringLiteral("UPDATE LeadScrews SET logResultsCalculated = True WHERE MechID = ?"), {m.mechId});
            Databases().dbMech->Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = True WHERE MechID = ?"),
                                        {m.mechId});
            const QStringList before = MechanismContent(road.keepsProfile);
            const std::size_t shown = dialogs.Shown().size();
            dialogs.QueueAnswer(ui::Answer::OK);
            road.run(m);
            const QStringList said = dialogs.ShownTexts().mid(static_cast<qsizetype>(shown));
            EXPECT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
            EXPECT_TRUE(!said.isEmpty() && said.back().contains(road.said)) << said.join(u'\n').toStdString();
            if (road.keepsProfile) {
                EXPECT_TRUE(Flag(QStringLiteral("SELECT ValidProfile FROM Profiles WHERE MechID = ?"), m.mechId));
            }
            EXPECT_FALSE(
                Flag(QStringLiteral("SELECT logResultsCalculated FROM LeadScrews WHERE MechID = ?"), m.mechId));
            Databases().dbMech->Execute(
                QStringLiteral("UPDATE LeadScrews SET logResultsCalculated = True WHERE MechID = ?"), {m.mechId});
            EXPECT_EQ(MechanismContent(road.keepsProfile), before)
                << fixtures::ContentChanges(before, MechanismContent(road.keepsProfile));
        }
    }
}

// A print writes nothing: the report of such a mechanism prints its inputs without the results, says why once,
// and leaves the mark as it found it.
TEST_F(RefusedFigureRoads, TheReportPrintsTheInputsWithoutResultsAndWritesNothing)
{
    const Made m = Calculated({"Leadscrew", "Cylinders", "sngJ", -5});
    Databases().dbMech->Execute(QStringLiteral("UPDATE LeadScrews SET logResultsCalculated = True WHERE MechID = ?"),
                                {m.mechId});
    const QStringList before = MechanismContent(true);
    const QString pdf = ProgramFile(QStringLiteral("MechResults.PDF"));
    QFile::remove(pdf);
    desktop::ScopedOpenRecorder viewer;
    dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(*setup, "cmdPrint"); });
    dialogs.QueueAnswer(ui::Answer::OK);
    Main().TreeSelect(m.projectId, m.mechId);
    const qsizetype shown = dialogs.ShownTexts().size();
    Trigger("mnuMechanismPrint");
    const QStringList said = dialogs.ShownTexts().mid(shown);
    EXPECT_EQ(said, (QStringList{QStringLiteral("frmReportSetup"), texts::LoadLanguageString(3795)}))
        << said.join(u'\n').toStdString();
    EXPECT_EQ(viewer.Requests().size(), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(texts::LoadLanguageString(2305))) << text.toStdString();
    EXPECT_FALSE(text.contains(texts::LoadLanguageString(1838))) << text.toStdString();
    EXPECT_EQ(MechanismContent(true), before) << fixtures::ContentChanges(before, MechanismContent(true));
}

// The rows of reducers taken away stay named, and the load model reads them: the window's save judges them too,
// though no part of the window shows them.
TEST_F(RefusedFigureRoads, AWindowsSaveJudgesTheRowsItDoesNotShow)
{
    const Made m = Calculated({"Leadscrew", "Reducer1", "sngGr", -5});
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE LeadScrews SET reducersflag = False, logResultsCalculated = True WHERE MechID = ?"),
        {m.mechId});
    const auto motorSpeed = [&m] {
        return Databases()
            .dbMech
            ->OpenRecordset(QStringLiteral("SELECT sngNmm FROM LeadScrews WHERE MechID = ?"),
                            dao::RecordsetType::Snapshot, {m.mechId})
            ->Get(0);
    };
    const dao::Value before = motorSpeed();
    Main().TreeSelect(m.projectId, m.mechId);
    Main().MechanismOpen();
    auto *window = Shown<mechanisms::MechanismWindow>();
    ASSERT_NE(window, nullptr);
    dialogs.QueueAnswer(ui::Answer::OK); // not calculated, and the profile stored not valid with it: one box
    const qsizetype shown = dialogs.ShownTexts().size();
    Click(*window, "cmdSave");
    ASSERT_EQ(dialogs.ShownTexts().size(), shown + 1);
    EXPECT_TRUE(dialogs.ShownTexts().back().startsWith(texts::LoadLanguageString(2578)))
        << dialogs.ShownTexts().back().toStdString();
    EXPECT_FALSE(Flag(QStringLiteral("SELECT logResultsCalculated FROM LeadScrews WHERE MechID = ?"), m.mechId));
    EXPECT_EQ(motorSpeed(), before) << "calculated with a ratio of -5";
    window->hide();
    window->deleteLater();
    QApplication::processEvents();
}

// The electric cylinder computes no load of its own: its sizing reads its stored figures, and judges them first.
TEST_F(RefusedFigureRoads, TheElectricCylindersSizingJudgesItsFigures)
{
    const std::int32_t projectId = fixtures::AddProject(QStringLiteral("Press"));
    const std::int32_t mechId = fixtures::AddMechanism(
        projectId, QStringLiteral("Cylinder"), QStringLiteral("ACTUATOR"),
        {{"sngStroke", -5.0}, {"strStrokeUnits", UnitCode("mm")}, {"logResultsCalculated", true}});
    Main().ProjectTreeFill();
    Main().TreeSelect(projectId, mechId);
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger("mnuSizeMotor");
    EXPECT_TRUE(dialogs.ShownTexts().contains(texts::LoadLanguageString(2635)))
        << dialogs.ShownTexts().join(u'\n').toStdString();
    EXPECT_FALSE(Flag(QStringLiteral("SELECT logResultsCalculated FROM LeadScrews WHERE MechID = ?"), mechId));
    if (QWidget *search = ShownWindow("frmActuatorSearch"))
        search->close();
    QApplication::processEvents();
}

} // namespace
