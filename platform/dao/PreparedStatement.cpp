#include "platform/dao/PreparedStatement.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Types.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Ddl.h"

#include <sqlite3.h>

#include <optional>
#include <vector>

namespace dao {

// Listens to the connection only to finalize the statement before the connection goes, and to prepare it
// again when the connection opens a replaced file anew.
class PreparedStatement::Impl : public detail::ChangeListener {
public:
    Impl(const std::shared_ptr<detail::Connection> &conn, const QString &sql) : conn_(conn), sql_(sql)
    {
        if (detail::IsSchemaStatement(sql))
            Raise(Err::OperationNotSupported,
                  QStringLiteral("A prepared statement cannot change the schema: %1").arg(sql));
        conn_->Handle();
        conn_->FollowFile(detail::Connection::FileLook::Now); // the schema it is prepared on is the file's
        stmt_ = conn_->PrepareOwned(sql);
        readOnly_ = sqlite3_stmt_readonly(stmt_) != 0;
        parameters_ = sqlite3_bind_parameter_count(stmt_);
        ResolveColumnKinds();
        conn_->AddListener(QString(), this); // no table: only ConnectionClosing reaches it
    }

    ~Impl() override
    {
        if (conn_)
            conn_->RemoveListener(this);
        sqlite3_finalize(stmt_);
    }

    void RowChanged(Op, qint64) override {}
    void ResetAll() override {}
    void ConnectionClosing() override
    {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        conn_.reset();
        onRow_ = false;
    }
    QString ReopenSql() const override { return sql_; }
    void Reopening() override
    {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        onRow_ = false;
    }
    void Reopened() override
    {
        stmt_ = conn_->PrepareOwned(sql_);
        readOnly_ = sqlite3_stmt_readonly(stmt_) != 0;
        parameters_ = sqlite3_bind_parameter_count(stmt_);
        ResolveColumnKinds();
    }

    sqlite3_stmt *Handle() const
    {
        if (!stmt_ || !conn_ || !conn_->IsOpen())
            Raise(Err::ObjectClosed, QStringLiteral("The database is closed."));
        return stmt_;
    }

    void Run(const QVariantList &params)
    {
        Finish();
        LookAtFile();
        sqlite3_stmt *stmt = Handle();
        sqlite3_clear_bindings(stmt);
        detail::BindAll(stmt, params);
        Execute(stmt);
    }

    void RunWith(std::span<const BoundValue> values)
    {
        LookAtFile();
        sqlite3_stmt *stmt = Handle();
        if (static_cast<int>(values.size()) != parameters_)
            Raise(Err::InvalidArgument, QStringLiteral("The statement has %1 parameter(s) but %2 value(s) were given.")
                                            .arg(parameters_)
                                            .arg(values.size()));
        int index = 0;
        int failed = SQLITE_OK; // a statement still reading rows refuses every bind
        for (const BoundValue &value : values) {
            ++index;
            // Tests in the order of how often they hold (a row of results is nearly all singles): a switch's
            // jump through a table was mispredicted at many of a row's values.
            if (value.kind == BoundValue::Kind::Single)
                failed |= sqlite3_bind_double(stmt, index, static_cast<double>(value.single));
            else if (value.kind == BoundValue::Kind::Null)
                failed |= sqlite3_bind_null(stmt, index);
            else // a yes/no or a whole number
                failed |= sqlite3_bind_int64(stmt, index, value.whole);
        }
        if (failed != SQLITE_OK)
            Raise(Err::InvalidArgument, QStringLiteral("The values could not be bound: %1").arg(sql_));
        Execute(stmt);
    }

    // Runs the statement with what is bound: a query stands before its first row, any other runs to its end.
    void Execute(sqlite3_stmt *stmt)
    {
        if (readOnly_)
            return;
        detail::Connection &c = *conn_;
        const quint64 eventsBefore = c.HookEvents();
        try {
            c.Run(stmt);
        } catch (...) {
            sqlite3_reset(stmt);
            throw;
        }
        recordsAffected_ = sqlite3_changes64(c.Handle());
        sqlite3_reset(stmt);
        // A change the update hook did not report (a whole-table delete, for one) leaves no recordset to trust.
        if (static_cast<qint64>(c.HookEvents() - eventsBefore) != recordsAffected_)
            c.SchemaChanged();
    }

    bool Next()
    {
        sqlite3_stmt *stmt = Handle();
        if (!readOnly_)
            return false;
        onRow_ = false;
        try {
            onRow_ = conn_->Step(stmt, sql_);
        } catch (...) {
            sqlite3_reset(stmt);
            throw;
        }
        if (!onRow_)
            sqlite3_reset(stmt);
        return onRow_;
    }

    void Finish()
    {
        onRow_ = false;
        if (stmt_)
            sqlite3_reset(stmt_);
    }

    int ColumnCount() const { return static_cast<int>(columns_.size()); }

