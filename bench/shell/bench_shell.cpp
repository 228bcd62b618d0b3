// What the user waits for around the project window, on a program folder as a later start finds it.
//
// BM_ExchangeRoundTrip: 200 mechanisms with a row in every part table and 21 profile points, exported to an
// exchange file and imported again (numbered anew, their loads computed afresh); the CPU time of each half
// is shown as export_cpu_ms and import_cpu_ms. With QV_BENCH_EXCHANGE_COPY set to a folder, a project with a
// mechanism of each kind is added after the timed rounds, both projects are exported to exchange.txt there
// and imported, and the projects database is copied there as mech.mdb: what two builds write and read, to
// compare.
//
// BM_CatalogSpecSheet/N: "Print System Specs" of the catalog browser for a servo system of the synthetic
// catalog of N servo systems (motor, drive and curve sheets in one document), the catalog as a later start
// finds it. The first sheet of the process is printed before the timed ones and its time shown apart
// (first_ms, its CPU time first_cpu_ms), with the growth of the process's peak memory it caused
// (first_peak_mib). Run each size alone in a fresh process (--benchmark_filter=CatalogSpecSheet/10000/);
// 40,000 shows whether the first sheet grows with the catalog.
//
// BM_FirstCurveWindow: the speed-torque curve window of a servo system as the servo results window opens it
// ("Curve" with the system's row selected, the required points drawn), the first curve window of the
// process; the growth of the process's peak memory is shown as peak_mib. Run it alone in a fresh process
// with --benchmark_filter=FirstCurve.
//
// BM_StartupWork/N: a start of the program on the synthetic catalog of N servo systems (10,000, and 40,000 to
// show that the start does not grow with the catalog), from opening the databases to the project window
// shown, without the time the splash stays up. The folder was made and started once before by another
// process (its files are not new, the user's settings are there), and the start is the first of this
// process, as every start is: run each alone in a fresh process with --benchmark_filter=StartupWork/10000/ (or
// StartupWork/40000/). whole_file_checks counts the database opens of the start that read their file whole.
//
// BM_CatalogUpdate/N: the start that takes over a delivered catalog ("newsystems.mdb") of N servo systems, from
// opening the databases to their being open with the new catalog in place. The folder was started once before by
// another process (the catalog in use is as a later start finds it); the delivered file is the same synthetic
// catalog but for the systems it no longer holds, and 200 mechanisms select a system each: the vendor's systems it
// keeps, those it dropped and the user's own systems, which the update carries into it. Run each size alone in a
// fresh process (--benchmark_filter=CatalogUpdate/10000/, CatalogUpdate/50000/); whole_file_checks counts the
// database opens that read their file whole, kept_mechanisms the mechanisms whose selection names their system.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Types.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/SystemRows.h"
#include "reports/windows/builders/ProgramReportWindows.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/main/MechanismKinds.h"
#include "shell/startup/DatabasesStartup.h"
#include "shell/windows/Startup.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "app/windows/ProgramWindows.h"
#include "MechanismRows.h"
#include "bench/SmokeRun.h"
#include "bench/catalog/SyntheticCatalog.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int kMechanisms = bench::Sized(200, 12);
constexpr std::int32_t kServoSystem = 106; // a demo servo system, kept in the synthetic catalog

// The process's peak resident memory so far (VmHWM), in MiB.
double PeakMemoryMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
// The CPU time the process has used so far, in ms.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
constexpr int kProfilePoints = 21;

// The catalog sizes of the benchmarks that take one (servo systems): 10,000, and 40,000 to show what grows
// with the catalog; a smoke run takes the small catalog alone.
void CatalogSizes(benchmark::internal::Benchmark *benchmark)
{
    if (bench::SmokeRun())
        benchmark->Arg(bench::kSmokeCatalogSize.servoSystems);
    else
        benchmark->Arg(10000)->Arg(40000);
}

