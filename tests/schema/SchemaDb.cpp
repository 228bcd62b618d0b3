/*
 * Loads a schema file into an in-memory SQLite database and answers questions about the tables,
 * columns and indexes it creates. load() prepares and runs the file's statements in order on one
 * connection; the catalog queries then read what those statements left there, so they come back
 * empty before it has run. The queries go through Statement, which throws on SQL that does not
 * prepare, while load() and execWithText() return errors as text for a test to report.
 */
#include "schema/SchemaDb.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace schema_test {

namespace {

// Owns one prepared statement for its scope, so the finalize also runs when an exception leaves a
// row loop. Copying is deleted because two owners would finalize the same handle.
class Statement {
public:
    Statement(sqlite3 *db, const std::string &sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool next() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    std::string text(int column) const
    {
        const auto *value = sqlite3_column_text(m_stmt, column);
        // SQLite returns a null pointer for a NULL value, and a std::string must not be built from
        // one.
        return value ? reinterpret_cast<const char *>(value) : "";
    }
    int integer(int column) const { return sqlite3_column_int(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Cuts a statement down to a label for messages. Comments and blank lines before CREATE are
// dropped, so a commented multi-line CREATE TABLE is reported by its CREATE line; text without
// CREATE keeps its own first line.
std::string firstLine(const char *begin, const char *end)
{
    std::string text(begin, end);
    const auto start = text.find("CREATE");
    if (start != std::string::npos)
        text.erase(0, start);
    return text.substr(0, text.find('\n'));
}

} // namespace

std::string sqlName(const std::string &identifier)
{
    std::string result = "\"";
    for (char c : identifier) {
        // A quote inside the name is doubled, so a"b becomes "a""b". Quoting also lets an index
        // name with a dot, such as Motors.MotorID, stand as one identifier.
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + "\"";
}

std::string schemaPath(const std::string &fileName)
{
    const char *dataDir = std::getenv("QV_TEST_DATA_DIR");
    return std::string(dataDir ? dataDir : "data") + "/schema/" + fileName;
}

SchemaDb::SchemaDb()
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory database");
}

SchemaDb::~SchemaDb() { sqlite3_close(m_db); }

std::vector<std::string> SchemaDb::load(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {"cannot read " + path};
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string sql = buffer.str();

    std::vector<std::string> errors;
    const char *next = sql.c_str();
    while (*next) {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(m_db, next, -1, &stmt, &tail) != SQLITE_OK) {
            errors.push_back(firstLine(next, tail ? tail : next + std::char_traits<char>::length(next)) + ": " +
                             sqlite3_errmsg(m_db));
            // A statement that does not parse cannot be skipped reliably: stop here.
            sqlite3_finalize(stmt);
            break;
        }
        // Trailing blanks or comments compile to no statement; only the tail moves on, and the
        // loop ends at the terminating zero.
        if (stmt) {
            if (sqlite3_step(stmt) != SQLITE_DONE)
                errors.push_back(firstLine(next, tail) + ": " + sqlite3_errmsg(m_db));
            sqlite3_finalize(stmt);
        }
        next = tail;
    }
    return errors;
}

std::vector<std::string> SchemaDb::tables() const
{
    std::vector<std::string> names;
    Statement stmt(m_db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    while (stmt.next())
        names.push_back(stmt.text(0));
    return names;
}

std::vector<Column> SchemaDb::columns(const std::string &table) const
{
    std::vector<Column> result;
    Statement stmt(m_db, "PRAGMA table_info(" + sqlName(table) + ")");
    // table_info gives name, type, notnull, default and pk in columns 1 to 5. The default is NULL
    // when none is declared, and pk is the 1-based position in the key, so any nonzero value means
    // membership.
    while (stmt.next())
        result.push_back({stmt.text(1), stmt.text(2), stmt.integer(3) != 0, !stmt.isNull(4), stmt.integer(5) != 0});
    return result;
}

std::vector<Index> SchemaDb::indexes(const std::string &table) const
{
    std::vector<Index> result;
    {
        Statement list(m_db, "PRAGMA index_list(" + sqlName(table) + ")");
        while (list.next())
            result.push_back({list.text(1), list.integer(2) != 0, {}});
    }
    for (auto &index : result) {
        Statement info(m_db, "PRAGMA index_info(" + sqlName(index.name) + ")");
        while (info.next())
            index.columns.push_back(info.text(2));
    }
    return result;
}

std::optional<Column> SchemaDb::column(const std::string &table, const std::string &name) const
{
    for (const auto &column : columns(table)) {
        if (sqlite3_stricmp(column.name.c_str(), name.c_str()) == 0)
            return column;
    }
    return std::nullopt;
}

std::string SchemaDb::execWithText(const std::string &sql, int parameterCount, const std::string &text)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(m_db);
    // SQLite numbers parameters from 1; with a count of 0 nothing is bound.
    for (int i = 1; i <= parameterCount; ++i)
        sqlite3_bind_text(stmt, i, text.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? "" : sqlite3_errmsg(m_db);
}

std::string SchemaDb::scalar(const std::string &sql) const
{
    Statement stmt(m_db, sql);
    return stmt.next() ? stmt.text(0) : "";
}

} // namespace schema_test
