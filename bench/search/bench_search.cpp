// A full servo search with a 20-segment profile over the synthetic catalog (10,000 systems the servo search
// evaluates), exactly as the "Size system" window starts it: search::RunSizingSearch with the program's
// progress window, every row's results written in one transaction. The catalog and the mechanism are built
// once per process.
//
// BM_FirstServoSearch is the first search of the process (statements not yet prepared, rows not yet read);
// BM_ServoSearch repeats it five times and reports the median. Run the first alone in a fresh process with
// --benchmark_filter=First.
//
// BM_FirstServoSearchAfterAnother is the first search of a process on a catalog that another process searched
// before (untimed): it reads the converted curves' file that process left beside the catalog. Run it alone.
//
// BM_FirstServoSearchFloor and BM_ServoSearchFloor are the same two on the floor (ServoSearchFloor.cpp): the
// same work in SQLite's C calls without the program's layers. Run the first alone as well; after
// BM_ServoSearch in one process the later one reports program_over_floor, the program's median CPU time over
// the floor's. bench/search/first_search_ratio.sh takes the first searches' ratio over fresh processes.
//
// BM_ResultsListFill is the servo results window's list filled with every evaluated system ("Show all
// systems" ticked), after a search has written the results.
//
// BM_SearchThenSummary: the search summary of every evaluated system, as "Print search results" of the
// servo results window prints it (without its setup dialog and the viewer), right after the search wrote
// the results: the catalog file is seconds old. Only the report is timed; whole_file_checks counts the
// opens that checked a database file whole while it was printed.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/units/UnitTables.h"
#include "common/windows/lists/ColorListView.h"
#include "database/Databases.h"
#include "search/sizing/SearchSql.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingRuns.h"
#include "search/sizing/SizingSession.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmSearchResults.h"
#include "bench/catalog/SyntheticCatalog.h"
#include "bench/search/ServoSearchFloor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

QString Code(const char *unit) { return QString::fromLatin1(unit).leftJustified(10, QLatin1Char(' ')); }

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
//
// With QV_BENCH_SEARCH_FOLDER set, the folder named there, made by another process of this program, is used
// as it is (SearchInAnotherProcess).
class SearchBench {
public:
    SearchBench()
        : earlierFolder_(qEnvironmentVariable(kEarlierFolder)),
          folder_((earlierFolder_.isEmpty() ? dir_.path() : earlierFolder_) + QLatin1Char('/')), settings_(folder_)
    {
        Program().AppFolder = folder_;
        if (earlierFolder_.isEmpty()) {
            counts_ = bench::BuildSyntheticCatalog(QV_SOURCE_DATA_DIR,
                                                   (folder_ + QStringLiteral("systems.mdb")).toStdString());
            database::DatabasesCreateMissing(QStringLiteral(QV_SOURCE_DATA_DIR));
            for (const char *file : {"SRCHSMRY.RPT", "pdfstyles.rpt"})
                QFile::copy(QStringLiteral(QV_SOURCE_DATA_DIR "/reports/") + QLatin1String(file),
                            folder_ + QLatin1String(file));
        }
        database::DatabasesOpen();
        units::SetUnitTableSource(
            {[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }});
        if (earlierFolder_.isEmpty())
            AddMechanism();
        MakeMechanismCurrent();
    }
    ~SearchBench() { database::DatabasesClose(); }

    long long Systems() const { return counts_.servoSystems; }
    std::string CatalogPath() const { return (folder_ + QStringLiteral("systems.mdb")).toStdString(); }

    // One search over this folder's catalog in a process of its own, as an earlier run of the program would
    // have searched it (leaving the converted curves' file beside the catalog); true when it ran.
    bool SearchInAnotherProcess() const
    {
        QProcess earlier;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kEarlierFolder), dir_.path());
        earlier.setProcessEnvironment(environment);
        earlier.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--benchmark_filter=^BM_FirstServoSearch/")});
        return earlier.waitForFinished(120000) && earlier.exitStatus() == QProcess::NormalExit &&
               earlier.exitCode() == 0;
    }

