#include "CatalogDb.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

CatalogDb::CatalogDb(const std::string &dataDir)
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory database");
    const fs::path data(dataDir);
    execFile((data / "schema" / "systems.sql").string());
    const fs::path units = data / "seed" / "units.sql";
    if (fs::exists(units)) {
        execFile(units.string());
        m_unitSeed = true;
    }
    std::vector<fs::path> catalog;
    for (const auto &entry : fs::directory_iterator(data / "catalog"))
        if (entry.path().extension() == ".sql")
            catalog.push_back(entry.path());
    std::sort(catalog.begin(), catalog.end());
    if (catalog.empty())
        throw std::runtime_error("no catalog files in " + (data / "catalog").string());
    for (const auto &file : catalog)
        execFile(file.string());
}

CatalogDb CatalogDb::openFile(const std::string &path)
{
    CatalogDb db;
    if (sqlite3_open_v2(path.c_str(), &db.m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    db.m_unitSeed = db.count("SELECT COUNT(*) FROM Conversions") > 0;
    return db;
}

CatalogDb::CatalogDb(CatalogDb &&other) noexcept
    : m_db(other.m_db)
    , m_unitSeed(other.m_unitSeed)
{
    other.m_db = nullptr;
}

CatalogDb::~CatalogDb()
{
    sqlite3_close(m_db);
}

void CatalogDb::execFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    char *error = nullptr;
    if (sqlite3_exec(m_db, buffer.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = path + ": " + (error ? error : "failed");
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void CatalogDb::forEach(const std::string &sql, const std::function<void(sqlite3_stmt *)> &visit) const
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        visit(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
}

long long CatalogDb::count(const std::string &sql) const
{
    long long result = 0;
    forEach(sql, [&](sqlite3_stmt *row) { result = sqlite3_column_int64(row, 0); });
    return result;
}

std::string CatalogDb::text(sqlite3_stmt *row, int column)
{
    const unsigned char *value = sqlite3_column_text(row, column);
    return value ? reinterpret_cast<const char *>(value) : std::string();
}

double CatalogDb::number(sqlite3_stmt *row, int column)
{
    return sqlite3_column_double(row, column);
}

bool CatalogDb::isNull(sqlite3_stmt *row, int column)
{
    return sqlite3_column_type(row, column) == SQLITE_NULL;
}
