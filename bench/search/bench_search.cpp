// A full servo search with a 20-segment profile over the synthetic catalog (10,000 systems the servo search
// evaluates), exactly as the "Size system" window starts it: search::RunSizingSearch with the program's
// progress window, every row's results written in one transaction. The catalog and the mechanism are built
// once per process.
//
// BM_FirstServoSearch is the first search of the process (statements not yet prepared, rows not yet read);
// BM_ServoSearch repeats it five times and reports the median. Run the first alone in a fresh process with
// --benchmark_filter=First.
//
// BM_FirstServoSearchFloor and BM_ServoSearchFloor are the same two on the floor (ServoSearchFloor.cpp): the
// same work in SQLite's C calls without the program's layers. Run the first alone as well; after
// BM_ServoSearch in one process the later one reports program_over_floor, the program's median CPU time over
// the floor's. bench/rounds.sh takes the first searches in turn over fresh processes.
//
// BM_ServoSearchAfterMarginChange is the later search the user meets: the margins were changed since the
// last search (between two sets, untimed), so every row's results differ and are written anew; a repeated
// identical search lets SQLite write almost nothing. BM_ServoSearchAfterMarginChangeFloor is the same on the
// floor; after the program's in one process it reports program_over_floor.
//
// BM_ResultsListFill is the servo results window's list filled with every evaluated system ("Show all
// systems" ticked), after a search has written the results. BM_ResultsWindowOpen is the results window as the
// search opens it: made, shown, its list filled and painted. BM_ResultsHeaderSort is a click on a column
// heading of the list of every evaluated system, which lists the rows again in that column's order.
// BM_ResultsWindowOpenFloor and BM_ResultsHeaderSortFloor are the same two on the floor (ResultsListFloor.cpp):
// the list's work in a plain tree widget, the rows read with SQLite's C calls; each then compares its list
// with the program's window.
//
// BM_PowerSupplyWindow opens the power supply window on the benchmark's project, whose mechanism has the
// first passing system of the search stored with it; BM_PowerSupplyReport prints the window's report;
// BM_MechanismReport prints that mechanism's report (results, inputs, profile and the system's data sheet;
// the setup dialog answered, no viewer). The reports show as curve_table_reads how often they read a curve
// table whole.
//
// The user meets the first results window, the first click on a heading and the first power supply window of
// the program's run: each of those three benchmarks and the two floors times the first of its process (one
// iteration, after the searches its window needs) and shows the mean of the three that follow as later_ms and
// later_cpu_ms. A results window or list made before in the process (by another benchmark) makes
// BM_ResultsWindowOpen and BM_ResultsWindowOpenFloor skip: run each alone
// (--benchmark_filter=^BM_ResultsWindowOpen/), as bench/rounds.sh does.
//
// BM_SearchThenSummary: the search summary of every evaluated system, as "Print search results" of the
// servo results window prints it (without its setup dialog and the viewer), right after the search wrote
// the results: the catalog file is seconds old. Only the report is timed; whole_file_checks counts the
// opens that checked a database file whole while it was printed.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "common/units/UnitTables.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/CatalogReads.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SearchSql.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingRuns.h"
#include "search/sizing/SizingSession.h"
#include "reports/builders/MechanismReport.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "reports/windows/builders/ProgramReportWindows.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmSearchResults.h"
#include "power/windows/frmPowerSupplySize.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "app/windows/ProgramWindows.h"
#include "bench/SmokeRun.h"
#include "bench/catalog/SyntheticCatalog.h"
#include "bench/search/FirstSizingAxis.h"
#include "bench/search/PaintedOnce.h"
#include "bench/search/ResultsListFloor.h"
#include "bench/search/RowAdd.h"
#include "bench/search/ServoSearchFloor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

QString Code(const char *unit) { return QString::fromLatin1(unit).leftJustified(10, QLatin1Char(' ')); }

// The id of the benchmark's mechanism: the first row of the new projects file.
constexpr std::int32_t kBenchMechanism = 1;

