/*
 * Puts one database object in front of a connection that its recordsets share. Methods that read
 * the schema or rows mostly go through Looked first, so that they do not work from a file that was
 * replaced meanwhile. Table names are resolved through the connection's table descriptions, and
 * code here that changes the structure ends with SchemaChanged, so that later lookups do not rely
 * on old descriptions. Structure marks and the counter history are built on the same statements:
 * the marks are kept outside the database file, the history in a table within it.
 */
#include "platform/dao/Database.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Ddl.h"
#include "platform/dao/detail/FileStamp.h"
#include "platform/dao/detail/RecordsetImpl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>

namespace dao {

using detail::Statement;

namespace {

using FileLook = detail::Connection::FileLook;

// The open connection, once it looked at its watched file (ReplacedFile.h): before the file's schema or rows are
// read, so that a file replaced, damaged or put back since is told or opened anew, and before a write (FileLook::
// BeforeWrite), which is not made when the file had to be opened anew.
detail::Connection &Looked(const std::shared_ptr<detail::Connection> &conn, FileLook look = FileLook::Now)
{
    conn->Handle();
    conn->FollowFile(look);
    return *conn;
}

} // namespace

Database::Database(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn)) {}

// Closes the connection instead of just letting go of the pointer: recordsets share it and could
// otherwise keep it open after the database is gone.
Database::~Database()
{
    if (conn_)
        conn_->Close();
}

std::unique_ptr<Database> Database::Open(const QString &path, OpenMode mode, bool readOnly, const QString &connect)
{
    Q_UNUSED(connect); // SQLite files carry no password; the text is deliberately not kept.
    return std::unique_ptr<Database>(new Database(detail::Connection::Open(path, mode, readOnly)));
}

quint64 Database::WholeFileChecks() { return detail::Connection::WholeFileChecks(); }
void Database::ForgetWholeFileChecks() { detail::Connection::ForgetChecks(); }
void Database::RenameKeepingCheck(const QString &from, const QString &to, const std::function<void()> &rename)
{
    detail::Connection::RenameKeepingCheck(from, to, rename);
}
void Database::CopyKeepingCheck(const QString &from, const QString &to, const std::function<void()> &copy)
{
    detail::Connection::CopyKeepingCheck(from, to, copy);
}
void Database::KeepCheckRecordsIn(const QString &folder) { detail::KeepStampsIn(folder); }

namespace {

// A digest of everything that makes the file's structure: the schema's entries and the field properties.
QByteArray StructureDigest(detail::Connection &c)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto addRow = [&](sqlite3_stmt *row) {
        for (int i = 0; i < sqlite3_column_count(row); ++i) {
            // The text is fetched before its size, because the byte count belongs to the form the
            // value was last converted to.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, i));
            const int size = sqlite3_column_bytes(row, i);
            // Type and length go in front of each value so that neighbouring values cannot run
            // together: "ab" is hashed as 3:2:ab, and "ab", "c" differs from "a", "bc". A NULL
            // also differs from an empty text, by its type.
            hash.addData(QByteArray::number(sqlite3_column_type(row, i)) + ':' + QByteArray::number(size) + ':');
            hash.addData(QByteArrayView(text, text ? size : 0));
        }
    };
    bool fieldProps = false;
    {
        // Sorted, so that the order in which tables and indexes were created does not change the
        // digest.
        Statement schema(
            c.Prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name")));
        while (c.Step(schema)) {
            addRow(schema);
            fieldProps = fieldProps || qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(schema, 1)),
                                               detail::kFieldPropsTable) == 0;
        }
    }
    // The property table is made only when a flag is first recorded, so a file may well lack it,
    // and preparing a SELECT on it would then fail.
    if (fieldProps) {
        Statement props(
            c.Prepare(QStringLiteral("SELECT tbl, fld, allowzerolength FROM %1 ORDER BY tbl, fld, allowzerolength")
                          .arg(QLatin1String(detail::kFieldPropsTable))));
        while (c.Step(props))
            addRow(props);
    }
    return hash.result();
}

// The structure digest has a fixed length, so two marks are equal only when both the wanted part
// and the structure are equal.
QByteArray Mark(const QByteArray &wanted, const QByteArray &structure) { return wanted + structure; }

} // namespace

// The digest is taken from the file as it stands, so this must be called after the last structural
// change; a later one makes the mark stop matching.
void Database::StructureMark(const QByteArray &wanted)
{
    if (!wanted.isEmpty())
        detail::KeepStructureMark(conn_->Path(), Mark(wanted, StructureDigest(*conn_)));
}

