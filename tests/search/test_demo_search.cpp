// The servo searches over the demo catalog write the same result rows however the rows are read: the first
// search over the newly opened catalog, the same search again with every statement and cache warm, and each
// system calculated on its own through the single-row procedures.
#include "search/ResultColumns.h"
#include "search/SearchProgress.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SizingRuns.h"
#include "SearchCatalogFixture.h"

#include <QStringList>
#include <QVariantList>

#include <map>
#include <vector>

namespace {

using search_fixture::SearchCatalog;

using Rows = std::vector<QVariantList>;

// Built by a function because the base class takes its options in the constructor's initializer
// list, before the fixture has any member of its own to fill in.
fixtures::FolderOptions WithDemoCatalog()
{
    fixtures::FolderOptions options;
    options.demoCatalog = true;
    return options;
}

// Every rotary servo family of the demo catalog, as the sizing window writes the statement.
const QString kServoFamilies = QStringLiteral(
    "SELECT * FROM Systems WHERE SystemTypeID = 1 OR SystemTypeID = 2 OR SystemTypeID = 3 OR SystemTypeID = 4 "
    "OR SystemTypeID = 5 OR SystemTypeID = 10 OR SystemTypeID = 20 OR SystemTypeID = 30");

class DemoSearch : public SearchCatalog {
protected:
    DemoSearch() : SearchCatalog(WithDemoCatalog()) {}

    void SetUp() override
    {
        // Moves both ways with a load carried through a dwell, so every segment kind reaches the results.
        AddMechanism(QStringLiteral("Rotary"),
                     {{QStringLiteral("sngTqFrictWO"), 0.4},
                      {QStringLiteral("sngJLTr"), 0.0004},
                      {QStringLiteral("sngJTr"), 0.0004},
                      {QStringLiteral("sngJTrUnits"), fixtures::UnitCode(QStringLiteral("kg-m^2"))}},
                     {{0.0, 0.0, false},
                      {0.05, 2500.0, false},
                      {0.25, 2500.0, false},
                      {0.3, 0.0, true},
                      {0.5, 0.0, true},
                      {0.55, -1800.0, false},
                      {0.8, -1800.0, false},
                      {0.85, 0.0, false},
                      {1.0, 0.0, false}},
                     QStringLiteral("RPM"), 0.3, QStringLiteral("N-m"));
        // Taken once the mechanism is in place and before any search, so a later difference from
        // it is a result some calculation wrote.
        pristine_ = AllSystemRows();
    }

    // The columns a search wrote (those that differ from the catalog as shipped) back to their shipped values.
    void ForgetResults(const Rows &written)
    {
        // Rows are matched by position, not by key: this order has to be the one AllSystemRows
        // reads in, or values would go back to the wrong systems.
        auto rs = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"));
        for (size_t row = 0; !rs->Eof(); rs->MoveNext(), ++row) {
            rs->Edit();
            for (int field = 0; field < rs->FieldCount(); ++field)
                if (written[row][field] != pristine_[row][field])
                    rs->Set(field, pristine_[row][field]);
            rs->Update();
        }
        // Proves the reset complete before a test builds on it. A failure here returns from this
        // helper only; the calling test is marked failed but runs on.
        ASSERT_EQ(AllSystemRows(), pristine_);
    }

    // The mechanism is read again on each call, so an edit a test makes to the mechanism's tables
    // beforehand takes part in the next search.
    search::SearchRunReport Search(search::SizingRun run, const search::ServoOptions &options)
    {
        search::SizingRunRequest request;
        request.run = run;
        request.sql = kServoFamilies;
        request.options = options;
        search::SilentProgress progress;
        return search::RunSizingSearch(request, search::ReadMechanism(search::MechanismPartsOf(run)), progress);
    }

    // Every row of the statement through the single-row procedure.
    template <typename Calculate>
    void EachRowOnItsOwn(Calculate calculate)
    {
        // The same statement that Search hands to the engine, so both ways cover the same systems.
        // The loop itself neither edits nor updates: the procedure passed in has to store its
        // results through the row it is given.
        auto rs = Catalog().OpenRecordset(kServoFamilies);
        for (; !rs->Eof(); rs->MoveNext())
            calculate(*rs);
    }