private:
    static constexpr const char *kEarlierFolder = "QV_BENCH_SEARCH_FOLDER";

    void AddMechanism()
    {
        dao::Database &mech = *Databases().dbMech;
        AddRow(mech, QStringLiteral("Projects"), {{QStringLiteral("PROJECTNAME"), QStringLiteral("Bench")}});
        AddRow(mech, QStringLiteral("LeadScrews"),
               {{QStringLiteral("ProjectID"), 1},
                {QStringLiteral("MechName"), QStringLiteral("Axis")},
                {QStringLiteral("MechType"), QStringLiteral("Rotary")},
                {QStringLiteral("sngTqFrictWO"), 0.3},
                {QStringLiteral("sngTqGrav"), 0.2},
                {QStringLiteral("sngTqGravUnits"), Code("N-m")},
                {QStringLiteral("sngJLTr"), 0.0005},
                {QStringLiteral("sngJTr"), 0.0005},
                {QStringLiteral("sngJTrUnits"), Code("kg-m^2")}});
        AddRow(mech, QStringLiteral("Profiles"),
               {{QStringLiteral("MechID"), 1}, {QStringLiteral("ValidProfile"), true}});
        double time = 0.0;
        auto point = [&](double speed, double dt) {
            time += dt;
            AddRow(mech, QStringLiteral("ProfilePoints"),
                   {{QStringLiteral("ProfileID"), 1},
                    {QStringLiteral("sngTime"), time},
                    {QStringLiteral("sngTimeUnits"), Code("sec")},
                    {QStringLiteral("sngSpeed"), speed},
                    {QStringLiteral("sngSpeedUnits"), Code("RPM")},
                    {QStringLiteral("LoadTorqueRequired"), false}});
        };
        point(0.0, 0.0);
        for (int move = 0; move < 5; ++move) {
            const double speed = (move % 2 == 0 ? 1.0 : -1.0) * (800.0 + 400.0 * move);
            point(speed, 0.05);
            point(speed, 0.2);
            point(0.0, 0.05);
            point(0.0, 0.1);
        }
    }

    void MakeMechanismCurrent()
    {
        Current().CurrentMechID = 1;
        dao::Recordset &mechanisms = *Databases().tblLeadScrews;
        mechanisms.SetIndex(QStringLiteral("Primary"));
        mechanisms.Seek(QStringLiteral("="), {1});
    }

    QTemporaryDir dir_;
    QString earlierFolder_;
    QString folder_;
    settings::ScopedSettingsFolder settings_;
    bench::CatalogCounts counts_;
};

SearchBench &Bench()
{
    static SearchBench bench;
    return bench;
}

// Every rotary servo family of the catalog selected, as the window writes the condition.
QString ServoFamiliesWhere()
{
    QString where;
    for (const int type : bench::kServoSearchTypes)
        where += (where.isEmpty() ? QStringLiteral("SystemTypeID = ") : QStringLiteral(" OR SystemTypeID = ")) +
                 QString::number(type);
    return where;
}

search::SearchRunReport RunServoSearch()
{
    search::SizingRunRequest request;
    request.run = search::SizingRun::ServoComplex;
    request.sql = search::SearchFilterSQL(false, ServoFamiliesWhere());
    std::unique_ptr<search::SearchProgress> progress = OpenSearchProgress();
    return search::RunSizingSearch(request, search::ReadMechanism(search::MechanismParts::Profile), *progress);
}

// A digest of every value of every Systems row with its kind, for telling that two builds write the same
// rows (shown as the benchmark's label).
QString SystemRowsDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto rows = Databases().dbSystems->OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"),
                                                     dao::RecordsetType::Snapshot);
    for (; !rows->Eof(); rows->MoveNext())
        for (int field = 0; field < rows->FieldCount(); ++field) {
            const dao::Value value = rows->Get(field);
            hash.addData(QByteArray::number(value.typeId()) + ':' + value.toString().toUtf8() + '|');
        }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Searches, the program's or the floor's, run so far in this process.
int &SearchesRun()
{
    static int searches = 0;
    return searches;
}

// The CPU seconds of each BM_ServoSearch of this process, for the floor's ratio.
std::vector<double> &LaterSearchSeconds()
{
    static std::vector<double> seconds;
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void ServoSearch(benchmark::State &state, bool later)
{
    SearchBench &bench = Bench();
    search::SearchRunReport report;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        report = RunServoSearch();
        benchmark::DoNotOptimize(report);
        if (later)
            LaterSearchSeconds().push_back(ProcessCpuSeconds() - start);
        ++SearchesRun();
    }
    state.SetLabel(("rows " + SystemRowsDigest()).toStdString());
    if (report.done != bench.Systems())
        state.SkipWithError("the search did not evaluate every servo system of the catalog");
    state.counters["systems"] = report.done;
    state.counters["not_evaluated"] = report.notEvaluated;
}