bool Database::StructureMarked(const QByteArray &wanted) const
{
    if (wanted.isEmpty())
        return false;
    const QByteArray kept = detail::KeptStructureMarkOf(conn_->Path());
    // The schema is read and hashed only when a mark was kept at all, which spares that work for
    // unmarked files.
    return !kept.isEmpty() && kept == Mark(wanted, StructureDigest(Looked(conn_)));
}

QString Database::Name() const { return conn_->Path(); }
bool Database::IsOpen() const { return conn_ && conn_->IsOpen(); }
bool Database::IsReadOnly() const { return conn_->ReadOnly(); }
OpenMode Database::Mode() const { return conn_->Mode(); }

void Database::Close()
{
    if (conn_)
        conn_->Close();
}

void Database::WatchFile(ReplacedFileRule rule) { conn_->WatchFile(rule); }

void Database::FollowFile() { Looked(conn_); }

quint64 Database::FileOpening() const { return conn_->FileOpening(); }

// --- statements -------------------------------------------------------------------------------------

void Database::Execute(const QString &sql, const QVariantList &params)
{
    detail::Connection &c = *conn_;
    c.Handle();
    c.SyncWithOtherConnections(detail::Connection::FileLook::BeforeWrite);
    // Taken after the sync and not before it, so that the statement runs on the handle that is
    // current then.
    sqlite3 *db = c.Handle();
    const QString statement = detail::NormalizeStatement(sql);
    const bool schema = detail::IsSchemaStatement(statement);
    sqlite3_stmt *stmt = c.Prepare(statement);
    Statement guard(stmt);
    // A SELECT is read-only and has result columns, so it is refused. BEGIN is read-only too but
    // has no columns and passes; an UPDATE with RETURNING has columns but is not read-only and
    // passes as well.
    if (sqlite3_stmt_readonly(stmt) && !schema && sqlite3_column_count(stmt) > 0)
        Raise(Err::CannotExecuteSelect, QStringLiteral("Cannot execute a select query; open a recordset on it."));
    detail::BindAll(stmt, params);
    const quint64 eventsBefore = c.HookEvents();
    c.Run(stmt);
    // SQLite's count is left alone by schema statements and would still show the rows of an
    // earlier write, hence the plain 0.
    recordsAffected_ = schema ? 0 : sqlite3_changes64(db);
    // Compares the events the connection counted during the run with the rows SQLite reports as
    // changed. With 3 and 3 the events account for the write. With 0 events for 5 rows they do
    // not, so the change is treated as broadly as a schema change.
    if (schema || static_cast<qint64>(c.HookEvents() - eventsBefore) != recordsAffected_)
        c.SchemaChanged();
}

qint64 Database::RecordsAffected() const { return recordsAffected_; }