    // Counts rows, not columns: a system with twenty changed fields adds 1, an untouched one 0.
    // Rows are paired by position, so both sets must hold the same systems in the same order.
    static int Changed(const Rows &before, const Rows &after)
    {
        int changed = 0;
        for (size_t row = 0; row < before.size(); ++row)
            changed += before[row] != after[row];
        return changed;
    }

    Rows pristine_;
};

TEST_F(DemoSearch, TheProfileSearchWritesTheSameRowsColdWarmAndRowByRow)
{
    const search::ServoOptions options{true, true, true, 2};
    const search::SearchRunReport cold = Search(search::SizingRun::ServoComplex, options);
    const Rows first = AllSystemRows();
    // Guards against an empty comparison: with few or no candidates the equalities below would
    // hold without showing anything.
    ASSERT_GT(cold.done, 50);
    EXPECT_EQ(Changed(pristine_, first), cold.done); // every candidate took its results

    // Without this reset a second search that wrote nothing would still find the first one's
    // results in place and pass.
    ForgetResults(first);
    const search::SearchRunReport warm = Search(search::SizingRun::ServoComplex, options);
    EXPECT_EQ(warm.done, cold.done);
    EXPECT_EQ(AllSystemRows(), first);

    ForgetResults(first);
    // The options are handed over one by one here, so they must stay the same values the two
    // searches ran with.
    EachRowOnItsOwn([&](dao::Recordset &row) {
        search::ServoComplexCalculate(row, options.resolver, options.brake, options.shaftSeal, options.feedbackCode);
    });
    EXPECT_EQ(AllSystemRows(), first);
}

// One writer kept across the rows of recordsets of different statements (a search's narrow candidates, a
// caller's whole rows) writes each value into its own column of each row, and nothing else.
TEST_F(DemoSearch, OneWriterPutsEveryValueInItsOwnColumnWhateverTheRecordsetsColumnOrder)
{
    // The order is shared with the pointer list in the lambda below: the n-th name here must be
    // the column of the n-th member there, since both sides number the figures by counting.
    const char *const figures[] = {"sngRatioTp",
                                   "sngRatioTc",
                                   "sngRatioN",
                                   "sngRatioJ",
                                   "sngRatioPower",
                                   "sngMarratSvTp",
                                   "sngMarratSvTc",
                                   "sngMarratSvN",
                                   "sngMarratSvJ",
                                   "sngPeakTorqueRequired",
                                   "sngPeakSpeedRequired",
                                   "sngContinuousTorqueRequired",
                                   "sngContinuousSpeedRequired",
                                   "sngPowerRequired",
                                   "sngNMax",
                                   "sngTAtNMax"};
    // Neighbouring flags differ, so a swap of two adjacent columns shows. The lambda sets only
    // passTp and passN; the other two are expected as false from a fresh ServoResults.
    const std::pair<const char *, bool> flags[] = {
        {"logMarratSvTp", true}, {"logMarratSvTc", false}, {"logMarratSvN", true}, {"logMarratSvJ", false}};
    // Results whose figures, in the order above, are base + 1, base + 2, ...
    const auto results = [](float base) {
        // The step is added before the value is stored: base 100 gives ratioTp 101 and tAtNMax
        // 116. Bases lie 100 apart and there are sixteen figures, so a stray number tells both the
        // row and the column it was meant for.
        search::ServoResults r;
        float next = base;
        for (float *value :
             {&r.ratioTp, &r.ratioTc, &r.ratioN, &r.ratioJ, &r.ratioPower, &r.marratTp, &r.marratTc, &r.marratN,
              &r.marratJ, &r.peakTorqueRequired, &r.peakSpeedRequired, &r.continuousTorqueRequired,
              &r.continuousSpeedRequired, &r.powerRequired, &r.nMax, &r.tAtNMax})
            *value = next += 1.0f;
        r.passTp = r.passN = true;
        return r;
    };

    // Selects just two of the result columns, at positions unlike those in the whole rows, yet the
    // expectation below asks for all sixteen figures and four flags on these systems too.
    auto narrow = Catalog().OpenRecordset(
        QStringLiteral("SELECT SystemID, SystemName, sngTAtNMax, logMarratSvJ FROM Systems ORDER BY SystemID"));
    // Runs from the highest SystemID down, so its first row is not one of the two lowest that the
    // narrow recordset writes.
    auto whole = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID DESC"));
    std::map<std::int32_t, float> written; // system -> base
    search::ResultWriter writer;
    const auto write = [&](dao::Recordset &rows, float base) {
        written[dao::ToLong(rows.Get(QStringLiteral("SystemID")))] = base;
        writer.Servo(rows, results(base), search::ServoColumns::Servo);
    };
    // Narrow, whole, then narrow again: the one writer must follow a change of column layout and
    // also the return to a layout it has already met.
    write(*narrow, 100.0f);
    write(*whole, 200.0f);
    narrow->MoveNext();
    write(*narrow, 300.0f);
    // Two writes to the same system would leave one map entry, and the check would cover fewer
    // rows than intended.
    ASSERT_EQ(written.size(), 3u);

    // Starting from the untouched rows makes every other column and system part of the check: a
    // write outside the expected cells fails the comparison.
    Rows expected = pristine_;
    auto rs = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"),
                                      dao::RecordsetType::Snapshot);
    for (size_t row = 0; !rs->Eof(); rs->MoveNext(), ++row) {
        const auto base = written.find(dao::ToLong(rs->Get(QStringLiteral("SystemID"))));
        if (base == written.end())
            continue;
        // Counts up just as the results were filled, so a system written with base 300 expects 301
        // in sngRatioTp and 316 in sngTAtNMax.
        float value = base->second;
        for (const char *column : figures)
            expected[row][rs->FieldIndex(QLatin1String(column))] = QVariant(value += 1.0f);
        for (const auto &[column, yes] : flags)
            expected[row][rs->FieldIndex(QLatin1String(column))] = QVariant(yes);
    }
    EXPECT_EQ(AllSystemRows(), expected);
}

