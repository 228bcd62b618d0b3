#pragma once
// Data definition in the layer's vocabulary: ALTER TABLE ... ADD COLUMN with the classic type words
// becomes the SQLite statement with the layer's declared type (and text collation); table definitions
// become CREATE TABLE / CREATE INDEX statements.
#include "platform/dao/Types.h"

#include <QString>
#include <QStringList>

namespace dao::detail {

// The statement to run for `sql`: an ALTER TABLE ... ADD [COLUMN] name TYPE[(n)] is rewritten (an unknown
// type word raises 3259); any other statement comes back unchanged.
QString NormalizeStatement(const QString &sql);

// True for statements that change the schema (CREATE, ALTER, DROP).
bool IsSchemaStatement(const QString &sql);

// The column definition: "\"name\" TEXT(20) COLLATE NOCASE".
QString ColumnDefinition(const FieldDef &field);

// CREATE TABLE followed by one CREATE INDEX per index ("Table.Index").
QStringList CreateTableStatements(const TableDef &def);

} // namespace dao::detail
