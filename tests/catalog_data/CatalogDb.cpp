#include "CatalogDb.h"

#include "platform/dao/Database.h"

#include <QStringList>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<std::string> CatalogDb::scripts(const std::string &dataDir)
{
    const fs::path data(dataDir);
    std::vector<std::string> result = {(data / "schema" / "systems.sql").string()};
    const fs::path units = data / "seed" / "units.sql";
    if (fs::exists(units))
        result.push_back(units.string());
    std::vector<std::string> catalog;
    for (const auto &entry : fs::directory_iterator(data / "catalog"))
        if (entry.path().extension() == ".sql")
            catalog.push_back(entry.path().string());
    if (catalog.empty())
        throw std::runtime_error("no catalog files in " + (data / "catalog").string());
    std::sort(catalog.begin(), catalog.end());
    result.insert(result.end(), catalog.begin(), catalog.end());
    return result;
}

CatalogDb::CatalogDb(const std::string &dataDir)
{
    // Built by the database layer as a first start builds systems.mdb, then read as stored.
    const fs::path file = fs::temp_directory_path() / ("qv_catalog_check_" + std::to_string(::getpid()) + ".mdb");
    fs::remove(file);
    QStringList list;
    for (const auto &script : scripts(dataDir))
        list << QString::fromStdString(script);
    dao::Database::Create(QString::fromStdString(file.string()), list);   // raises with the script's error
    const int rc = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    fs::remove(file);   // the open handle keeps the data
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open the catalog built in " + file.string());
    m_unitSeed = fs::exists(fs::path(dataDir) / "seed" / "units.sql");
}

CatalogDb::~CatalogDb()
{
    sqlite3_close(m_db);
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