quint64 Database::TableVersion(const QString &table) const
{
    conn_->Handle();
    return conn_->TableVersion(table);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &source)
{
    // The file is looked at before its schema is read for the name: a file another program damaged in place
    // is told as such, not as a damaged file of the program's own or one without the table.
    const bool isTable = Looked(conn_).FindTable(source.trimmed()) != nullptr;
    return OpenRecordset(source, isTable ? RecordsetType::Table : RecordsetType::Dynaset);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &source, RecordsetType type,
                                                   const QVariantList &params)
{
    detail::Connection &c = Looked(conn_); // before the schema is read, as above
    const QString trimmed = source.trimmed();
    const detail::TableInfo *table = c.FindTable(trimmed);
    if (type == RecordsetType::Table) {
        if (!table) {
            // Only chooses the error. Text made of letters, digits, underscores and spaces, such
            // as "My Parts", is reported as a missing table; "SELECT * FROM Parts" does not match
            // because of its asterisk and is reported as a query. A table recordset takes no
            // parameters, so params is not used in this branch.
            static const QRegularExpression word(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
            if (word.match(trimmed).hasMatch())
                Raise(Err::TableNotFound, QStringLiteral("The table '%1' does not exist.").arg(trimmed));
            Raise(Err::OperationNotSupported, QStringLiteral("A table recordset needs a table name, not a query."));
        }
        // The name is copied: opening looks at the file and at other connections' commits first, which may
        // drop the table descriptions.
        const QString name = table->Name;
        std::unique_ptr<Recordset> rs(new Recordset(detail::RecordsetImpl::OpenTable(conn_, name)));
        // A plain pointer back to this object. It holds because a Database cannot be copied or
        // moved, but only while the Database lives.
        rs->database_ = this;
        return rs;
    }
    // A bare table name becomes a query on the stored spelling of the name, quoted so that spaces
    // or reserved words in it do no harm.
    const QString sql = table ? QStringLiteral("SELECT * FROM %1").arg(QuoteName(table->Name)) : source;
    std::unique_ptr<Recordset> rs(new Recordset(detail::RecordsetImpl::OpenQuery(conn_, sql, params, type)));
    rs->database_ = this;
    return rs;
}

// --- definitions ----------------------------------------------------------------------------------------

QStringList Database::TableNames() const { return Looked(conn_).TableNames(); }

bool Database::HasTable(const QString &name) const { return Looked(conn_).FindTable(name) != nullptr; }

TableDef Database::TableDefinition(const QString &table) const { return Looked(conn_).Table(table).Def; }

void Database::CreateTable(const TableDef &def)
{
    const QStringList statements = detail::CreateTableStatements(def);
    detail::Connection &c = *conn_;
    {
        // The statements and the flags are committed together; an exception from any of them
        // leaves the block before Commit is reached.
        Transaction transaction(*this);
        for (const QString &s : statements) {
            Statement stmt(c.Prepare(s));
            c.Run(stmt);
        }
        // Has to follow the statements, since SetAllowZeroLength looks the table up and raises
        // 3265 when it is not there. Fields without the flag get no row.
        for (const FieldDef &f : def.Fields)
            if (f.AllowZeroLength)
                SetAllowZeroLength(def.Name, f.Name, true);
        transaction.Commit();
    }
    c.SchemaChanged();
}

// Ends in one of three ways: a history with its unique index is left alone (false), one with the
// right columns but no such index is repaired with its numbers kept (false), and a missing or
// differently shaped one is made empty (true). Only the last obliges the caller to set the floors
// again.
bool Database::CounterHistoryKeep()
{
    detail::Connection &c = Looked(conn_, FileLook::BeforeWrite);
    const QString table = QLatin1String(detail::kCountersTable);
    // Returns the first column of every row in lower case, so that the column and index names
    // below compare without regard to case.
    const auto rows = [&](const QString &sql) {
        QStringList out;
        Statement query(c.Prepare(sql));
        while (c.Step(query))
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0))).toLower();
        return out;
    };
    const auto run = [&](const QString &sql) {
        Statement statement(c.Prepare(sql.arg(table)));
        c.Run(statement);
    };
    if (c.KeepsCounterHistory()) {
        const QStringList columns = rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        if (columns.contains(QLatin1String("tbl")) && columns.contains(QLatin1String("last"))) {
            // The unique index on the table name: a file without it keeps the highest number of each name.
            for (const QString &index :
                 rows(QStringLiteral("SELECT name FROM pragma_index_list('%1') WHERE \"unique\"").arg(table))) {
                // The index must cover tbl and nothing else. A unique index on tbl and last
                // together would still let one table have several rows with different numbers.
                if (rows(QStringLiteral("SELECT name FROM pragma_index_info('%1')").arg(index)) ==
                    QStringList{QStringLiteral("tbl")})
                    return false;
            }
            // Must run before the unique index is created, which fails on duplicates. From the
            // rows (Parts, 5), (Parts, 9) and (Parts, NULL) the inner query picks the one with 9
            // and the other two are deleted; a NULL number counts as 0.
            run(QStringLiteral("DELETE FROM %1 WHERE tbl IS NULL OR rowid NOT IN "
                               "(SELECT (SELECT rowid FROM %1 AS same WHERE same.tbl = named.tbl "
                               "ORDER BY coalesce(last, 0) DESC LIMIT 1) FROM %1 AS named GROUP BY tbl)"));
            run(QStringLiteral("DROP INDEX IF EXISTS \"%1.Primary\"")); // one of that name on other columns
            run(QStringLiteral("CREATE UNIQUE INDEX \"%1.Primary\" ON %1 (tbl)"));
            c.SchemaChanged();
            return false;
        }
        // Columns of another shape hold nothing this layer can go by: the table is made again.
        run(QStringLiteral("DROP TABLE %1"));
    }
    // NOCASE lets "Parts" and "PARTS" share one entry, in the unique index as well as in lookups
    // by name. The number may be NULL, which is why the readers below test for it.
    run(QStringLiteral("CREATE TABLE %1 (tbl TEXT(64) COLLATE NOCASE NOT NULL, last LONG)"));
    run(QStringLiteral("CREATE UNIQUE INDEX \"%1.Primary\" ON %1 (tbl)"));
    c.SchemaChanged();
    return true;
}

