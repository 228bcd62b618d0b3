// The converted curves kept in a file beside the catalog: served only while no curve or unit row changed,
// whoever changed it, and passed over without a word when the file cannot be used.
#include "database/Databases.h"
#include "search/CatalogReads.h"
#include "search/CurveCacheFile.h"
#include "SearchCatalogFixture.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <functional>

namespace {

using namespace search; // the engine's types, global or in `search`
using search_fixture::SearchCatalog;

struct Content {
    std::vector<CurvePointValue> points;
    std::unordered_map<std::int64_t, search::CurveSpan> curves;
    std::unordered_set<std::int64_t> readAlone;

    search::CurveCacheContent Ref() { return {points, curves, readAlone}; }

    std::vector<std::pair<float, float>> Curve(std::int64_t key) const
    {
        std::vector<std::pair<float, float>> out;
        if (const auto found = curves.find(key); found != curves.end())
            for (std::size_t i = 0; i < found->second.count; ++i)
                out.emplace_back(points[found->second.begin + i].speed, points[found->second.begin + i].value);
        return out;
    }
};

std::vector<std::pair<float, float>> PointsOf(const SpeedCurve &curve)
{
    std::vector<std::pair<float, float>> out;
    for (const CurvePointValue &p : curve.Points())
        out.emplace_back(p.speed, p.value);
    return out;
}

// The SQL text of a value as a dump writes it.
QByteArray SqlLiteral(sqlite3_stmt *row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return QByteArray::number(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return QByteArray::number(sqlite3_column_double(row, column), 'g', 17);
    case SQLITE_BLOB:
        return "X'" +
               QByteArray(static_cast<const char *>(sqlite3_column_blob(row, column)),
                          sqlite3_column_bytes(row, column))
                   .toHex() +
               "'";
    default:
        return "'" + QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(row, column))).replace("'", "''") +
               "'";
    }
}

// The whole database as a dump writes it, one statement a line: every table's statement followed by its
// rows, then the indexes and the triggers.
QList<QByteArray> Dump(const QString &path)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QList<QByteArray> lines{"BEGIN TRANSACTION;"};
    const auto each = [&](const QByteArray &sql, const std::function<void(sqlite3_stmt *)> &row) {
        sqlite3_stmt *statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    each("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
         [&](sqlite3_stmt *table) {
             const QByteArray name(reinterpret_cast<const char *>(sqlite3_column_text(table, 0)));
             lines << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(table, 1))) + ';';
             each("SELECT * FROM \"" + name + "\"", [&](sqlite3_stmt *row) {
                 QByteArrayList values;
                 for (int c = 0; c < sqlite3_column_count(row); ++c)
                     values << SqlLiteral(row, c);
                 lines << "INSERT INTO \"" + name + "\" VALUES(" + values.join(',') + ");";
             });
         });
    each("SELECT sql FROM sqlite_schema WHERE type IN ('index', 'trigger') AND sql IS NOT NULL ORDER BY type, rowid",
         [&](sqlite3_stmt *other) {
             lines << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(other, 0))) + ';';
         });
    lines << "COMMIT;";
    sqlite3_close(db);
    return lines;
}

// A new database file at `path` made by running the dump.
void Rebuild(const QString &path, const QList<QByteArray> &dump)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, dump.join('\n').constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Two curves and a system to be read alone, as a reading of the tables would leave them.
Content Sample()
{
    Content c;
    c.points = {{0.0f, 8.0f}, {3000.0f, 6.0f}, {0.0f, 2.0f}};
    c.curves = {{2, {0, 2}}, {3, {2, 1}}};
    c.readAlone = {14};
    return c;
}

class CurveCache : public SearchCatalog {
protected:
    void SetUp() override { AddServoSystem(1, 1, 1); }

    QString CacheFile() { return Catalog().Name() + QStringLiteral(".curves"); }

    bool Load(Content &into, const QString &valueUnits = QStringLiteral("N-m"))
    {
        return search::LoadCachedCurves(Catalog(), QStringLiteral("RPM"), valueUnits, into.Ref());
    }

    // Reads the stamp as a reading of the tables would, then writes the sample under it.
    void SaveSample()
    {
        Content ignored;
        Load(ignored);
        Content sample = Sample();
        search::SaveCachedCurves(Catalog(), QStringLiteral("RPM"), QStringLiteral("N-m"), sample.Ref());
    }