    void RequireRow(int column) const
    {
        if (!onRow_) { // also after the database closed
            Handle();
            Raise(Err::NoCurrentRecord, QStringLiteral("No current record."));
        }
        if (column < 0 || column >= ColumnCount())
            Raise(Err::ItemNotFound,
                  QStringLiteral("Item not found in this collection: column %1 of '%2'.").arg(column).arg(sql_));
    }

    Value Get(int column) const
    {
        RequireRow(column);
        const std::optional<FieldDef> &kind = columns_[static_cast<size_t>(column)];
        return detail::ReadColumn(stmt_, column, kind ? &*kind : nullptr);
    }

    std::optional<double> Number(int column) const
    {
        RequireRow(column);
        // The column's value once, read through the cheaper value accessors.
        sqlite3_value *value = sqlite3_column_value(stmt_, column);
        const int storage = sqlite3_value_type(value);
        if (storage == SQLITE_NULL)
            return std::nullopt;
        const std::optional<FieldDef> &kind = columns_[static_cast<size_t>(column)];
        if (kind && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // What ReadColumn makes of a stored number, then ToDouble.
            switch (kind->Type) {
            case FieldType::Single: return static_cast<double>(static_cast<float>(sqlite3_value_double(value)));
            case FieldType::Double:
            case FieldType::Currency: return sqlite3_value_double(value);
            case FieldType::Boolean: return sqlite3_value_double(value) != 0.0 ? -1.0 : 0.0;
            case FieldType::Byte:
            case FieldType::Integer:
            case FieldType::Long:
                if (storage == SQLITE_INTEGER)
                    return static_cast<double>(sqlite3_value_int64(value));
                return sqlite3_value_double(value);
            default: break;
            }
        }
        return ToDouble(Get(column));
    }

    QByteArrayView Utf8(int column) const
    {
        RequireRow(column);
        sqlite3_value *value = sqlite3_column_value(stmt_, column);
        const unsigned char *text = sqlite3_value_text(value);
        if (!text)
            return {};
        return QByteArrayView(reinterpret_cast<const char *>(text), sqlite3_value_bytes(value));
    }

    qint64 recordsAffected_ = 0;

private:
    // Before a run: a write looks at the file (the statement is
    // prepared again when the file had to be opened anew) and at other connections' commits, a read at the
    // file alone.
    void LookAtFile()
    {
        if (!conn_ || !conn_->IsOpen())
            return;
        if (readOnly_)
            conn_->FollowFile(detail::Connection::FileLook::Now);
        else
            conn_->SyncWithOtherConnections(detail::Connection::FileLook::BeforeWrite);
    }

    // The declared kind of each result column: the table column it comes from, else its declared type; an
    // expression reads by its stored value, as in a query recordset.
    void ResolveColumnKinds()
    {
        const int n = sqlite3_column_count(stmt_);
        columns_.assign(static_cast<size_t>(n), std::nullopt);
        for (int i = 0; i < n; ++i) {
            const char *table = sqlite3_column_table_name(stmt_, i);
            const char *origin = sqlite3_column_origin_name(stmt_, i);
            if (table && origin) {
                if (const detail::TableInfo *info = conn_->FindTable(QString::fromUtf8(table))) {
                    const int f = info->FieldIndex.value(QString::fromUtf8(origin).toLower(), -1);
                    if (f >= 0) {
                        columns_[static_cast<size_t>(i)] = info->Def.Fields.at(f);
                        continue;
                    }
                }
            }
            if (const char *declared = sqlite3_column_decltype(stmt_, i)) {
                FieldDef parsed;
                if (ParseDeclaredType(QString::fromUtf8(declared), &parsed))
                    columns_[static_cast<size_t>(i)] = parsed;
            }
        }
    }

    std::shared_ptr<detail::Connection> conn_;
    QString sql_;
    sqlite3_stmt *stmt_ = nullptr;
    std::vector<std::optional<FieldDef>> columns_;
    int parameters_ = 0;
    bool readOnly_ = true;
    bool onRow_ = false;
};

PreparedStatement::PreparedStatement(Database &database, const QString &sql)
{
    const std::shared_ptr<detail::Connection> &conn = database.ConnectionHandle();
    if (!conn || !conn->IsOpen())
        Raise(Err::ObjectClosed, QStringLiteral("The database is closed."));
    impl_ = std::make_unique<Impl>(conn, sql);
}

PreparedStatement::~PreparedStatement() = default;

void PreparedStatement::Run(const QVariantList &params) { impl_->Run(params); }
void PreparedStatement::RunWith(std::span<const BoundValue> values) { impl_->RunWith(values); }
bool PreparedStatement::Next() { return impl_->Next(); }
void PreparedStatement::Finish() { impl_->Finish(); }
int PreparedStatement::ColumnCount() const { return impl_->ColumnCount(); }
Value PreparedStatement::Get(int column) const { return impl_->Get(column); }
std::optional<double> PreparedStatement::Number(int column) const { return impl_->Number(column); }
QByteArrayView PreparedStatement::Utf8(int column) const { return impl_->Utf8(column); }
qint64 PreparedStatement::RecordsAffected() const { return impl_->recordsAffected_; }

} // namespace dao
