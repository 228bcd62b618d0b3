#pragma once
// What other programs do to a database file: run a script through a connection of their own, dump it to SQL
// and build it again from the dump, write another file's bytes over it in place (cp, cp -p), put a changed
// copy in its place in each of these ways. For the tests of files changed or replaced under the program.
#include <QByteArray>
#include <QByteArrayList>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace file_ways {

// The SQL text of a value as a dump writes it.
inline QByteArray SqlLiteral(sqlite3_stmt *row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return QByteArray::number(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return QByteArray::number(sqlite3_column_double(row, column), 'g', 17);
    case SQLITE_BLOB:
        return "X'" +
               QByteArray(static_cast<const char *>(sqlite3_column_blob(row, column)),
                          sqlite3_column_bytes(row, column))
                   .toHex() +
               "'";
    default:
        return "'" + QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(row, column))).replace("'", "''") +
               "'";
    }
}

// Runs `each` on every row of `sql`.
inline void EachRow(sqlite3 *db, const QByteArray &sql, const std::function<void(sqlite3_stmt *)> &each)
{
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(statement) == SQLITE_ROW)
        each(statement);
    sqlite3_finalize(statement);
}

inline QByteArray Text(sqlite3_stmt *row, int column)
{
    return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(row, column)));
}

// The whole database as a dump writes it, one statement a line: every table's statement followed by its rows,
// then `change`, then the indexes and the triggers (a dump edited before it is run).
inline QByteArray EditedDump(const QString &path, const QByteArray &change)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QByteArrayList lines{"BEGIN TRANSACTION;"};
    EachRow(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
            [&](sqlite3_stmt *table) {
                const QByteArray name = Text(table, 0);
                lines << Text(table, 1) + ';';
                EachRow(db, "SELECT * FROM \"" + name + "\"", [&](sqlite3_stmt *row) {
                    QByteArrayList values;
                    for (int c = 0; c < sqlite3_column_count(row); ++c)
                        values << SqlLiteral(row, c);
                    lines << "INSERT INTO \"" + name + "\" VALUES(" + values.join(',') + ");";
                });
            });
    lines << change + ';';
    EachRow(db,
            "SELECT sql FROM sqlite_schema WHERE type IN ('index', 'trigger') AND sql IS NOT NULL ORDER BY type, rowid",
            [&](sqlite3_stmt *other) { lines << Text(other, 0) + ';'; });
    lines << "COMMIT;";
    sqlite3_close(db);
    return lines.join('\n');
}

// Runs `script` on the database at `path` through a connection of its own, as another program does.
inline void RunScript(const QString &path, const QByteArray &script)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The bytes of `from` written over `to` in place, as `cp` does: `to` keeps its inode and birth time; with
// `keepTimes` (`cp -p`) it also takes the times of `from`.
inline void CopyOver(const QString &from, const QString &to, bool keepTimes)
{
    QFile source(from);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile target(to);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate)); // the same file, emptied
    ASSERT_EQ(target.write(source.readAll()), source.size());
    if (keepTimes) {
        for (const QFileDevice::FileTime time : {QFileDevice::FileAccessTime, QFileDevice::FileModificationTime})
            ASSERT_TRUE(target.setFileTime(source.fileTime(time), time));
    }
}

// How the file at a path comes to be another one.
enum class Way {
    RebuiltFromDump,        // rm, then sqlite3 path < dump.sql
    MovedOver,              // mv new path
    CopiedOver,             // cp new path (the file keeps its inode)
    CopiedOverWithTimes,    // cp -p new path
    CopiedOverSameSizeTime, // cp of a file of the same size, then the old file's times set on it again
};

inline constexpr Way kEveryWay[] = {Way::RebuiltFromDump, Way::MovedOver, Way::CopiedOver, Way::CopiedOverWithTimes,
                                    Way::CopiedOverSameSizeTime};

inline const char *WayName(Way way)
{
    static const char *const names[] = {"RebuiltFromDump", "MovedOver", "CopiedOver", "CopiedOverWithTimes",
                                        "CopiedOverSameSizeTime"};
    return names[static_cast<int>(way)];
}

inline QByteArray Digest(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Puts the file at `path`, changed by `change`, at the path in the way given: built anew from its edited dump (its
// tables on other pages than in the old file), then moved or copied there; for the same size and time, a copy
// changed in place whose header tells the old file's count of changes. The old file stays reachable as
// `path`.old where it is not overwritten in place.
inline void Replace(const QString &path, Way way, const QByteArray &change)
{
    const QString changed = path + QStringLiteral(".changed");
    QFile::remove(changed);
    if (way == Way::CopiedOverSameSizeTime) {
        ASSERT_TRUE(QFile::copy(path, changed));
        RunScript(changed, change);
        ASSERT_EQ(QFileInfo(changed).size(), QFileInfo(path).size()) << "the change must keep the file's size";
        QFile from(path);
        QFile to(changed);
        ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite));
        const QByteArray header = from.read(100);
        for (const qint64 at : {24, 92}) { // the change counter and the version it is valid for
            to.seek(at);
            to.write(header.mid(at, 4));
        }
    } else {
        RunScript(changed, EditedDump(path, change));
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    const QByteArray old = QFile::encodeName(path + QStringLiteral(".old"));
    switch (way) {
    case Way::RebuiltFromDump: {
        ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), old.constData()), 0); // as rm: gone from the path
        RunScript(path, EditedDump(changed, QByteArrayLiteral("SELECT 1")));
        break;
    }
    case Way::MovedOver:
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), old.constData()), 0); // the open file, kept by a name
        ASSERT_EQ(std::rename(QFile::encodeName(changed).constData(), QFile::encodeName(path).constData()), 0);
        break;
    case Way::CopiedOver:
    case Way::CopiedOverWithTimes: CopyOver(changed, path, way != Way::CopiedOver); break;
    case Way::CopiedOverSameSizeTime: {
        CopyOver(changed, path, false);
        const struct timespec times[2] = {before.st_atim, before.st_mtim}; // to the nanosecond
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        break;
    }
    }
}

} // namespace file_ways
