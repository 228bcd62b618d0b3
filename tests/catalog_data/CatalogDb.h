#pragma once

#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The catalog a first start builds in a fresh program folder from a data folder (schema, unit seed, demo
// catalog), read with plain SQLite: the checks see the data as stored.
class CatalogDb {
public:
    explicit CatalogDb(const std::string &dataDir);
    // The demo catalog of the test data folder ($QV_TEST_DATA_DIR, else ./data), built once per test program.
    static const CatalogDb &demo();
    static std::string testDataDir();

    // An existing catalog file, opened read-only.
    static CatalogDb openFile(const std::string &path);
    ~CatalogDb();
    CatalogDb(const CatalogDb &) = delete;
    CatalogDb &operator=(const CatalogDb &) = delete;

    // Runs a query and calls the visitor once per row with the prepared statement on that row.
    void forEach(const std::string &sql, const std::function<void(sqlite3_stmt *)> &visit) const;
    long long count(const std::string &sql) const;

    // Column text of the current row ("" for Null).
    static std::string text(sqlite3_stmt *row, int column);
    static double number(sqlite3_stmt *row, int column);
    static bool isNull(sqlite3_stmt *row, int column);

    CatalogDb(CatalogDb &&other) noexcept;

private:
    CatalogDb() = default;

    sqlite3 *m_db = nullptr;
};
