// The one main() of the benchmark programs: a Qt application on the offscreen platform (the search and
// the shell open windows; the database benchmarks need only the event loop's objects), then Google
// Benchmark over every benchmark the program registers. The exit code is 1 when a benchmark reported an
// error or none ran (the filter matched none), so that a script (the smoke run of the tests) sees it. In a
// smoke run (SmokeRun.h) a benchmark that sets no iteration count of its own runs one iteration.
#include "bench/SmokeRun.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The reporter the command line chose, with the runs that reported an error counted on the way.
class ErrorCounting final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCounting(benchmark::BenchmarkReporter *shown) : shown_(shown) {}

    int Errors() const { return errors_; }

    bool ReportContext(const Context &context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            errors_ += run.error_occurred ? 1 : 0;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

private:
    benchmark::BenchmarkReporter *shown_;
    int errors_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char *> arguments(argv, argv + argc);
    std::string once = "--benchmark_min_time=0.000001";
    if (bench::SmokeRun())
        arguments.insert(arguments.begin() + 1, once.data()); // before the command line's, which may override it
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    ErrorCounting reporter(benchmark::CreateDefaultDisplayReporter());
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return run == 0 || reporter.Errors() > 0 ? 1 : 0;
}