// A program folder of its own: the synthetic catalog and the projects database, made at first use.
class ProgramFolder {
public:
    explicit ProgramFolder(bench::CatalogSize size = bench::Sized(bench::CatalogSize{}, bench::kSmokeCatalogSize))
        : settings_(dir_.path())
    {
        Program().AppFolder = dir_.path() + QLatin1Char('/');
        QFile::link(QStringLiteral(QV_SOURCE_DATA_DIR), File("data")); // the scripts a program folder carries
        bench::BuildSyntheticCatalog(QV_SOURCE_DATA_DIR, File("systems.mdb").toStdString(), size);
        database::DatabasesCreateMissing(QStringLiteral(QV_SOURCE_DATA_DIR));
    }

    QString File(const char *name) const { return Program().AppFolder + QLatin1String(name); }
    QString File(const QString &name) const { return Program().AppFolder + name; }

    // What the reports need beside the databases: the templates and the chart libraries.
    void ReportFiles()
    {
        const QDir templates(QStringLiteral(QV_SOURCE_DATA_DIR "/reports"));
        for (const QString &name : templates.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
            QFile::copy(templates.filePath(name), File(name));
        for (const char *library : {"libTracelumen.so", "libCurvolux.so"})
            QFile::link(QStringLiteral(QV_PROGRAM_DIR "/") + QLatin1String(library), File(library));
    }

    // The databases as a start some time after they were last written finds them.
    void Age()
    {
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
        for (const char *name : {"systems.mdb", "mech.mdb"}) {
            QFile file(File(name));
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(earlier, QFileDevice::FileModificationTime);
        }
    }

private:
    QTemporaryDir dir_;
    settings::ScopedSettingsFolder settings_;
};

// The program set up on the folder (report files, every window, the databases opened, an hour after they
// were written) with the demo servo system chosen.
void ServoSystemChosen(ProgramFolder &folder)
{
    folder.ReportFiles();
    folder.Age();
    RegisterProgramWindows();
    database::DatabasesOpen();
    shell::FirstTimeSetup();
}

// A mechanism of each kind, one with its text columns Null and one with them empty, and names with line
// breaks, backslashes and letters beyond ASCII, in a project of their own; with the benchmark's project
// exported to `folder`/exchange.txt and imported, the projects database copied to `folder`/mech.mdb.
void ExchangeCopies(ProgramFolder &programFolder, std::int32_t benchProject, const QString &folder)
{
    const std::int32_t kinds = fixtures::AddProject(QStringLiteral("Kinds \\ \u00dcbersicht"));
    int seed = kMechanisms + 50; // figures of other sizes than the timed mechanisms'
    for (const shell::MechanismCommand &kind : MechanismKinds())
        shelltest::FullMechanismAdd(kinds, kind.MechType() + QStringLiteral(" \\ \u00e4\r\nline"), ++seed, 3,
                                    kind.MechType());
    for (const QVariant &text : {QVariant(), QVariant(QStringLiteral(""))}) {
        QVariantMap mechanism;
        for (const dao::FieldDef &field : Databases().dbMech->TableDefinition(QStringLiteral("LeadScrews")).Fields)
            if (field.Type == dao::FieldType::Text && field.Name != "MechName" && field.Name != "MechType")
                mechanism.insert(field.Name, text);
        fixtures::AddMechanism(kinds, text.isNull() ? QStringLiteral("Nulls") : QStringLiteral("Empties"),
                               QStringLiteral("ACTUATOR"), mechanism);
    }
    const QByteArray file = shell::ExchangeText({benchProject, kinds});
    QDir().mkpath(folder);
    QFile exported(folder + QStringLiteral("/exchange.txt"));
    if (exported.open(QIODevice::WriteOnly | QIODevice::Truncate))
        exported.write(file);
    shell::ExchangeImport(file, 0);
    database::DatabasesClose();
    QFile::remove(folder + QStringLiteral("/mech.mdb"));
    QFile::copy(programFolder.File("mech.mdb"), folder + QStringLiteral("/mech.mdb"));
    database::DatabasesOpen();
}

void BM_ExchangeRoundTrip(benchmark::State &state)
{
    ProgramFolder folder;
    database::DatabasesOpen();
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Exchange"));
    for (int m = 0; m < kMechanisms; ++m)
        shelltest::FullMechanismAdd(project, QStringLiteral("Axis %1").arg(m), m, kProfilePoints,
                                    QStringLiteral("ACTUATOR"));
    int mechanisms = 0;
    double exportMs = 0;
    double importMs = 0;
    for (auto _ : state) {
        shell::ExportCount count;
        const double start = ProcessCpuMs();
        const QByteArray file = shell::ExchangeText({project}, &count);
        const double exported = ProcessCpuMs();
        const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
        exportMs += exported - start;
        importMs += ProcessCpuMs() - exported;
        mechanisms = summary.mechanisms;
        if (count.mechanisms != kMechanisms || summary.mechanisms != kMechanisms)
            state.SkipWithError("the round trip did not carry every mechanism");
    }
    state.counters["mechanisms"] = mechanisms;
    state.counters["export_cpu_ms"] = exportMs / static_cast<double>(state.iterations());
    state.counters["import_cpu_ms"] = importMs / static_cast<double>(state.iterations());
    const QString copy = qEnvironmentVariable("QV_BENCH_EXCHANGE_COPY"); // to compare what two builds write and read
    if (!copy.isEmpty())
        ExchangeCopies(folder, project, copy);
    database::DatabasesClose();
}
BENCHMARK(BM_ExchangeRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(3, 1));

void BM_CatalogSpecSheet(benchmark::State &state)
{
    const int servoSystems = static_cast<int>(state.range(0));
    ProgramFolder folder(bench::CatalogSize{servoSystems, servoSystems / 10});
    desktop::ScopedOpenRecorder opened; // no viewer
    ServoSystemChosen(folder);
    {
        const double peakBefore = PeakMemoryMib();
        QElapsedTimer first;
        first.start();
        const double cpuBefore = ProcessCpuMs();
        reports::ProgramReportWindows windows(nullptr);
        reports::PrintFullSpecs(windows, kServoSystem, false);
        state.counters["first_ms"] = static_cast<double>(first.elapsed());
        state.counters["first_cpu_ms"] = ProcessCpuMs() - cpuBefore;
        const QString copy = qEnvironmentVariable("QV_BENCH_PDF_COPY"); // to compare what two builds print
        if (!copy.isEmpty()) {
            QFile::remove(copy);
            QFile::copy(folder.File(reports::CatalogDocumentName), copy);
        }
        state.counters["first_peak_mib"] = PeakMemoryMib() - peakBefore;
    }
    for (auto _ : state) {
        reports::ProgramReportWindows windows(nullptr);
        if (!reports::PrintFullSpecs(windows, kServoSystem, false))
            state.SkipWithError("the sheet was not printed");
    }
    state.counters["systems"] = static_cast<double>(Databases().tblSystems->RecordCount());
    database::DatabasesClose();
}
BENCHMARK(BM_CatalogSpecSheet)->Apply(CatalogSizes)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(5, 1));

