#pragma once

#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A catalog database built the way a first start builds systems.mdb: the schema, the unit seed (when the
// folder has one) and the demo catalog files in name order, through the database layer. The checks read it
// with plain SQLite: the data as stored.
class CatalogDb
{
public:
    explicit CatalogDb(const std::string &dataDir);
    // An existing catalog file, opened read-only.
    static CatalogDb openFile(const std::string &path);
    ~CatalogDb();
    CatalogDb(const CatalogDb &) = delete;
    CatalogDb &operator=(const CatalogDb &) = delete;

    // Runs a query and calls the visitor once per row with the prepared statement on that row.
    void forEach(const std::string &sql, const std::function<void(sqlite3_stmt *)> &visit) const;
    long long count(const std::string &sql) const;
    bool hasUnitSeed() const { return m_unitSeed; }

    // Column text of the current row ("" for Null).
    static std::string text(sqlite3_stmt *row, int column);
    static double number(sqlite3_stmt *row, int column);
    static bool isNull(sqlite3_stmt *row, int column);

    CatalogDb(CatalogDb &&other) noexcept;

    // The scripts a new catalog is made of, in order.
    static std::vector<std::string> scripts(const std::string &dataDir);

private:
    CatalogDb() = default;

    sqlite3 *m_db = nullptr;
    bool m_unitSeed = false;
};
