// A full servo search with a 20-segment profile over the synthetic catalog (10,000+ systems): every row's
// results written in one transaction, pending events let through on a time slice, Cancel looked at after
// every row. The catalog and the mechanism are built once; each iteration is one search as the sizing
// window runs it (mechanism, profile and margins read once, then the loop).
#include "bench/catalog/SyntheticCatalog.h"
#include "common/state/AppState.h"
#include "common/units/UnitTables.h"
#include "database/Databases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "search/SearchLoop.h"
#include "search/SearchProgress.h"
#include "search/SystemCalculations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

QString Code(const char *unit)
{
    return QString::fromLatin1(unit).leftJustified(10, QLatin1Char(' '));
}

void AddRow(dao::Database &db, const QString &table, const QVariantMap &values)
{
    auto rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    rs->AddNew();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        rs->Set(it.key(), it.value());
    rs->Update();
}

// A program folder with the synthetic catalog and one rotary mechanism whose profile has 20 segments:
// five moves of accelerate, run, decelerate and dwell, each at another speed.
class SearchBench {
public:
    SearchBench() : settings_(dir_.path())
    {
        const QString folder = dir_.path() + QLatin1Char('/');
        Program().AppFolder = folder;
        counts_ = bench::BuildSyntheticCatalog(QV_SOURCE_DATA_DIR, (folder + QStringLiteral("systems.mdb")).toStdString());
        mdlDatabase::DatabasesCreateMissing(QStringLiteral(QV_SOURCE_DATA_DIR));
        mdlDatabase::DatabasesOpen();
        Units::SetUnitTableSource({[] { return Databases().tblUnitTypes.get(); },
                                   [] { return Databases().tblConversions.get(); }});
        AddMechanism();
    }
    ~SearchBench() { mdlDatabase::DatabasesClose(); }

    long long Systems() const { return counts_.servoSystems; }

private:
    void AddMechanism()
    {
        dao::Database &mech = *Databases().dbMech;
        AddRow(mech, QStringLiteral("Projects"), {{QStringLiteral("PROJECTNAME"), QStringLiteral("Bench")}});
        AddRow(mech, QStringLiteral("LeadScrews"),
               {{QStringLiteral("ProjectID"), 1}, {QStringLiteral("MechName"), QStringLiteral("Axis")},
                {QStringLiteral("MechType"), QStringLiteral("Rotary")}, {QStringLiteral("sngTqFrictWO"), 0.3},
                {QStringLiteral("sngTqGrav"), 0.2}, {QStringLiteral("sngTqGravUnits"), Code("N-m")},
                {QStringLiteral("sngJLTr"), 0.0005}, {QStringLiteral("sngJTr"), 0.0005},
                {QStringLiteral("sngJTrUnits"), Code("kg-m^2")}});
        AddRow(mech, QStringLiteral("Profiles"), {{QStringLiteral("MechID"), 1}, {QStringLiteral("ValidProfile"), true}});
        double time = 0.0;
        auto point = [&](double speed, double dt) {
            time += dt;
            AddRow(mech, QStringLiteral("ProfilePoints"),
                   {{QStringLiteral("ProfileID"), 1}, {QStringLiteral("sngTime"), time},
                    {QStringLiteral("sngTimeUnits"), Code("sec")}, {QStringLiteral("sngSpeed"), speed},
                    {QStringLiteral("sngSpeedUnits"), Code("RPM")}, {QStringLiteral("LoadTorqueRequired"), false}});
        };
        point(0.0, 0.0);
        for (int move = 0; move < 5; ++move) {
            const double speed = (move % 2 == 0 ? 1.0 : -1.0) * (800.0 + 400.0 * move);
            point(speed, 0.05);
            point(speed, 0.2);
            point(0.0, 0.05);
            point(0.0, 0.1);
        }
        Current().CurrentMechID = 1;
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {1});
    }

    QTemporaryDir dir_;
    settings::ScopedSettingsFolder settings_;
    bench::CatalogCounts counts_;
};

// The sizing window's statement for every rotary servo family of the catalog (servo, direct drive,
// gearmotor, A&D).
const QString kServoFamilies = QStringLiteral(
    "SELECT * FROM Systems WHERE SystemTypeID = 1 OR SystemTypeID = 2 OR SystemTypeID = 3 OR SystemTypeID = 4 "
    "OR SystemTypeID = 5 OR SystemTypeID = 10 OR SystemTypeID = 20 OR SystemTypeID = 30");

void BM_FullServoSearch(benchmark::State &state)
{
    static SearchBench bench;
    SharedDatabases &d = Databases();
    SilentProgress progress;
    int rows = 0;
    for (auto _ : state) {
        d.rsSearchResults = d.dbSystems->OpenRecordset(kServoFamilies);
        SystemCalculator calculator(MechanismParts::Profile, CalcSetting::SearchRun);
        const SearchRunReport report =
            RunOverRows(*d.dbSystems, *d.rsSearchResults, ResultKind::Servo, progress,
                        [&](dao::Recordset &row) { return calculator.ServoComplex(row, ServoOptions{}); });
        rows = report.done;
        benchmark::DoNotOptimize(report);
    }
    state.counters["systems"] = rows;
}
BENCHMARK(BM_FullServoSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
