#pragma once

// A schema file loaded into an in-memory SQLite database, with the catalog queries the schema
// tests need. Deliberately independent of the database layer: these tests check the files that
// layer loads.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace schema_test {

struct Column {
    std::string name;
    std::string declaredType;
    bool notNull = false;
    bool hasDefault = false;
    bool inDeclaredPrimaryKey = false;
};

struct Index {
    std::string name;
    bool unique = false;
    std::vector<std::string> columns;
};

class SchemaDb {
public:
    SchemaDb();
    ~SchemaDb();
    SchemaDb(const SchemaDb &) = delete;
    SchemaDb &operator=(const SchemaDb &) = delete;

    // Runs every statement of the file, one by one; returns one message per failing statement.
    std::vector<std::string> load(const std::string &path);

    std::vector<std::string> tables() const;
    std::vector<Column> columns(const std::string &table) const;
    std::vector<Index> indexes(const std::string &table) const;
    std::optional<Column> column(const std::string &table, const std::string &name) const;

    // Runs one statement with every parameter bound to `text`; returns an error message or "".
    std::string execWithText(const std::string &sql, int parameterCount, const std::string &text);
    // The first column of the first row of `sql`, as text ("" when there is no row).
    std::string scalar(const std::string &sql) const;

private:
    sqlite3 *m_db = nullptr;
};

// The schema folder: $QV_TEST_DATA_DIR/schema.
std::string schemaPath(const std::string &fileName);

std::string sqlName(const std::string &identifier);

} // namespace schema_test
