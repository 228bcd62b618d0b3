// The one main() of the benchmark programs: a Qt application on the offscreen platform (the search and
// the shell open windows; the database benchmarks need only the event loop's objects), then Google
// Benchmark over every benchmark the program registers.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
