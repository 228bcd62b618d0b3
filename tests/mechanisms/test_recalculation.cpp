// The recalculation of a stored mechanism without its window: each kind by its own model, what it refuses
// and reports, and the exchange import, which recalculates every mechanism it reads.
#include "platform/dao/Recordset.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/recalc/MechanismRecalculate.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "ShaftRowsFixture.h"
#include "fixtures/Rows.h"

#include <QRegularExpression>

#include <map>

namespace {

using fixtures::UnitCode;

// Stores one mechanism of each kind, recalculates it by its id and reads its LeadScrews row back
// to see what was written. EveryKind supplies the rows and their ids, Row takes a fresh snapshot
// of one of them, and Comparable strips the keys so that rows from before and after an import can
// be set side by side. The recalculation gets only an id and a way to show a notice, so whatever
// it computes has to come from the stored inputs. Messages are checked through the dialogs that
// the tests record, and an answer has to be queued before the call that asks for it.
class RecalculationTest : public ShaftRowsFixture {
protected:
    // One mechanism of every kind, with inputs that give each model something to compute; name -> id.
    std::map<QString, std::int32_t> EveryKind()
    {
        std::map<QString, std::int32_t> ids;
        // The name serves twice, as the key of the returned map and as the mechanism's stored
        // name. The import test needs the second: ids may change on the way through a file, but
        // the name still finds the mechanism.
        const auto add = [&](const char *name, const char *mechType, const QVariantMap &values) {
            ids[QLatin1String(name)] = fixtures::AddMechanism(project, QLatin1String(name), QLatin1String(mechType),
                                                              values);
        };
        // 500 mm/s over a lead of 10 mm/rev is 50 rev/s or 3000 rev/min, which the 2:1 gearbox
        // doubles to 6000.
        add("Screw", "Leadscrew",
            {{"sngLead", 10.0},
             {"strLeadUnits", UnitCode("mm/rev")},
             {"sngEffS", 90.0},
             {"sngWs", 20.0},
             {"strWsUnits", UnitCode("kg(m)")},
             {"sngCof", 0.01},
             {"sngNMaxL", 500.0},
             {"strNMaxLUnits", UnitCode("mm/s")},
             {"Reducer1ID", Gearbox("Reducer1", 2.0, 95.0)},
             {"LoadCouplingID", Part("Cylinders", 5.0e-5)}});
        add("Rack", "Rack And Pinion",
            {{"PinionID", Part("Pinions", 1.0e-4, {{"sngOD", 40.0}, {"strODUnits", UnitCode("mm")}})},
             {"sngWs", 15.0},
             {"strWsUnits", UnitCode("kg(m)")},
             {"sngEffS", 95.0},
             {"sngNMaxL", 800.0},
             {"strNMaxLUnits", UnitCode("mm/s")}});
        add("Belt", "Conveyor",
            {{"ConveyorRollsID", Part("ConveyorRolls", 2.0e-4, {{"sngOD", 60.0}, {"strODUnits", UnitCode("mm")}})},
             {"intConveyorRollCount", 2},
             {"sngWp", 5.0},
             {"strWpUnits", UnitCode("kg(m)")},
             {"sngNMaxL", 300.0},
             {"strNMaxLUnits", UnitCode("mm/s")}});
        // 1000 mm/s on a 100 mm roll is 3.183 rev/s or 190.99 rev/min; the 5:1 gearbox makes it
        // the 954.93 expected below.
        add("Web", "Nip Rolls",
            {{"sngWidthWeb", 500.0},
             {"strWidthWebUnits", UnitCode("mm")},
             {"sngTensionWeb", 2.0},
             {"strTensionForceUnits", UnitCode("N")},
             {"strTensionDistanceUnits", UnitCode("mm")},
             {"sngNMaxL", 1000.0},
             {"strNMaxLUnits", UnitCode("mm/s")},
             {"DriveRollsID",
              Part("DriveRolls", 0.002, {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}, {"intCount", 1}})},
             {"Reducer1ID", Gearbox("Reducer1", 5.0, 90.0)}});
        add("Table", "Rotary",
            {{"sngFt", 100.0},
             {"strFtUnits", UnitCode("N")},
             {"sngRadFor", 200.0},
             {"sngRadForUnits", UnitCode("mm")},
             {"DiscID", Part("Discs", 0.64)},
             {"Reducer1ID", Gearbox("Reducer1", 4.0, 80.0)}});
        // The typed inertia is divided by the square of the ratio, 1.0 / 25 = 0.04. The efficiency
        // of 90 stays out of it: with it the figure would be 0.044, well beyond the tolerance.
        add("Typed", "Direct Entry",
            {{"sngFAdd", 10.0},
             {"strFAddUnits", UnitCode("N-m")},
             {"sngJTrRot", 1.0},
             {"sngJTrRotUnits", UnitCode("kg-m^2")},
             {"Reducer1ID", Gearbox("Reducer1", 5.0, 90.0)}});
        // Stored as not calculated, so that a mark found later can only come from the
        // recalculation.
        add("Stage", "Linear", {{"intCoilsCount", 2}, {"logResultsCalculated", false}});
        add("Cylinder", "ACTUATOR", {{"sngStroke", 200.0}, {"strStrokeUnits", UnitCode("mm")}});
        return ids;
    }

