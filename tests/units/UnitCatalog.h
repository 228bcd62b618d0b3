#pragma once
// A program folder whose catalog holds the shipped unit seed, or only the unit rows a test writes
// itself. The databases are opened the way the program opens them, so the unit procedures read these
// tables through the shared recordsets.
#include "platform/dao/Database.h"
#include "database/Databases.h"
#include "fixtures/ProgramFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

class UnitCatalog {
public:
    // `rowsSql` (statements separated by ";" at line ends) replaces the shipped seed when given.
    explicit UnitCatalog(const QString &rowsSql = QString())
        : folder_(fixtures::FolderOptions{.units = rowsSql.isEmpty()})
    {
        const QStringList statements = rowsSql.split(QRegularExpression(QStringLiteral(";\\s*\\n")),
                                                     Qt::SkipEmptyParts);
        for (const QString &statement : statements)
            Db().Execute(statement);
    }

    dao::Database &Db() { return *Databases().dbSystems; }

private:
    fixtures::ProgramFolder folder_;
};
