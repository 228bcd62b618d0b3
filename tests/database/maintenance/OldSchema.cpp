/*
 * Edits a schema script as text and builds a database from the result. The edits work on sql_ in
 * memory, so the script file they start from is not changed. Columns() finds a table's block and
 * its limits; the column edits change that list and hand it to SetColumns(), which writes it back.
 * Each edit searches anew, because earlier ones shift the positions, and returns the object so
 * that calls can be chained.
 */
#include "OldSchema.h"

#include "platform/dao/Database.h"
#include "fixtures/ProgramFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace maintenancetest {
namespace {

// A line that does not begin with a quoted name, such as a table constraint, gives an empty name
// and so matches no column.
QString ColumnName(const QString &line)
{
    static const QRegularExpression name(QStringLiteral("^\\s*\"([^\"]+)\""));
    return name.match(line).captured(1);
}

} // namespace

QString SchemaFile(const QString &name) { return fixtures::SourceDataFolder() + QStringLiteral("schema/") + name; }

SchemaScript::SchemaScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema script");
    sql_ = QString::fromUtf8(file.readAll());
}

// The column lines of a table (comments and trailing commas removed); begin/end delimit them in sql_.
QStringList SchemaScript::Columns(const QString &table, qsizetype *begin, qsizetype *end) const
{
    // The table has to be written exactly like this, with the quoted name and a line break after
    // the bracket; otherwise it counts as missing.
    const QString head = QStringLiteral("CREATE TABLE \"%1\" (\n").arg(table);
    *begin = sql_.indexOf(head);
    if (*begin < 0)
        throw std::runtime_error(("no table " + table).toStdString());
    *begin += head.size();
    *end = sql_.indexOf(QStringLiteral("\n);"), *begin);
    QStringList columns;
    for (QString line : sql_.mid(*begin, *end - *begin).split(QLatin1Char('\n'))) {
        // The comment goes first, because the comma stands before it: from `"a" LONG, -- note`
        // remains `"a" LONG`.
        line = line.section(QStringLiteral("--"), 0, 0).trimmed();
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        if (!line.isEmpty())
            columns << QStringLiteral("    ") + line;
    }
    return columns;
}

// Columns() is called here for the limits alone. Joining puts commas between the lines and none
// after the last. Comments inside the block are lost, since Columns() has removed them.
void SchemaScript::SetColumns(const QString &table, const QStringList &columns)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    Columns(table, &begin, &end);
    sql_.replace(begin, end - begin, columns.join(QStringLiteral(",\n")));
}

SchemaScript &SchemaScript::DropTable(const QString &table)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    Columns(table, &begin, &end);
    // `begin` lies behind the table's head, so the search runs backwards to its own CREATE TABLE.
    // The 3 in the next line covers the closing "\n);".
    const qsizetype start = sql_.lastIndexOf(QStringLiteral("CREATE TABLE"), begin);
    sql_.remove(start, end + 3 - start);
    // Indexes are recognised by a name that begins with the table's name and a dot, each written
    // on one line. Left in the script, they would name a table that no longer exists and the build
    // would fail.
    static const QString indexPattern = QStringLiteral("^CREATE (UNIQUE )?INDEX \"%1\\.[^\\n]*$");
    sql_.remove(
        QRegularExpression(indexPattern.arg(QRegularExpression::escape(table)), QRegularExpression::MultilineOption));
    return *this;
}

SchemaScript &SchemaScript::DropColumn(const QString &table, const QString &column)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    QStringList columns = Columns(table, &begin, &end);
    const qsizetype before = columns.size();
    columns.removeIf([&](const QString &line) { return ColumnName(line) == column; });
    // Exactly one line must go, so a misspelled column stops the test instead of building the
    // present structure unnoticed.
    if (columns.size() != before - 1)
        throw std::runtime_error(("no column " + column).toStdString());
    SetColumns(table, columns);
    return *this;
}

SchemaScript &SchemaScript::SetColumnType(const QString &table, const QString &column, const QString &declaredType)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    QStringList columns = Columns(table, &begin, &end);
    bool found = false;
    for (QString &line : columns) {
        if (ColumnName(line) != column)
            continue;
        const bool text = declaredType.startsWith(QLatin1String("TEXT"));
        // The whole line is replaced, so constraints or a default of the old declaration are gone.
        // TEXT types get the collation added here; other types are written as given.
        line = QStringLiteral("    \"%1\" %2%3")
                   .arg(column, declaredType, text ? QStringLiteral(" COLLATE NOCASE") : QString());
        found = true;
    }
    if (!found)
        throw std::runtime_error(("no column " + column).toStdString());
    SetColumns(table, columns);
    return *this;
}

SchemaScript &SchemaScript::AddColumn(const QString &table, const QString &column, const QString &declaredType)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    QStringList columns = Columns(table, &begin, &end);
    // The column goes last and gets no collation: what it needs must be in `declaredType`.
    columns << QStringLiteral("    \"%1\" %2").arg(column, declaredType);
    SetColumns(table, columns);
    return *this;
}

void SchemaScript::Build(const QString &databasePath) const
{
    const QString script = databasePath + QStringLiteral(".sql");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(sql_.toUtf8()) < 0)
        throw std::runtime_error("cannot write the schema script");
    // Closed first, so that the whole script is on disk when Create() reads it.
    file.close();
    dao::Database::Create(databasePath, {script});
    QFile::remove(script);
}

} // namespace maintenancetest