    static QVariantMap Row(std::int32_t mechId)
    {
        // Reads the table itself and not the shared recordset, so the tests see what was really
        // stored.
        const auto row = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                                           dao::RecordsetType::Snapshot, {mechId});
        QVariantMap values;
        for (const QString &name : row->FieldNames())
            values.insert(name, row->Get(name));
        return values;
    }

    // The columns a copy of the mechanism must share with it: all but the keys.
    static QVariantMap Comparable(QVariantMap values)
    {
        for (const char *key : {"MechID", "ProjectID"})
            values.remove(QLatin1String(key));
        // The parts are stored as rows of their own, so the columns that link to them hold keys
        // too and say nothing about the figures.
        for (const database::PartLink &link : database::PartLinks())
            values.remove(link.idColumn);
        return values;
    }
};

TEST_F(RecalculationTest, EachKindIsComputedByItsOwnModel)
{
    const std::map<QString, std::int32_t> ids = EveryKind();
    // A figure of each kind, worked by hand (see the load-model tests), and the row made stale first.
    const struct {
        const char *name;
        const char *field;
        double expected;
    } cases[] = {
        {"Screw", "sngNmm", 6000.0},                            // 500 mm/s / 10 mm/rev x 2
        {"Rack", "sngNmm", 381.97},                             // 800 / (pi x 40) x 60
        {"Belt", "sngNmm", 95.49},                              // 300 / (pi x 60) x 60
        {"Web", "sngNmm", 954.93},   {"Table", "sngTqT", 6.25}, // 100 N x 0.2 m / (4 x 0.8)
        {"Typed", "sngJTr", 0.04},
    };
    for (const auto &c : cases) {
        const std::int32_t mechId = ids.at(QLatin1String(c.name));
        // 999 lies outside the tolerance of every expected figure, so a recalculation that wrote
        // nothing would fail. The column name has to be put into the text, since SQL binds only
        // values; the id is bound.
        Databases().dbMech->Execute(
            QStringLiteral("UPDATE LeadScrews SET %1 = 999, logResultsCalculated = 0 WHERE MechID = ?")
                .arg(QLatin1String(c.field)),
            {mechId});
        EXPECT_TRUE(mechanisms::MechanismRecalculate(mechId, texts::ShowNotice)) << c.name;
        const QVariantMap row = Row(mechId);
        // The tolerance is a thousandth of the figure, 6 for 6000 and 0.00004 for 0.04, so that
        // small and large figures are judged alike and the rounded expectations still hold.
        EXPECT_NEAR(row[c.field].toDouble(), c.expected, c.expected * 1e-3) << c.name;
        EXPECT_TRUE(row["logResultsCalculated"].toBool()) << c.name;
        dao::Recordset &shared = mechanisms::Mechanisms();
        EXPECT_EQ(dao::ToLong(shared.Get("MechID")), mechId) << c.name << ": the shared recordset stands on it";
    }
    EXPECT_TRUE(mechanisms::MechanismRecalculate(ids.at("Stage"), texts::ShowNotice));
    EXPECT_TRUE(Row(ids.at("Stage"))["logResultsCalculated"].toBool()) << "a linear motor is only marked";
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(RecalculationTest, WhatIsNotRecalculated)
{
    const std::map<QString, std::int32_t> ids = EveryKind();
    EXPECT_FALSE(mechanisms::MechanismRecalculate(-1, texts::ShowNotice));
    // No stored row has this id. The answer is false without any message, as for -1.
    EXPECT_FALSE(mechanisms::MechanismRecalculate(987654, texts::ShowNotice));

    const QVariantMap cylinder = Row(ids.at("Cylinder"));
    // True although nothing is computed: false is kept for a row that is missing or could not be
    // calculated, and a kind without a load is neither.
    EXPECT_TRUE(mechanisms::MechanismRecalculate(ids.at("Cylinder"), texts::ShowNotice));
    EXPECT_EQ(Row(ids.at("Cylinder")), cylinder) << "an electric cylinder computes no load of its own";
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(RecalculationTest, AFailureIsReportedOnceAndARefusalIsOnlyTold)
{
    const std::int32_t unknownUnit = Mechanism(
        "Rotary", {{"sngFt", 5.0}, {"strFtUnits", UnitCode("furlong")}, {"logResultsCalculated", false}});
    const QVariantMap before = Row(unknownUnit);
    std::vector<error_dialog::ReportedError> reports;
    {
        // The capture lives only in this block, so the refusal further down is met by the dialogs
        // and not by it.
        error_dialog::PlainErrorCapture told; // a unit the conversions do not know is told plainly, naming it
        EXPECT_FALSE(mechanisms::MechanismRecalculate(unknownUnit, texts::ShowNotice));
        // Must stop the test when it fails, because the next line reads the first entry.
        ASSERT_EQ(told.Told().size(), 1u);
        EXPECT_TRUE(told.Told()[0].description.contains("furlong")) << told.Told()[0].description.toStdString();
    }
    // Compares the whole row, so neither a half-computed figure nor the calculated mark may have
    // been written before the failure.
    EXPECT_EQ(Row(unknownUnit), before);

    // The load is divided by the ratio, so a ratio of 0 leaves nothing to compute and the
    // mechanism is turned down.
    const std::int32_t noRatio = Mechanism("Direct Entry", {{"Reducer1ID", Gearbox("Reducer1", 0.0, 90.0)}});
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(mechanisms::MechanismRecalculate(noRatio, texts::ShowNotice));
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    EXPECT_TRUE(reports.empty()) << "a refusal is no error";
}

// A project holding one mechanism of every kind goes out to an exchange file and into an empty database:
// each mechanism comes back with the figures it had, also when the file's figures were changed on the way.
TEST_F(RecalculationTest, AnImportedProjectIsRecalculatedToTheSameFigures)
{
    const std::map<QString, std::int32_t> ids = EveryKind();
    std::map<QString, QVariantMap> original;
    for (const auto &[name, mechId] : ids) {
        EXPECT_TRUE(mechanisms::MechanismRecalculate(mechId, texts::ShowNotice)) << name.toStdString();
        // Taken after the recalculation, so these are the computed figures that the file will
        // carry.
        original[name] = Comparable(Row(mechId));
    }
    QString file = QString::fromUtf8(shell::ExchangeText({project}));
    // Figures no model would give. The linear motor and the cylinder compute no load: they keep what the
    // file says.
    const QStringList altered = {"sngJTr", "sngJLTr", "sngTqAdd", "sngTqO", "sngNmm"};
    // Each figure stands on a line of its own, and the multiline option lets the anchors match
    // there. The equals sign right after the name keeps sngJTr from also catching sngJTrRot, which
    // is an input and must survive.
    for (const QString &field : altered)
        file.replace(QRegularExpression(QStringLiteral("^(%1)=(.+)$").arg(field), QRegularExpression::MultilineOption),
                     QStringLiteral("\\1=12345"));
    // If the pattern matched nothing, the import would get the right figures from the file and the
    // comparison would prove nothing.
    ASSERT_TRUE(file.contains("sngJTr=12345"));

    dao::Database &db = *Databases().dbMech;
    // The tables are emptied so that each row read below was written by the import.
    for (const char *table : {"Projects", "LeadScrews", "Profiles", "ProfilePoints"})
        db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    for (const database::PartLink &link : database::PartLinks())
        db.Execute(QStringLiteral("DELETE FROM %1").arg(link.table));

    const shell::ImportSummary summary = shell::ExchangeImport(file.toUtf8(), 0);
    // Without this count a mechanism lost by the import would go unnoticed, as the loop visits
    // only those that arrived.
    ASSERT_EQ(summary.mechanisms, static_cast<int>(ids.size()));
    for (const std::int32_t mechId : summary.mechanismIds) {
        const QVariantMap imported = Comparable(Row(mechId));
        const QString name = imported["MechName"].toString();
        ASSERT_TRUE(original.count(name)) << name.toStdString();
        const bool computesLoad = name != "Stage" && name != "Cylinder";
        // Compared exactly, without a tolerance: the same model on the same inputs has to give the
        // same figures. For the two kinds without a load only the altered columns are left out;
        // their other columns must still agree.
        for (auto it = original[name].cbegin(); it != original[name].cend(); ++it) {
            if (computesLoad || !altered.contains(it.key())) {
                EXPECT_EQ(imported[it.key()], it.value()) << name.toStdString() << ": " << it.key().toStdString();
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