void BM_FirstServoSearch(benchmark::State &state) { ServoSearch(state, false); }
BENCHMARK(BM_FirstServoSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first search of a process on a catalog an earlier process has searched (the converted curves' file it
// left beside the catalog is read instead of the curve tables). That process runs untimed before.
void BM_FirstServoSearchAfterAnother(benchmark::State &state)
{
    SearchBench &bench = Bench();
    if (SearchesRun() > 0) {
        state.SkipWithError("not the first search of the process: run it alone "
                            "(--benchmark_filter=^BM_FirstServoSearchAfterAnother/)");
        return;
    }
    if (!bench.SearchInAnotherProcess()) {
        state.SkipWithError("the search of the earlier process failed");
        return;
    }
    ServoSearch(state, false);
}
BENCHMARK(BM_FirstServoSearchAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ServoSearch(benchmark::State &state) { ServoSearch(state, true); }
BENCHMARK(BM_ServoSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void ServoSearchFloor(benchmark::State &state, bool first)
{
    SearchBench &bench = Bench();
    if (first && SearchesRun() > 0) {
        state.SkipWithError(
            "not the first search of the process: run it alone (--benchmark_filter=^BM_FirstServoSearchFloor/)");
        return;
    }
    const std::string where = ServoFamiliesWhere().toStdString();
    bench::FloorReport report;
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        report = bench::RunServoSearchFloor(bench.CatalogPath(), where);
        seconds = ProcessCpuSeconds() - start;
        ++SearchesRun();
    }
    if (!report.error.empty()) {
        state.SkipWithError(report.error.c_str());
        return;
    }
    state.SetLabel(("rows " + SystemRowsDigest()).toStdString());
    if (report.done + report.notEvaluated != bench.Systems())
        state.SkipWithError("the floor did not go through every servo system of the catalog");
    state.counters["systems"] = report.done + report.notEvaluated;
    state.counters["not_evaluated"] = report.notEvaluated;
    if (!first && !LaterSearchSeconds().empty())
        state.counters["program_over_floor"] = Median(LaterSearchSeconds()) / seconds;
}

void BM_FirstServoSearchFloor(benchmark::State &state) { ServoSearchFloor(state, true); }
BENCHMARK(BM_FirstServoSearchFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ServoSearchFloor(benchmark::State &state) { ServoSearchFloor(state, false); }
BENCHMARK(BM_ServoSearchFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The results window of the search above, every servo family listed, obsolete systems included, "Show all
// systems" ticked: each iteration fills the list again with every evaluated system, as the box's click does.
void BM_ResultsListFill(benchmark::State &state)
{
    SearchBench &bench = Bench();
    if (RunServoSearch().done != bench.Systems()) {
        state.SkipWithError("the search did not evaluate every servo system of the catalog");
        return;
    }
    search::ResetSession();
    search::SizingSession &session = search::Session();
    session.family.TypeToDisplay = -1; // no family list: the condition below stands
    session.family.IncludeObsolete = true;
    session.keptCondition = ServoFamiliesWhere();
    search::frmSearchResults window;
    window.show();
    QApplication::processEvents();
    auto *showAll = window.findChild<QCheckBox *>(QStringLiteral("chkShowAll"));
    auto *list = window.findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
    {
        const QSignalBlocker quiet(showAll);
        showAll->setChecked(true);
    }
    for (auto _ : state)
        window.ResultsFill();
    state.counters["rows"] = list->topLevelItemCount();
}
BENCHMARK(BM_ResultsListFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The servo results window's PrintSummary without the setup dialog and the viewer.
bool PrintSearchSummary()
{
    reports::PDFReport report;
    report.setStyleFile(QStringLiteral("pdfstyles.rpt"));
    report.setReportFile(QStringLiteral("SRCHSMRY.RPT"));
    report.setOutputDevice(0);
    report.setDatabaseFileName(QStringLiteral("systems.mdb"));
    report.setRecordSelectionCriteria(search::Session().WhereClause());
    const QStringList formulas = search::SearchSummaryFormulas(QStringLiteral("Bench"), QStringLiteral("Axis"),
                                                               reports::PreparedFormulas());
    for (int i = 0; i < formulas.size(); ++i)
        report.setFormulas(i, formulas.at(i));
    report.setOutputFilename(QStringLiteral("SearchResults.pdf"));
    const bool printed = report.PDFInitialize(Program().AppFolder + report.OutputFilename()) &&
                         report.ReportPrint() == 0 && report.PDFClose();
    const QString copy = qEnvironmentVariable("QV_BENCH_PDF_COPY"); // to compare what two builds print
    if (printed && !copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(Program().AppFolder + report.OutputFilename(), copy);
    }
    return printed;
}

void BM_SearchThenSummary(benchmark::State &state)
{
    SearchBench &bench = Bench();
    search::ResetSession();
    search::SizingSession &session = search::Session();
    session.family.TypeToDisplay = -1; // no family list: the condition below stands
    session.keptCondition = ServoFamiliesWhere();
    quint64 checks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool searched = RunServoSearch().done == bench.Systems();
        const quint64 checksBefore = dao::Database::WholeFileChecks();
        state.ResumeTiming();
        if (!searched || !PrintSearchSummary()) {
            state.SkipWithError("the search or its summary failed");
            return;
        }
        checks = dao::Database::WholeFileChecks() - checksBefore;
    }
    state.counters["whole_file_checks"] = static_cast<double>(checks);
}
BENCHMARK(BM_SearchThenSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