    // The statement run by a connection of its own, as another process would.
    void ElsewhereExecute(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(Catalog().Name().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << " " << sql;
        sqlite3_close(db);
    }
};

TEST_F(CurveCache, TheCurvesReadFromTheTablesAreServedFromTheFile)
{
    AddServoSystem(2, 1, 1, false);
    AddCurve(QStringLiteral("PeakCurves"), 2, {{0.0, 10.0}, {1000.0, 9.0}}, QStringLiteral("RPM"),
             QStringLiteral("lb-in"));
    AddCurve(QStringLiteral("ContinuousCurves"), 2, {{0.0, 1.0}});
    CatalogReads reads(Catalog());
    const SpeedCurve peak1 = reads.Curve(CurveTable::Peak, 1, QStringLiteral("RPM"), QStringLiteral("N-m"));
    const SpeedCurve peak2 = reads.Curve(CurveTable::Peak, 2, QStringLiteral("RPM"), QStringLiteral("N-m"));
    const SpeedCurve continuous1 = reads.Curve(CurveTable::Continuous, 1, QStringLiteral("RPM"), QStringLiteral("N-m"));
    ASSERT_EQ(peak2.Count(), 2);
    EXPECT_NEAR(peak2.Points()[0].value, 1.1298f, 1e-3f); // 10 lb-in in N-m

    Content cached;
    ASSERT_TRUE(Load(cached));
    EXPECT_EQ(cached.Curve(2), PointsOf(peak1));
    EXPECT_EQ(cached.Curve(4), PointsOf(peak2));
    EXPECT_EQ(cached.Curve(3), PointsOf(continuous1));
    EXPECT_TRUE(cached.readAlone.empty());

    Content otherUnits;
    EXPECT_FALSE(Load(otherUnits, QStringLiteral("lb-in")));
    EXPECT_TRUE(otherUnits.points.empty());
}

// Every change of a row a converted point depends on moves the stamp, by this program or another process;
// the search's own result columns do not.
TEST_F(CurveCache, AnyChangeOfACurveOrUnitRowIsNeverServed)
{
    const char *const changes[] = {
        "UPDATE PeakCurves SET sngTorque = sngTorque * 2 WHERE SystemID = 1",
        "UPDATE ContinuousCurves SET sngSpeedUnits = 'rad/s' WHERE SystemID = 1",
        ("INSERT INTO PeakCurves (SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits, PointID) "
         "VALUES (1, 4000, 'RPM', 1, 'N-m', 9)"),
        "DELETE FROM ContinuousCurves WHERE sngSpeed > 0",
        "UPDATE Conversions SET xfactor = xfactor WHERE rowid = (SELECT min(rowid) FROM Conversions)",
        "DELETE FROM UnitTypes WHERE rowid = (SELECT max(rowid) FROM UnitTypes)",
    };
    for (const char *change : changes) {
        SaveSample();
        Content cached;
        ASSERT_TRUE(Load(cached)) << change;
        EXPECT_EQ(cached.Curve(2), Sample().Curve(2));
        ElsewhereExecute("UPDATE Systems SET sngRatioTp = 3, logMarratSvTp = -1");
        EXPECT_TRUE(Load(cached)) << "after the result columns, before: " << change;

        ElsewhereExecute(change);
        Content after;
        EXPECT_FALSE(Load(after)) << change;
        EXPECT_TRUE(after.points.empty()) << change;
    }
    SaveSample();
    Catalog().Execute(QStringLiteral("UPDATE PeakCurves SET sngTorque = 1 WHERE SystemID = 1"));
    Content cached;
    EXPECT_FALSE(Load(cached)) << "a change through this program's own connection";
}

// A reading of the tables during which a curve changed is not written under the stamp read before it.
TEST_F(CurveCache, CurvesChangedWhileTheTablesWereReadAreNotWritten)
{
    Content ignored;
    EXPECT_FALSE(Load(ignored));
    ElsewhereExecute("UPDATE PeakCurves SET sngTorque = 1");
    Content sample = Sample();
    search::SaveCachedCurves(Catalog(), QStringLiteral("RPM"), QStringLiteral("N-m"), sample.Ref());
    EXPECT_FALSE(QFile::exists(CacheFile()));
}

// A catalog rebuilt table by table keeps the stamp's row but not its triggers: it gets a new stamp, so an
// edit made while they were missing is never taken for the old content.
TEST_F(CurveCache, ACatalogWhoseTriggersWentGetsANewStamp)
{
    for (const char *change : {"DROP TRIGGER qv_curve_stamp_PeakCurves_update",
                               "DROP TRIGGER qv_curve_stamp_Conversions_delete; CREATE TRIGGER "
                               "qv_curve_stamp_Conversions_delete AFTER DELETE ON Conversions BEGIN SELECT 1; END",
                               "DELETE FROM QvCurveStamp"}) {
        SaveSample();
        ElsewhereExecute(change);
        Content cached;
        EXPECT_FALSE(Load(cached)) << change;
        SaveSample();
        EXPECT_TRUE(Load(cached)) << "the stamp put back after: " << change;
    }
}

// A catalog dumped, its torques changed in the dump's text and rebuilt from it keeps the stamp's row (the dump
// creates the triggers after the rows), and so does a copy: neither is served the file of the catalog it came
// from, nor are rows added, or the last removed, while the triggers were away.
TEST_F(CurveCache, ARebuiltOrCopiedCatalogOrRowsWrittenWithoutTheTriggersAreNeverServed)
{
    const QString path = Catalog().Name();
    SaveSample();
    Content cached;
    ASSERT_TRUE(Load(cached));
    database::DatabasesClose();
    QList<QByteArray> dump = Dump(path);
    int edited = 0;
    for (QByteArray &line : dump)
        if (line.startsWith("INSERT INTO \"PeakCurves\"") && line.contains("'N-m"))
            edited += line.replace(",8.0,", ",16.0,").replace(",8,", ",16,").contains(",16") ? 1 : 0;
    ASSERT_GT(edited, 0);
    ASSERT_TRUE(QFile::remove(path));
    Rebuild(path, dump);
    database::DatabasesOpen();
    Content rebuilt;
    EXPECT_FALSE(Load(rebuilt)) << "rebuilt from an edited dump";
    EXPECT_TRUE(rebuilt.points.empty());

    SaveSample();
    ASSERT_TRUE(Load(cached));
    database::DatabasesClose();
    const QString copy = path + QStringLiteral(".copy");
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(copy, path));
    database::DatabasesOpen();
    EXPECT_FALSE(Load(cached)) << "a copy";

