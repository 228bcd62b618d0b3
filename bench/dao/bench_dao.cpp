// The search writes one row per catalog system: Edit/Update of the result columns inside one
// transaction, and the windows and search look rows up by index seeks. Both are measured per row on a
// catalog of 20,000 systems built from the real schema.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "bench/SmokeRun.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const int kRows = bench::Sized(20000, 500);

// The members' order matters: they are destroyed in reverse, so the database closes before the
// temporary folder holding its file is removed.
struct Catalog {
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db;

    Catalog()
    {
        const QString path = dir.filePath(QStringLiteral("systems.mdb"));
        dao::Database::Create(path, {QStringLiteral(QV_BENCH_DATA_DIR "/schema/systems.sql")});
        db = dao::Database::Open(path);
        auto rs = db->OpenRecordset(QStringLiteral("Systems"));
        // One transaction for all rows, so that filling the table does not commit row by row.
        dao::Transaction tx(*db);
        for (int i = 1; i <= kRows; ++i) {
            rs->AddNew();
            rs->Set(QStringLiteral("SystemID"), i);
            rs->Set(QStringLiteral("SystemName"), QStringLiteral("System %1").arg(i));
            // Spreads the rows over types 1 to 40, and below over amplifiers 0 to 299, while
            // MotorID equals SystemID.
            rs->Set(QStringLiteral("SystemTypeID"), 1 + i % 40);
            rs->Set(QStringLiteral("MotorID"), i);
            rs->Set(QStringLiteral("AmpID"), i % 300);
            rs->Update();
        }
        tx.Commit();
    }
};

Catalog &SharedCatalog()
{
    // Built at the first call and shared by the three benchmarks, which call this before their
    // timed loops, so the filling is not measured.
    static Catalog catalog;
    return catalog;
}

benchmark::Counter PerRow(double rows)
{
    // The first flag multiplies the rows by the iterations and divides by the time; kInvert turns
    // that rate into seconds per row. A pass of 40 ms over 20,000 rows shows as 2 microseconds.
    return benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EditUpdateResultColumns(benchmark::State &state)
{
    Catalog &c = SharedCatalog();
    auto rs = c.db->OpenRecordset(QStringLiteral("Systems"));
    rs->SetIndex(QStringLiteral("Primary"));
    float ratio = 0.5f;
    for (auto _ : state) {
        // Opened and committed inside the timed loop, so the cost of the commit is part of the
        // per-row figure.
        dao::Transaction tx(*c.db);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            // Carried on from row to row and not reset between passes, so a later pass does not
            // simply write the previous values again. The two flags below turn true after roughly
            // 500 and 600 rows.
            ratio += 0.001f;
            rs->Edit();
            rs->Set(QStringLiteral("sngRatioTp"), ratio);
            rs->Set(QStringLiteral("sngMarratSvTp"), ratio * 0.8f);
            rs->Set(QStringLiteral("sngRatioTc"), ratio * 1.1f);
            rs->Set(QStringLiteral("sngMarratSvTc"), ratio * 0.9f);
            rs->Set(QStringLiteral("sngRatioN"), ratio * 1.2f);
            rs->Set(QStringLiteral("sngMarratSvN"), ratio);
            rs->Set(QStringLiteral("logMarratSvTp"), ratio > 1.0f);
            rs->Set(QStringLiteral("logMarratSvTc"), ratio > 1.1f);
            rs->Update();
        }
        tx.Commit();
    }
    state.counters["per_row"] = PerRow(kRows);
}
BENCHMARK(BM_EditUpdateResultColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeekOnNamedIndex(benchmark::State &state)
{
    Catalog &c = SharedCatalog();
    auto rs = c.db->OpenRecordset(QStringLiteral("Systems"));
    rs->SetIndex(QStringLiteral("Primary"));
    // The fixed seed gives the same keys in each run, and they are drawn before the timed loop so
    // that the generator is not measured.
    std::mt19937 random(42);
    // Both bounds are included and the ids run from 1 to kRows without gaps, so each key exists; a
    // key may be drawn more than once.
    std::uniform_int_distribution<int> id(1, kRows);
    std::vector<int> keys(kRows);
    for (int &k : keys)
        k = id(random);
    qint64 found = 0;
    for (auto _ : state) {
        for (int k : keys) {
            rs->Seek(QStringLiteral("="), {k});
            found += rs->NoMatch() ? 0 : 1;
        }
    }
    // Marks the count as used, so that the compiler cannot treat the lookups' result as dead.
    benchmark::DoNotOptimize(found);
    state.counters["per_row"] = PerRow(kRows);
}
BENCHMARK(BM_SeekOnNamedIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeekAndReadField(benchmark::State &state)
{
    Catalog &c = SharedCatalog();
    auto rs = c.db->OpenRecordset(QStringLiteral("Systems"));
    rs->SetIndex(QStringLiteral("Primary"));
    double sum = 0;
    for (auto _ : state) {
        // Seeks in ascending order, unlike the random keys of BM_SeekOnNamedIndex, so the two
        // figures differ by more than the field read. As MotorID equals SystemID, a full pass adds
        // 200,010,000 for 20,000 rows.
        for (int k = 1; k <= kRows; ++k) {
            rs->Seek(QStringLiteral("="), {k});
            sum += rs->Get(QStringLiteral("MotorID")).toDouble();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["per_row"] = PerRow(kRows);
}
BENCHMARK(BM_SeekAndReadField)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
