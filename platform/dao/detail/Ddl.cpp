/*
 * Turns table, column and index descriptions into SQLite statements, and rewrites a classic ALTER
 * TABLE ... ADD into one. Both ways end in ColumnDefinition, so an added column is declared just
 * as one made with its table. Type words are checked before a statement is handed back, and an
 * unknown one raises InvalidFieldType.
 */
#include "platform/dao/detail/Ddl.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Sql.h"

#include <QRegularExpression>

namespace dao::detail {
namespace {

// A name as written in a statement: "quoted", [bracketed] or bare.
const QString kName = QStringLiteral("(\"(?:[^\"]|\"\")+\"|\\[[^\\]]+\\]|[A-Za-z_][A-Za-z0-9_]*)");

// A quote inside a quoted name is written twice, so "a""b" gives a"b; brackets have no such form,
// since kName ends a bracketed name at the first ].
QString Unquote(const QString &name)
{
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    if (name.startsWith(QLatin1Char('[')))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace

QString ColumnDefinition(const FieldDef &field)
{
    QString def = QuoteName(field.Name) + QLatin1Char(' ') + field.DeclaredType();
    if (field.Type == FieldType::Text || field.Type == FieldType::Memo)
        def += QLatin1String(" COLLATE NOCASE");
    return def;
}

QString NormalizeStatement(const QString &sql)
{
    // One arg() call puts kName in both places of %1, each with one group: group 1 is the table, 2
    // the column, 3 the type word with its width.
    static const QRegularExpression addColumn(
        QStringLiteral(
            "^\\s*ALTER\\s+TABLE\\s+%1\\s+ADD\\s+(?:COLUMN\\s+)?%1\\s+([A-Za-z]+\\s*(?:\\(\\s*\\d+\\s*\\))?)\\s*;?\\s*$")
            .arg(kName),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = addColumn.match(sql);
    if (!m.hasMatch())
        return sql;
    FieldDef field;
    field.Name = Unquote(m.captured(2));
    if (!ParseDeclaredType(m.captured(3), &field))
        Raise(Err::InvalidFieldType,
              QStringLiteral("Invalid field data type '%1' for field '%2'.").arg(m.captured(3).trimmed(), field.Name));
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(QuoteName(Unquote(m.captured(1))), ColumnDefinition(field));
}

bool IsSchemaStatement(const QString &sql)
{
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

QStringList CreateTableStatements(const TableDef &def)
{
    QStringList columns;
    for (const FieldDef &f : def.Fields) {
        if (f.DeclaredType().isEmpty())
            Raise(Err::InvalidFieldType, QStringLiteral("Invalid field data type for field '%1'.").arg(f.Name));
        columns << ColumnDefinition(f);
    }
    QStringList statements;
    statements << QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(def.Name), columns.join(QLatin1String(", ")));
    for (const IndexDef &idx : def.Indexes) {
        QStringList fields;
        for (const QString &f : idx.Fields)
            fields << QuoteName(f);
        // The table's name goes into the index name because SQLite index names share one space per
        // database: two tables may each have an index of the same name. A primary index becomes a
        // unique one.
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(idx.Unique || idx.Primary ? QStringLiteral("UNIQUE ") : QString(),
                               QuoteName(def.Name + QLatin1Char('.') + idx.Name), QuoteName(def.Name),
                               fields.join(QLatin1String(", ")));
    }
    return statements;
}

} // namespace dao::detail
