#pragma once
// Database files of an older structure for the upgrade tests: the present schema script with tables
// and columns taken out or declared otherwise, built into a file the way the program builds its own.
//
//   maintenancetest::SchemaScript catalog(maintenancetest::SchemaFile("systems.sql"));
//   catalog.DropTable("Actuators");
//   catalog.SetColumnType("Motors", "strIndStd", "TEXT(10)");
//   catalog.Build(dir.filePath("systems.mdb"));
#include <QString>
#include <QStringList>

namespace maintenancetest {

// The path of a schema script of data/schema.
QString SchemaFile(const QString &name);

class SchemaScript {
public:
    explicit SchemaScript(const QString &path);

    SchemaScript &DropTable(const QString &table); // with its indexes
    SchemaScript &DropColumn(const QString &table, const QString &column);
    SchemaScript &SetColumnType(const QString &table, const QString &column, const QString &declaredType);
    SchemaScript &AddColumn(const QString &table, const QString &column, const QString &declaredType);

    QString Text() const { return sql_; }
    // Writes the script beside `databasePath` and builds the database from it.
    void Build(const QString &databasePath) const;

private:
    QStringList Columns(const QString &table, qsizetype *begin, qsizetype *end) const;
    void SetColumns(const QString &table, const QStringList &columns);
    QString sql_;
};

} // namespace maintenancetest