    for (const char *change :
         {"INSERT INTO PeakCurves (SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits, PointID) "
          "VALUES (1, 4000, 'RPM', 1, 'N-m', 9)",
          "DELETE FROM ContinuousCurves WHERE rowid = (SELECT max(rowid) FROM ContinuousCurves)"}) {
        SaveSample();
        ASSERT_TRUE(Load(cached)) << change;
        // A tool that takes the stamp's triggers away, writes and puts them back as they were.
        QStringList triggers;
        {
            auto names = Catalog().OpenRecordset(
                QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'trigger' AND name LIKE 'qv_curve_stamp_%'"),
                dao::RecordsetType::Snapshot);
            for (; !names->Eof(); names->MoveNext())
                triggers << names->Get(0).toString();
        }
        ASSERT_EQ(triggers.size(), 12);
        QByteArray script = "BEGIN; ";
        for (const QString &sql : triggers)
            script += "DROP TRIGGER " + sql.section(QLatin1Char(' '), 2, 2).toUtf8() + "; ";
        script += QByteArray(change) + "; ";
        for (const QString &sql : triggers)
            script += sql.toUtf8() + "; ";
        script += "COMMIT;";
        ElsewhereExecute(script.constData());
        EXPECT_FALSE(Load(cached)) << change;
    }
}

// A stamp table dropped while its triggers stay made every write of a curve or unit row fail; the cache puts
// the table back (a new stamp, the old file not served) and the writes work again.
TEST_F(CurveCache, AStampTableDroppedWithItsTriggersLeftIsPutBack)
{
    SaveSample();
    ElsewhereExecute("DROP TABLE QvCurveStamp");
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(Catalog().Name().toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(db, "UPDATE PeakCurves SET sngTorque = 3", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(QByteArray(sqlite3_errmsg(db)).contains("QvCurveStamp")) << sqlite3_errmsg(db);
    sqlite3_close(db);

    Content cached;
    EXPECT_FALSE(Load(cached));
    ElsewhereExecute("UPDATE PeakCurves SET sngTorque = 3");
    SaveSample();
    EXPECT_TRUE(Load(cached));
}

// A file that is damaged, cut short, of another kind or cannot be written is passed over.
TEST_F(CurveCache, AFileThatCannotBeUsedIsPassedOver)
{
    const std::function<void(QByteArray &)> damages[] = {
        [](QByteArray &bytes) { bytes.chop(4); },
        [](QByteArray &bytes) { bytes[bytes.size() - 20] = static_cast<char>(bytes[bytes.size() - 20] ^ 0x10); },
        [](QByteArray &bytes) { bytes[0] = 'X'; },
        [](QByteArray &bytes) { bytes.append("more"); },
        [](QByteArray &bytes) { bytes.clear(); },
    };
    for (const auto &damage : damages) {
        SaveSample();
        QFile file(CacheFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        damage(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Content cached;
        EXPECT_FALSE(Load(cached));
        EXPECT_TRUE(cached.points.empty() && cached.curves.empty() && cached.readAlone.empty());
    }

    QFile::remove(CacheFile());
    ASSERT_TRUE(QDir().mkdir(CacheFile())); // the name taken: nothing can be written
    SaveSample();
    Content cached;
    EXPECT_FALSE(Load(cached));
    CatalogReads reads(Catalog());
    EXPECT_EQ(reads.Curve(CurveTable::Peak, 1, QStringLiteral("RPM"), QStringLiteral("N-m")).Count(), 2);
}

} // namespace
