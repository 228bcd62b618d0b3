/*
 * Creates a catalog in a temporary program folder by pointing the global AppFolder there while the
 * missing databases are made, then keeps a read-only SQLite handle on the result. openFile gets to
 * the same state from an existing file. Queries run through forEach, which turns SQL errors into
 * exceptions; count builds on it, and text, number and isNull decode the row the visitor is
 * handed.
 */
#include "CatalogDb.h"

#include "foundation/state/AppState.h"
#include "database/Databases.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

CatalogDb::CatalogDb(const std::string &dataDir)
{
    // A fresh program folder's first start builds systems.mdb; the checks then read that file as stored.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary program folder");
    const QString previous = Program().AppFolder;
    Program().AppFolder = folder.path() + QLatin1Char('/');
    try {
        database::DatabasesCreateMissing(QString::fromStdString(dataDir));
    } catch (...) {
        // AppFolder is shared by the whole program, so it is put back on failure too.
        Program().AppFolder = previous;
        throw;
    }
    // The path is taken before AppFolder is put back, while it still names the temporary folder.
    const QByteArray file = QFile::encodeName(database::SystemsPath());
    Program().AppFolder = previous;
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the catalog built in " + file.toStdString());
    // The open handle keeps the data when the folder goes.
}

std::string CatalogDb::testDataDir()
{
    const char *dir = std::getenv("QV_TEST_DATA_DIR");
    return dir ? dir : "data";
}

const CatalogDb &CatalogDb::demo()
{
    static const CatalogDb db(testDataDir());
    return db;
}

CatalogDb::~CatalogDb() { sqlite3_close(m_db); }

CatalogDb CatalogDb::openFile(const std::string &path)
{
    CatalogDb db;
    if (sqlite3_open_v2(path.c_str(), &db.m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    return db;
}

// The source is left with a null handle, on which sqlite3_close does nothing, so the connection is
// closed once.
CatalogDb::CatalogDb(CatalogDb &&other) noexcept : m_db(other.m_db) { other.m_db = nullptr; }

void CatalogDb::forEach(const std::string &sql, const std::function<void(sqlite3_stmt *)> &visit) const
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        visit(statement);
    sqlite3_finalize(statement);
    // An end other than SQLITE_DONE is an error; without this check a query that breaks off would
    // pass for a shorter result.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
}

long long CatalogDb::count(const std::string &sql) const
{
    // Stays 0 when the query yields no row; of several rows the last one counts.
    long long result = 0;
    forEach(sql, [&](sqlite3_stmt *row) { result = sqlite3_column_int64(row, 0); });
    return result;
}

std::string CatalogDb::text(sqlite3_stmt *row, int column)
{
    const unsigned char *value = sqlite3_column_text(row, column);
    return value ? reinterpret_cast<const char *>(value) : std::string();
}

double CatalogDb::number(sqlite3_stmt *row, int column) { return sqlite3_column_double(row, column); }

bool CatalogDb::isNull(sqlite3_stmt *row, int column) { return sqlite3_column_type(row, column) == SQLITE_NULL; }