void BM_FirstCurveWindow(benchmark::State &state)
{
    ProgramFolder folder;
    ServoSystemChosen(folder);
    Databases().tblSystems->Seek(QStringLiteral("="), {kServoSystem}); // the row selected in the list
    const double peakBefore = PeakMemoryMib();
    bool drawn = false;
    for (auto _ : state) {
        std::unique_ptr<QWidget> curve(ui::OpenWindow(QStringLiteral("frmLargeNTCurve")));
        drawn = curve != nullptr;
        if (!drawn)
            break;
        curve->setProperty("logShowPeakPoints", true);
        curve->setProperty("logShowPeaksFromMech", false);
        QMetaObject::invokeMethod(curve.get(), "Load", Qt::DirectConnection);
        curve->show();
        QApplication::processEvents();
    }
    if (!drawn)
        state.SkipWithError("the curve window did not open");
    state.counters["peak_mib"] = PeakMemoryMib() - peakBefore;
    state.counters["systems"] = static_cast<double>(Databases().tblSystems->RecordCount());
    database::DatabasesClose();
}
BENCHMARK(BM_FirstCurveWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartupWork(benchmark::State &state)
{
    const int servoSystems = static_cast<int>(state.range(0));
    ProgramFolder folder(bench::CatalogSize{servoSystems, servoSystems / 10});
    folder.Age();
    dao::Database::KeepCheckRecordsIn(folder.File("checked-databases")); // as the program keeps them
    database::MaintenanceStepsInstall(texts::ShowNotice); // as the program starts: the upgrade and structure checks
    RegisterShellWindows();
    // The first start, which completes the folder and the user's settings, in a process of its own: this one
    // knows of it only what it left in the folder.
    const pid_t firstStart = fork();
    if (firstStart == 0) {
        const bool opened = ProgramDatabasesOpen(texts::ShowNotice);
        if (opened)
            StartupSettingsApply();
        database::DatabasesClose();
        _exit(opened ? 0 : 1);
    }
    int status = -1;
    if (firstStart < 0 || waitpid(firstStart, &status, 0) != firstStart || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        state.SkipWithError("the databases did not open");
        return;
    }
    long long systems = 0;
    const quint64 checksBefore = dao::Database::WholeFileChecks();
    for (auto _ : state) {
        if (!ProgramDatabasesOpen(texts::ShowNotice)) {
            state.SkipWithError("the databases did not open");
            return;
        }
        StartupSettingsApply();
        auto window = std::make_unique<shell::frmProjectWindow>();
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        systems = Databases().tblSystems->RecordCount();
        window.reset();
        database::DatabasesClose();
        state.ResumeTiming();
    }
    state.counters["systems"] = static_cast<double>(systems);
    state.counters["whole_file_checks"] = static_cast<double>(dao::Database::WholeFileChecks() - checksBefore);
}
BENCHMARK(BM_StartupWork)->Apply(CatalogSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The catalog update's sizes: 10,000 and 50,000 servo systems; a smoke run takes the small catalog alone.
void UpdateSizes(benchmark::internal::Benchmark *benchmark)
{
    if (bench::SmokeRun())
        benchmark->Arg(bench::kSmokeCatalogSize.servoSystems);
    else
        benchmark->Arg(10000)->Arg(50000);
}

constexpr int kUpdateMechanisms = 200;
constexpr int kOwnSystems = 10;     // the user's systems in the catalog in use (types 34 and 35)
constexpr int kDroppedSystems = 10; // the delivered catalog no longer holds them

// The systems the mechanisms select, one each: every tenth the user's own, every tenth after it one the
// delivered catalog dropped, the others the vendor's systems it keeps, spread over the catalog.
std::vector<std::int32_t> SelectedSystems(const std::vector<std::int32_t> &catalogIds, std::int32_t ownIds)
{
    std::vector<std::int32_t> selected;
    const std::size_t stride = std::max<std::size_t>(1, catalogIds.size() / kUpdateMechanisms);
    for (int m = 0; m < kUpdateMechanisms; ++m) {
        if (m % 10 == 0)
            selected.push_back(ownIds + (m / 10) % kOwnSystems);
        else
            selected.push_back(catalogIds[(static_cast<std::size_t>(m) * stride) % catalogIds.size()]);
    }
    return selected;
}

std::vector<std::int32_t> SystemIds(dao::Database &catalog)
{
    std::vector<std::int32_t> ids;
    auto rows = catalog.OpenRecordset(QStringLiteral("SELECT SystemID FROM Systems ORDER BY SystemID"),
                                      dao::RecordsetType::Snapshot);
    for (; !rows->Eof(); rows->MoveNext())
        ids.push_back(static_cast<std::int32_t>(dao::ToLong(rows->Get(0))));
    return ids;
}

// The user's own systems under the ids from `ownIds` on, each with a motor, a drive and curves of its own.
void OwnSystemsAdd(dao::Database &catalog, std::int32_t ownIds)
{
    for (int s = 0; s < kOwnSystems; ++s) {
        const std::int32_t id = ownIds + s;
        fixtures::AddRow(catalog, QStringLiteral("Motors"),
                         {{"lngMotorID", id}, {"strMName", QStringLiteral("MyMotor %1").arg(s)}});
        fixtures::AddRow(
            catalog, QStringLiteral("Amps"),
            {{"lngAmpID", id}, {"strAmpName", QStringLiteral("MyDrive %1").arg(s)}, {"sngVBusMax", 320.0}});
        fixtures::AddRow(catalog, QStringLiteral("Systems"),
                         {{"SystemID", id},
                          {"SystemName", QStringLiteral("MyServo %1").arg(s)},
                          {"SystemTypeID", s % 2 ? 35 : 34},
                          {"MotorID", id},
                          {"AmpID", id}});
        for (const char *table : {"PeakCurves", "ContinuousCurves"})
            fixtures::AddCurvePoints(catalog, QString::fromLatin1(table), id, 8, 12.0);
    }
}

void BM_CatalogUpdate(benchmark::State &state)
{
    const int servoSystems = static_cast<int>(state.range(0));
    ProgramFolder folder(bench::CatalogSize{servoSystems, servoSystems / 10});
    // The vendor's next catalog: the same products but for a few it no longer delivers.
    const QString delivery = folder.File("delivery.mdb");
    QFile::copy(folder.File("systems.mdb"), delivery);
    std::vector<std::int32_t> selected;
    {
        auto catalog = dao::Database::Open(folder.File("systems.mdb"), dao::OpenMode::Shared, false,
                                           database::CatalogConnect());
        const std::vector<std::int32_t> ids = SystemIds(*catalog);
        const std::int32_t ownIds = ids.back() + 1;
        selected = SelectedSystems(ids, ownIds);
        OwnSystemsAdd(*catalog, ownIds);
        catalog->Close();
        auto next = dao::Database::Open(delivery, dao::OpenMode::Shared, false, database::CatalogConnect());
        for (int m = 1, dropped = 0; m < kUpdateMechanisms && dropped < kDroppedSystems; m += 10, ++dropped)
            next->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = %1").arg(selected[m]));
        next->Close();
    }
    database::DatabasesOpen();
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Update"));
    for (int m = 0; m < kUpdateMechanisms; ++m)
        fixtures::AddMechanism(project, QStringLiteral("Axis %1").arg(m), QStringLiteral("Leadscrew"),
                               {{"SelectedSystem", selected[m]}, {"SavedSystemIsStepper", false}});
    database::DatabasesClose();

    folder.Age();
    dao::Database::KeepCheckRecordsIn(folder.File("checked-databases")); // as the program keeps them
    std::vector<texts::Notice> told;
    database::MaintenanceStepsInstall([&](const texts::Notice &notice) { told.push_back(notice); });
    RegisterShellWindows();
    // The start before, in a process of its own: this one knows of it only what it left in the folder.
    const pid_t earlierStart = fork();
    if (earlierStart == 0) {
        const bool opened = ProgramDatabasesOpen([](const texts::Notice &) {});
        if (opened)
            StartupSettingsApply();
        database::DatabasesClose();
        _exit(opened ? 0 : 1);
    }
    int status = -1;
    if (earlierStart < 0 || waitpid(earlierStart, &status, 0) != earlierStart || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        state.SkipWithError("the databases did not open");
        return;
    }
    // Delivered before the start, as the user put it in: its change time (which the rename and the time set move to
    // now) seconds before the start.
    QFile::rename(delivery, folder.File("newsystems.mdb"));
    QFile delivered(folder.File("newsystems.mdb"));
    if (delivered.open(QIODevice::ReadWrite))
        delivered.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime);
    delivered.close();
    QThread::msleep(2500);

    const quint64 checksBefore = dao::Database::WholeFileChecks();
    for (auto _ : state) {
        if (!ProgramDatabasesOpen([&](const texts::Notice &notice) { told.push_back(notice); })) {
            state.SkipWithError("the databases did not open");
            return;
        }
    }
    state.counters["whole_file_checks"] = static_cast<double>(dao::Database::WholeFileChecks() - checksBefore);
    if (QFile::exists(folder.File("newsystems.mdb")) ||
        std::none_of(told.begin(), told.end(), [](const texts::Notice &n) { return n.title == "Catalog updated"; }))
        state.SkipWithError("the delivered catalog was not taken over");
    int kept = 0;
    auto mechanisms = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT SelectedSystem FROM LeadScrews"),
                                                        dao::RecordsetType::Snapshot);
    for (; !mechanisms->Eof(); mechanisms->MoveNext())
        kept += std::count(selected.begin(), selected.end(), dao::ToLong(mechanisms->Get(0))) > 0 ? 1 : 0;
    state.counters["kept_mechanisms"] = kept;
    state.counters["systems"] = static_cast<double>(Databases().tblSystems->RecordCount());
    database::DatabasesClose();
}
BENCHMARK(BM_CatalogUpdate)->Apply(UpdateSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