void Database::CounterFloorRaise(const QString &table, qint64 given)
{
    detail::Connection &c = Looked(conn_, FileLook::BeforeWrite);
    const detail::TableInfo *info = c.FindTable(table);
    if (!info)
        Raise(Err::TableNotFound, QStringLiteral("The table '%1' does not exist.").arg(table));
    // Tested after the lookup, so an unknown table raises 3078 even when there is nothing to
    // record.
    if (given <= 0 || !c.KeepsCounterHistory())
        return;
    Statement known(c.Prepare(
        QStringLiteral("SELECT max(last) FROM %1 WHERE tbl = ?1").arg(QLatin1String(detail::kCountersTable))));
    detail::Bind(known, 1, info->Name);
    // max() returns a row even when none matches, with NULL in it, so the type must be tested too.
    // With 40 on record, a given 35 returns here and writes nothing, while 50 goes on to be
    // stored.
    if (c.Step(known) && sqlite3_column_type(known, 0) != SQLITE_NULL && sqlite3_column_int64(known, 0) >= given)
        return;
    c.CounterGivenKeep(info->Name, given);
}

qint64 Database::CounterGiven(const QString &table) const
{
    detail::Connection &c = Looked(conn_);
    if (!c.KeepsCounterHistory())
        return 0;
    Statement given(c.Prepare(
        QStringLiteral("SELECT max(last) FROM %1 WHERE tbl = ?1").arg(QLatin1String(detail::kCountersTable))));
    // The name is bound as given, without looking the table up, so that a table that was dropped
    // still gets its answer.
    detail::Bind(given, 1, table);
    if (!c.Step(given) || sqlite3_column_type(given, 0) == SQLITE_NULL)
        return 0;
    return std::max<qint64>(0, sqlite3_column_int64(given, 0));
}

void Database::SetAllowZeroLength(const QString &table, const QString &field, bool allow)
{
    detail::Connection &c = Looked(conn_, FileLook::BeforeWrite);
    const detail::TableInfo *info = c.FindTable(table);
    if (!info)
        Raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: table '%1'.").arg(table));
    // The index is keyed by lower-case names, which makes the field lookup case-insensitive.
    const int at = info->FieldIndex.value(field.toLower(), -1);
    if (at < 0)
        Raise(Err::ItemNotFound,
              QStringLiteral("Item not found in this collection: field '%1' of '%2'.").arg(field, table));
    // Copies of the stored spellings, so that nothing after this depends on the table description
    // while statements change the file.
    const QString tableName = info->Name;
    const QString fieldName = info->Def.Fields.at(at).Name;
    const QString props = QLatin1String(detail::kFieldPropsTable);
    {
        Statement create(c.Prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (tbl TEXT(255) COLLATE NOCASE, "
                                                  "fld TEXT(255) COLLATE NOCASE, allowzerolength BIT)")
                                       .arg(props)));
        c.Run(create);
    }
    {
        // The table has no unique index when it is made here, so the old row is removed first;
        // inserting alone would leave two rows for one field. A false flag is stored as a row too,
        // not as a missing one.
        Statement remove(c.Prepare(QStringLiteral("DELETE FROM %1 WHERE tbl = ?1 AND fld = ?2").arg(props)));
        detail::Bind(remove, 1, tableName);
        detail::Bind(remove, 2, fieldName);
        c.Run(remove);
    }
    {
        Statement insert(
            c.Prepare(QStringLiteral("INSERT INTO %1 (tbl, fld, allowzerolength) VALUES (?1, ?2, ?3)").arg(props)));
        detail::Bind(insert, 1, tableName);
        detail::Bind(insert, 2, fieldName);
        detail::Bind(insert, 3, allow);
        c.Run(insert);
    }
    c.SchemaChanged();
}

// --- transactions ---------------------------------------------------------------------------------------

int Database::BeginTrans() { return conn_->BeginTrans(); }
// The flag passed here is the only difference from BeginTrans. Levels are counted by the
// connection, so both kinds nest within each other and end through the same CommitTrans and
// Rollback.
int Database::BeginUnkeptTrans() { return conn_->BeginTrans(true); }
void Database::CommitTrans() { conn_->CommitTrans(); }
void Database::Rollback() { conn_->Rollback(); }
int Database::TransactionLevel() const { return conn_->TransactionLevel(); }

} // namespace dao
