#pragma once
// A database file built from a few lines of DDL in a temporary folder.
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "support/ErrorOf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace daotest {

inline QString WriteScript(const QTemporaryDir &dir, const QString &name, const QString &sql)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(sql.toUtf8());
    return path;
}

// Builds `file` in `dir` from `sql` and opens it.
inline std::unique_ptr<dao::Database> MakeDb(const QTemporaryDir &dir, const QString &sql,
                                             const QString &file = QStringLiteral("test.mdb"))
{
    const QString script = WriteScript(dir, file + QStringLiteral(".sql"), sql);
    dao::Database::Create(dir.filePath(file), {script});
    return dao::Database::Open(dir.filePath(file));
}

using testsupport::ErrorOf;

} // namespace daotest