TEST_F(DemoSearch, TheGearmotorAndStoredLoadSearchesWriteTheSameRowsAsTheirSingleRowCalculations)
{
    Search(search::SizingRun::GearmotorComplex, search::ServoOptions{});
    const Rows gearmotor = AllSystemRows();
    ForgetResults(gearmotor);
    EachRowOnItsOwn([](dao::Recordset &row) { search::GearmotorComplexCalculate(row); });
    EXPECT_EQ(AllSystemRows(), gearmotor);

    // Clears the gearmotor results first, so the rows kept next hold the stored-load search's
    // output alone.
    ForgetResults(gearmotor);
    // Must come before the search below, which reads the mechanism when called; the single-row
    // pass then runs with the same stored values, as nothing edits them in between.
    Databases().tblLeadScrews->Edit();
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqO"), 0.5);
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqOUnits"), fixtures::UnitCode(QStringLiteral("N-m")));
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqT"), 1.0);
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqTUnits"), fixtures::UnitCode(QStringLiteral("N-m")));
    Databases().tblLeadScrews->Update();
    Search(search::SizingRun::ServoSimple, search::ServoOptions{});
    const Rows stored = AllSystemRows();
    ForgetResults(stored);
    EachRowOnItsOwn([](dao::Recordset &row) { search::ServoSimpleCalculate(row); });
    EXPECT_EQ(AllSystemRows(), stored);
}

TEST_F(DemoSearch, EveryRunOverAnEmptySelectionHandsBackItsNoticeAndWritesNothing)
{
    using search::SizingRun;
    // Compared once after all the runs, so a write by any of them shows at the end, though not
    // which run made it.
    const Rows before = AllSystemRows();
    for (const SizingRun run : {SizingRun::StepComplex, SizingRun::StepSimple, SizingRun::WTXComplex,
                                SizingRun::WTXSimple, SizingRun::ServoComplex, SizingRun::GearmotorComplex,
                                SizingRun::ServoSimple, SizingRun::LinearMotor, SizingRun::Actuator}) {
        // Names the run in each failure message, as the same checks repeat for every kind.
        SCOPED_TRACE(search::RunName(run).toStdString());
        search::SizingRunRequest request;
        request.run = run;
        request.sql = QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = -1");
        search::SilentProgress progress;
        const search::SearchRunReport report = search::RunSizingSearch(
            request, search::ReadMechanism(search::MechanismPartsOf(run)), progress);
        // Stops the test before the dereference below, which is undefined on an empty optional;
        // the remaining runs are then not tried.
        ASSERT_TRUE(report.notice.has_value());
        EXPECT_EQ(*report.notice, search::NoSystemsSelected());
        EXPECT_EQ(report.total, 0);
        EXPECT_FALSE(Databases().rsSearchResults);
    }
    EXPECT_EQ(AllSystemRows(), before);
}

} // namespace