// A program folder with the synthetic catalog and one rotary mechanism whose profile has 20 segments:
// five moves of accelerate, run, decelerate and dwell, each at another speed.
class SearchBench {
public:
    SearchBench() : folder_(dir_.path() + QLatin1Char('/')), settings_(folder_)
    {
        Program().AppFolder = folder_;
        counts_ = bench::BuildSyntheticCatalog(QV_SOURCE_DATA_DIR,
                                               (folder_ + QStringLiteral("systems.mdb")).toStdString(), Size());
        database::DatabasesCreateMissing(QStringLiteral(QV_SOURCE_DATA_DIR));
        // The report templates and style file, and the chart libraries a data sheet draws its curve with.
        const QDir templates(QStringLiteral(QV_SOURCE_DATA_DIR "/reports"));
        for (const QString &name : templates.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
            QFile::copy(templates.filePath(name), folder_ + name);
        for (const char *library : {"libTracelumen.so", "libCurvolux.so"})
            QFile::link(QStringLiteral(QV_PROGRAM_DIR "/") + QLatin1String(library), folder_ + QLatin1String(library));
        database::DatabasesOpen();
        units::SetUnitTableSource(
            {[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }});
        AddMechanism();
        MakeMechanismCurrent();
    }
    ~SearchBench() { database::DatabasesClose(); }

    long long Systems() const { return counts_.servoSystems; }
    std::string CatalogPath() const { return (folder_ + QStringLiteral("systems.mdb")).toStdString(); }

private:
    // 10,000 servo systems, QV_BENCH_SERVO_SYSTEMS others; the small catalog in a smoke run.
    static bench::CatalogSize Size()
    {
        bench::CatalogSize size = bench::Sized(bench::CatalogSize{}, bench::kSmokeCatalogSize);
        bool given = false;
        const int systems = qEnvironmentVariableIntValue("QV_BENCH_SERVO_SYSTEMS", &given);
        if (given && systems > 0)
            size = bench::CatalogSize{systems, systems / 10};
        return size;
    }

    void AddMechanism()
    {
        dao::Database &mech = *Databases().dbMech;
        bench::RowAdd(mech, QStringLiteral("Projects"), {{{QStringLiteral("PROJECTNAME"), QStringLiteral("Bench")}}});
        bench::RowAdd(mech, QStringLiteral("LeadScrews"),
                      {{{QStringLiteral("ProjectID"), 1},
                        {QStringLiteral("MechName"), QStringLiteral("Axis")},
                        {QStringLiteral("MechType"), QStringLiteral("Rotary")},
                        {QStringLiteral("sngTqFrictWO"), 0.3},
                        {QStringLiteral("sngTqGrav"), 0.2},
                        {QStringLiteral("sngTqGravUnits"), Code("N-m")},
                        {QStringLiteral("sngJLTr"), 0.0005},
                        {QStringLiteral("sngJTr"), 0.0005},
                        {QStringLiteral("sngJTrUnits"), Code("kg-m^2")}}});
        bench::RowAdd(mech, QStringLiteral("Profiles"),
                      {{{QStringLiteral("MechID"), 1}, {QStringLiteral("ValidProfile"), true}}});
        double time = 0.0;
        auto point = [&](double speed, double dt) {
            time += dt;
            bench::RowAdd(mech, QStringLiteral("ProfilePoints"),
                          {{{QStringLiteral("ProfileID"), 1},
                            {QStringLiteral("sngTime"), time},
                            {QStringLiteral("sngTimeUnits"), Code("sec")},
                            {QStringLiteral("sngSpeed"), speed},
                            {QStringLiteral("sngSpeedUnits"), Code("RPM")},
                            {QStringLiteral("LoadTorqueRequired"), false}}});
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
        dao::Recordset &mechanisms = *Databases().tblLeadScrews;
        mechanisms.SetIndex(QStringLiteral("Primary"));
        mechanisms.Seek(QStringLiteral("="), {kBenchMechanism});
    }

    QTemporaryDir dir_;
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

void BM_ServoSearch(benchmark::State &state) { ServoSearch(state, true); }
BENCHMARK(BM_ServoSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::Sized(5, 1));

// The margins of the servo search: the defaults, or each of the torque and speed margins a fifth higher.
void ServoMarginsSet(bool raised)
{
    const QString value = raised ? QStringLiteral("1.2") : QStringLiteral("1");
    for (const char *key : {"Servo Cont. Torque Margin", "Servo Peak Torque Margin", "Servo Speed Margin"})
        settings::SaveSetting(QStringLiteral("Search Criteria"), QLatin1String(key), value);
}

// The margins changed since the last search: the other set of the two.
void ServoMarginsChange()
{
    static bool raised = false;
    raised = !raised;
    ServoMarginsSet(raised);
}

// The CPU seconds of each BM_ServoSearchAfterMarginChange of this process, for the floor's ratio.
std::vector<double> &MarginChangeSearchSeconds()
{
    static std::vector<double> seconds;
    return seconds;
}

// The runs of the floor so far in this process.
int &FloorRuns()
{
    static int runs = 0;
    return runs;
}

enum class FloorSearch { First, Later, AfterMarginChange };

void ServoSearchFloor(benchmark::State &state, FloorSearch kind)
{
    SearchBench &bench = Bench();
    const bool first = kind == FloorSearch::First;
    if (first && SearchesRun() > 0) {
        state.SkipWithError(
            "not the first search of the process: run it alone (--benchmark_filter=^BM_FirstServoSearchFloor/)");
        return;
    }
    const std::string where = ServoFamiliesWhere().toStdString();
    bench::FloorReport report;
    if (kind == FloorSearch::AfterMarginChange && FloorRuns() == 0) { // its first run reads the catalog
        report = bench::RunServoSearchFloor(bench.CatalogPath(), where);
        ++FloorRuns();
        ++SearchesRun();
    }
    double seconds = 0.0;
    for (auto _ : state) {
        if (kind == FloorSearch::AfterMarginChange) {
            state.PauseTiming();
            ServoMarginsChange();
            state.ResumeTiming();
        }
        const double start = ProcessCpuSeconds();
        report = bench::RunServoSearchFloor(bench.CatalogPath(), where);
        seconds = ProcessCpuSeconds() - start;
        ++FloorRuns();
        ++SearchesRun();
    }
    if (!report.error.empty()) {
        state.SkipWithError(report.error.c_str());
        return;
    }
    if (kind != FloorSearch::AfterMarginChange)
        state.SetLabel(("rows " + SystemRowsDigest()).toStdString());
    if (report.done + report.notEvaluated != bench.Systems())
        state.SkipWithError("the floor did not go through every servo system of the catalog");
    state.counters["systems"] = report.done + report.notEvaluated;
    state.counters["not_evaluated"] = report.notEvaluated;
    const std::vector<double> &program = kind == FloorSearch::AfterMarginChange ? MarginChangeSearchSeconds()
                                                                                : LaterSearchSeconds();
    if (!first && !program.empty())
        state.counters["program_over_floor"] = Median(program) / seconds;
}

void BM_FirstServoSearchFloor(benchmark::State &state) { ServoSearchFloor(state, FloorSearch::First); }
BENCHMARK(BM_FirstServoSearchFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ServoSearchFloor(benchmark::State &state) { ServoSearchFloor(state, FloorSearch::Later); }
BENCHMARK(BM_ServoSearchFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::Sized(5, 1));

void BM_ServoSearchAfterMarginChange(benchmark::State &state)
{
    SearchBench &bench = Bench();
    if (SearchesRun() == 0) { // the first search of the process reads the catalog: not the search measured here
        RunServoSearch();
        ++SearchesRun();
    }
    search::SearchRunReport report;
    for (auto _ : state) {
        state.PauseTiming();
        ServoMarginsChange();
        state.ResumeTiming();
        const double start = ProcessCpuSeconds();
        report = RunServoSearch();
        benchmark::DoNotOptimize(report);
        MarginChangeSearchSeconds().push_back(ProcessCpuSeconds() - start);
        ++SearchesRun();
    }
    if (report.done != bench.Systems())
        state.SkipWithError("the search did not evaluate every servo system of the catalog");
    state.counters["systems"] = report.done;
}
BENCHMARK(BM_ServoSearchAfterMarginChange)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(bench::Sized(5, 1));

void BM_ServoSearchAfterMarginChangeFloor(benchmark::State &state)
{
    ServoSearchFloor(state, FloorSearch::AfterMarginChange);
}
BENCHMARK(BM_ServoSearchAfterMarginChangeFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(bench::Sized(5, 1));

// A search with the default margins, whose results the windows below show; false when it did not evaluate
// every servo system.
bool SearchedWithDefaultMargins()
{
    const SearchBench &bench = Bench();
    ServoMarginsSet(false);
    const bool done = RunServoSearch().done == bench.Systems();
    ++SearchesRun();
    return done;
}

// The session of the servo results window: every servo family listed, obsolete systems included.
void ServoResultsSession()
{
    search::ResetSession();
    search::SizingSession &session = search::Session();
    session.family.TypeToDisplay = -1; // no family list: the condition below stands
    session.family.IncludeObsolete = true;
    session.keptCondition = ServoFamiliesWhere();
}

// The default-margin search and the results window's session for the benchmarks of that window; false (the
// benchmark skipped with the reason) when the search did not evaluate every servo system.
bool ServoResultsReady(benchmark::State &state)
{
    if (!SearchedWithDefaultMargins()) {
        state.SkipWithError("the search did not evaluate every servo system of the catalog");
        return false;
    }
    ServoResultsSession();
    return true;
}

// Servo results windows made in this process so far.
int &ResultsWindowsMade()
{
    static int made = 0;
    return made;
}

// The runs after the first that a first-of-the-process benchmark shows as later_ms.
const int kLaterRuns = bench::Sized(3, 1);

// Shows the mean wall and CPU time of `count` more runs of `timed`, each followed by `after` (not timed), as
// the counters later_ms and later_cpu_ms.
template <typename Timed, typename After>
void LaterRuns(benchmark::State &state, int count, Timed timed, After after)
{
    double wallMs = 0.0;
    double cpuMs = 0.0;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = ProcessCpuSeconds();
        timed();
        cpuMs += (ProcessCpuSeconds() - cpu) * 1000.0;
        wallMs += static_cast<double>(wall.nsecsElapsed()) / 1e6;
        after();
    }
    state.counters["later_ms"] = wallMs / count;
    state.counters["later_cpu_ms"] = cpuMs / count;
}

// The servo results window made, shown and painted once; its rows listed.
std::unique_ptr<search::frmSearchResults> ResultsWindowShown(int &rows)
{
    auto window = std::make_unique<search::frmSearchResults>();
    ++ResultsWindowsMade();
    window->show();
    auto *list = window->findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
    bench::PaintedOnce(list->viewport());
    rows = list->topLevelItemCount();
    return window;
}

void Gone(std::unique_ptr<QWidget> window)
{
    window.reset();
    QApplication::processEvents();
}

void BM_ResultsWindowOpen(benchmark::State &state)
{
    if (ResultsWindowsMade() > 0) {
        state.SkipWithError("not the first results window of the process: run it alone "
                            "(--benchmark_filter=^BM_ResultsWindowOpen/)");
        return;
    }
    if (!ServoResultsReady(state))
        return;
    int rows = 0;
    for (auto _ : state) {
        std::unique_ptr<search::frmSearchResults> window = ResultsWindowShown(rows);
        state.PauseTiming();
        Gone(std::move(window));
        state.ResumeTiming();
    }
    std::unique_ptr<search::frmSearchResults> window;
    LaterRuns(
        state, kLaterRuns, [&] { window = ResultsWindowShown(rows); }, [&] { Gone(std::move(window)); });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ResultsWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ResultsHeaderSort(benchmark::State &state)
{
    if (!ServoResultsReady(state))
        return;
    search::frmSearchResults window;
    ++ResultsWindowsMade();
    window.show();
    QApplication::processEvents();
    auto *showAll = window.findChild<QCheckBox *>(QStringLiteral("chkShowAll"));
    auto *list = window.findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
    showAll->setChecked(true); // as the user ticks it: the list of every evaluated system
    bench::PaintedOnce(list->viewport());
    int column = 2; // "Peak Tq.", then "Cont. Tq." (the first order), in turn
    const auto click = [&] {
        emit list->header()->sectionClicked(column);
        bench::PaintedOnce(list->viewport());
        column = column == 2 ? 1 : 2;
    };
    for (auto _ : state)
        click();
    LaterRuns(state, kLaterRuns, click, [] {});
    state.counters["rows"] = list->topLevelItemCount();
}
BENCHMARK(BM_ResultsHeaderSort)->Unit(benchmark::kMillisecond)->Iterations(1);

// The size of the servo results window's list in these benchmarks (the offscreen platform, the window's own
// size): the floor's list is made as large, which the floor benchmarks check.
const QSize kResultsListSize(992, 260);

// The window's statement of the results list in the order of the column with `columnKey`.
QString ResultsListStatement(const char *columnKey)
{
    return search::ServoResultsQuery(search::Session().SearchFilterSQL(),
                                     search::ServoSortChoice(QLatin1String(columnKey)));
}

// Whether the floor's list and the program's show the same rows: the same texts in the same order, each row
// in its band's colour, in a list of the same size and column widths; the first difference named in
// `difference`.
bool SameRows(const QTreeWidget &floor, const lists::ColorListView &program, std::string &difference)
{
    if (floor.size() != program.size()) {
        difference = QStringLiteral("the floor's list is %1x%2, the window's %3x%4")
                         .arg(floor.width())
                         .arg(floor.height())
                         .arg(program.width())
                         .arg(program.height())
                         .toStdString();
        return false;
    }
    if (floor.topLevelItemCount() != program.topLevelItemCount() || floor.columnCount() != program.columnCount()) {
        difference = "the floor lists other rows or columns than the window";
        return false;
    }
    for (int column = 0; column < floor.columnCount(); ++column)
        if (floor.columnWidth(column) != program.columnWidth(column)) {
            difference = QStringLiteral("column %1 is %2 pixels wide in the floor, %3 in the window")
                             .arg(column)
                             .arg(floor.columnWidth(column))
                             .arg(program.columnWidth(column))
                             .toStdString();
            return false;
        }
    for (int row = 0; row < floor.topLevelItemCount(); ++row) {
        const QTreeWidgetItem *ours = floor.topLevelItem(row);
        const QTreeWidgetItem *theirs = program.topLevelItem(row);
        bool same = ours->background(0).color() == program.BandColor(theirs);
        for (int column = 0; column < floor.columnCount(); ++column)
            same = same && ours->text(column) == theirs->text(column);
        if (!same) {
            difference = QStringLiteral("row %1 differs: %2 in the floor, %3 in the window")
                             .arg(row)
                             .arg(ours->text(0), theirs->text(0))
                             .toStdString();
            return false;
        }
    }
    return true;
}

// The program's servo results window made after the floor, every evaluated system listed when `showAll`,
// compared with the floor's list (SameRows); the benchmark skipped with the difference when they differ.
void FloorComparedWithWindow(benchmark::State &state, const QTreeWidget &floor, bool showAll)
{
    search::frmSearchResults window;
    ++ResultsWindowsMade();
    window.show();
    auto *list = window.findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
    bench::PaintedOnce(list->viewport());
    if (showAll) {
        window.findChild<QCheckBox *>(QStringLiteral("chkShowAll"))->setChecked(true);
        bench::PaintedOnce(list->viewport());
    }
    std::string difference;
    if (!SameRows(floor, *list, difference))
        state.SkipWithError(difference.c_str());
}

// The floor of BM_ResultsWindowOpen (ResultsListFloor.cpp): the same rows read with SQLite's C calls into a
// plain tree widget of the list's size, shown and painted; the first of its process, the next ones as
// later_ms. Run it alone in a fresh process, as BM_ResultsWindowOpen.
void BM_ResultsWindowOpenFloor(benchmark::State &state)
{
    if (ResultsWindowsMade() > 0) {
        state.SkipWithError("not the first list of the process: run it alone "
                            "(--benchmark_filter=^BM_ResultsWindowOpenFloor/)");
        return;
    }
    if (!ServoResultsReady(state))
        return;
    const QString statement = ResultsListStatement("CTQ");
    std::string error;
    if (!bench::ResultsListFloorOpen(Bench().CatalogPath(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<QTreeWidget> list;
    const auto shown = [&] {
        list = bench::ResultsListFloorMade(kResultsListSize);
        if (!bench::ResultsListFloorFill(*list, statement, false, error))
            return;
        list->show();
        bench::PaintedOnce(list->viewport());
    };
    for (auto _ : state) {
        shown();
        state.PauseTiming();
        Gone(std::move(list));
        state.ResumeTiming();
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    LaterRuns(state, kLaterRuns, shown, [&] { Gone(std::move(list)); });
    shown(); // once more, to compare with the window
    state.counters["rows"] = list->topLevelItemCount();
    FloorComparedWithWindow(state, *list, false);
}
BENCHMARK(BM_ResultsWindowOpenFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor of BM_ResultsHeaderSort: every evaluated system listed in the floor's tree widget, then the rows
// read again in the other column's order into it and painted, as the window's click does.
void BM_ResultsHeaderSortFloor(benchmark::State &state)
{
    if (!ServoResultsReady(state))
        return;
    std::unique_ptr<QTreeWidget> list = bench::ResultsListFloorMade(kResultsListSize);
    std::string error;
    if (!bench::ResultsListFloorOpen(Bench().CatalogPath(), error) ||
        !bench::ResultsListFloorFill(*list, ResultsListStatement("CTQ"), true, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    list->show();
    bench::PaintedOnce(list->viewport());
    const char *column = "PTQ"; // then "CTQ" (the first order), in turn
    const auto click = [&] {
        bench::ResultsListFloorFill(*list, ResultsListStatement(column), true, error);
        bench::PaintedOnce(list->viewport());
        column = std::strcmp(column, "PTQ") == 0 ? "CTQ" : "PTQ";
    };
    for (auto _ : state)
        click();
    LaterRuns(state, kLaterRuns, click, [] {});
    state.counters["rows"] = list->topLevelItemCount();
    if (std::strcmp(column, "PTQ") != 0) // the window compared with lists the first order
        click();
    FloorComparedWithWindow(state, *list, true);
}
BENCHMARK(BM_ResultsHeaderSortFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// The results window after a search, every servo family listed, obsolete systems included, "Show all
// systems" ticked: each iteration fills the list again with every evaluated system, as the box's click does.
void BM_ResultsListFill(benchmark::State &state)
{
    SearchBench &bench = Bench();
    if (RunServoSearch().done != bench.Systems()) {
        state.SkipWithError("the search did not evaluate every servo system of the catalog");
        return;
    }
    ServoResultsSession();
    search::frmSearchResults window;
    ++ResultsWindowsMade();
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
BENCHMARK(BM_ResultsListFill)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(3, 1));

// The first passing system of a search with the default margins stored with the mechanism as the results
// window's Select stores it, the project and the system made current; the system's id, -1 when that failed.
std::int32_t SystemSelected()
{
    static std::int32_t selected = -2;
    if (selected != -2)
        return selected;
    selected = -1;
    if (!SearchedWithDefaultMargins())
        return selected;
    search::ResultOptions options;
    options.includeObsolete = true;
    for (const search::ResultRow &row :
         search::ReadServoResults(search::SearchFilterSQL(false, ServoFamiliesWhere()), 0, options))
        if (row.resultClass == search::ResultClass::Pass) {
            selected = row.systemId;
            break;
        }
    if (selected < 0)
        return selected;
    dao::Recordset &systems = *Databases().tblSystems;
    systems.SetIndex(QStringLiteral("Primary"));
    const search::SelectionWrite write{selected, search::RotarySelectionColumns(), true, false, false};
    if (!search::SaveSelection(*Databases().tblLeadScrews, systems, write) ||
        search::ServoSystemProfileRecalculate(selected)) {
        selected = -1;
        return selected;
    }
    Current().CurrentProjectID = 1;
    Databases().tblProjects->SetIndex(QStringLiteral("Primary"));
    Databases().tblProjects->Seek(QStringLiteral("="), {1});
    RegisterProgramWindows(); // the report opens the profile editor and the curve window by name
    shell::FirstTimeSetup();  // the user's units, as a first start sets them, in which the report prints
    return selected;
}

// The power supply window opened on the benchmark's project and painted once; its mechanisms listed.
std::unique_ptr<power::frmPowerSupplySize> PowerSupplyWindowShown(int &mechanisms)
{
    auto window = std::make_unique<power::frmPowerSupplySize>();
    window->setProperty("ProjectID", Current().CurrentProjectID);
    window->setProperty("MechID", kBenchMechanism);
    window->setProperty("strProjectName", QStringLiteral("Bench"));
    window->show();
    bench::PaintedOnce(window.get());
    mechanisms = window->findChild<QTreeWidget *>(QStringLiteral("lvMechanisms"))->topLevelItemCount();
    return window;
}

void BM_PowerSupplyWindow(benchmark::State &state)
{
    if (SystemSelected() < 0) {
        state.SkipWithError("no system of the search could be stored with the mechanism");
        return;
    }
    int mechanisms = 0;
    for (auto _ : state) {
        std::unique_ptr<power::frmPowerSupplySize> window = PowerSupplyWindowShown(mechanisms);
        state.PauseTiming();
        Gone(std::move(window));
        state.ResumeTiming();
    }
    std::unique_ptr<power::frmPowerSupplySize> window;
    LaterRuns(
        state, kLaterRuns, [&] { window = PowerSupplyWindowShown(mechanisms); }, [&] { Gone(std::move(window)); });
    state.counters["mechanisms"] = mechanisms;
}
BENCHMARK(BM_PowerSupplyWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The power supply window's report of the benchmark's project, printed from the window opened and painted
// before (untimed): the setup dialog answered Print, no viewer.
void BM_PowerSupplyReport(benchmark::State &state)
{
    if (SystemSelected() < 0) {
        state.SkipWithError("no system of the search could be stored with the mechanism");
        return;
    }
    int mechanisms = 0;
    std::unique_ptr<power::frmPowerSupplySize> window = PowerSupplyWindowShown(mechanisms);
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("lvMechanisms"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setSelected(true); // every axis listed sized and printed
    QApplication::processEvents();
    auto *print = window->findChild<QPushButton *>(QStringLiteral("cmdPrint"));
    desktop::ScopedOpenRecorder opened; // no viewer
    ui::ScriptedDialogs dialogs;
    const std::uint64_t curveReads = search::CatalogReads::CurveTableReads();
    for (auto _ : state) {
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        print->click();
    }
    state.counters["curve_table_reads"] = static_cast<double>(search::CatalogReads::CurveTableReads() - curveReads);
    state.counters["mechanisms"] = mechanisms;
    if (opened.Requests().size() != static_cast<qsizetype>(state.iterations()) || !dialogs.Failures().isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("the report was not printed: ") + dialogs.Failures().join(u' ')));
    Gone(std::move(window));
}
BENCHMARK(BM_PowerSupplyReport)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(5, 1));

// The program's report windows with the setup dialog answered Print as it opens (to a PDF document).
class ConfirmedReportWindows final : public reports::ReportWindows {
public:
    bool SetupConfirm() override
    {
        reports::ReportSetup().setPreviewOnly(true);
        return true;
    }
    void Tell(const texts::Notice &notice) override { program_.Tell(notice); }
    void Busy(bool busy) override { program_.Busy(busy); }
    void ProfilePictureSave(std::int32_t mechId, bool dutyCycle, const QString &path) override
    {
        program_.ProfilePictureSave(mechId, dutyCycle, path);
    }
    bool IsLoaded(const QString &windowName) override { return program_.IsLoaded(windowName); }
    void CurveFlagsSet(reports::CurveKind kind, const reports::CurveFlags &flags) override
    {
        program_.CurveFlagsSet(kind, flags);
    }
    std::unique_ptr<reports::CurveWindow> CurveWindowUse(reports::CurveKind kind, std::int32_t systemId) override
    {
        return program_.CurveWindowUse(kind, systemId);
    }
    std::unique_ptr<reports::RecordWindow> RecordWindowUse(const QString &windowName,
                                                           const QVariantMap &beforeLoad) override
    {
        return program_.RecordWindowUse(windowName, beforeLoad);
    }

private:
    reports::ProgramReportWindows program_{nullptr};
};

// After the mechanism report's iterations: each one opened its document; the curve tables read whole since
// `curveReads` and the document's size as counters, and a copy of it where QV_BENCH_PDF_COPY names (to look at
// what was printed).
void MechanismReportCounted(benchmark::State &state, const desktop::ScopedOpenRecorder &opened,
                            std::uint64_t curveReads)
{
    if (opened.Requests().size() != static_cast<qsizetype>(state.iterations()))
        state.SkipWithError("the report was not printed");
    state.counters["curve_table_reads"] = static_cast<double>(search::CatalogReads::CurveTableReads() - curveReads);
    const QString report = Program().AppFolder + QStringLiteral("MechResults.PDF");
    state.counters["pdf_kib"] = static_cast<double>(QFile(report).size()) / 1024.0;
    const QString copy = qEnvironmentVariable("QV_BENCH_PDF_COPY");
    if (!copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(report, copy);
    }
}

void BM_MechanismReport(benchmark::State &state)
{
    if (SystemSelected() < 0) {
        state.SkipWithError("no system of the search could be stored with the mechanism");
        return;
    }
    desktop::ScopedOpenRecorder opened; // no viewer
    const std::uint64_t curveReads = search::CatalogReads::CurveTableReads();
    for (auto _ : state) {
        ConfirmedReportWindows windows;
        reports::MechanismReportRun(windows, kBenchMechanism);
    }
    MechanismReportCounted(state, opened, curveReads);
}
BENCHMARK(BM_MechanismReport)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(5, 1));

// The mechanism report of the README's first sizing, printed by a process that has not searched, the
// databases as a start opens them (the catalog file unchanged since it was checked): the first print of a
// session. Only that print is timed; run it alone (--benchmark_filter=^BM_FirstMechanismReport$).
void BM_FirstMechanismReport(benchmark::State &state)
{
    if (SearchesRun() > 0 || search::CatalogReads::CurveTableReads() > 0) {
        state.SkipWithError("a search ran before in this process: run it alone");
        return;
    }
    SearchBench &bench = Bench();
    const std::int32_t mechanism = bench::FirstSizingAxisAdd(*Databases().dbMech, bench::kFirstSizingSystem);
    database::DatabasesClose();
    database::DatabasesOpen();
    RegisterProgramWindows(); // the report opens the profile editor and the curve window by name
    shell::FirstTimeSetup();  // the user's units, as a first start sets them, in which the report prints
    Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
    Databases().tblLeadScrews->Seek(QStringLiteral("="), {mechanism});
    Current().CurrentProjectID = dao::ToLong(Databases().tblLeadScrews->Get(QStringLiteral("ProjectID")));
    Databases().tblProjects->SetIndex(QStringLiteral("Primary"));
    Databases().tblProjects->Seek(QStringLiteral("="), {Current().CurrentProjectID});
    desktop::ScopedOpenRecorder opened; // no viewer
    for (auto _ : state) {
        ConfirmedReportWindows windows;
        reports::MechanismReportRun(windows, mechanism);
    }
    state.counters["systems"] = static_cast<double>(bench.Systems());
    MechanismReportCounted(state, opened, 0);
}
BENCHMARK(BM_FirstMechanismReport)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    const bool printed = report.PDFInitialize(Program().AppFolder + report.OutputFilename(), texts::ShowNotice) &&
                         report.ReportPrint() == 0 && report.PDFClose(texts::ShowNotice);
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
BENCHMARK(BM_SearchThenSummary)->Unit(benchmark::kMillisecond)->Iterations(bench::Sized(3, 1));

} // namespace
