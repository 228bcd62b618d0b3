/*
 * Turns database files into text lines that tests can compare, and runs the catalog update with a
 * failure at a chosen file step. Content() is the base: CatalogRows() passes its result through
 * WithoutTable(), which relies on the "table " lines that Content() writes. The overrides of
 * FailingFileSteps go through Step() before the real operation, so a failing step leaves that
 * operation undone. UpdateKilledAt() installs such steps in a forked child and learns from its
 * exit code whether the kill was reached.
 */
#include "MaintenanceFiles.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/maintenance/CatalogReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace maintenancetest {
namespace {

QString FieldLine(const dao::FieldDef &f, bool zeroLengthFlag)
{
    const QString line =
        QStringLiteral("  field %1 %2 size %3 attr %4").arg(f.Name).arg(f.Type).arg(f.Size).arg(f.Attributes);
    return zeroLengthFlag ? line + QStringLiteral(" zero %1").arg(f.AllowZeroLength) : line;
}

// The type name is part of the text, so an int 1 ("int:1") differs from a double 1 ("double:1").
// Null gets its own mark and cannot be taken for an empty text.
QString ValueText(const dao::Value &v)
{
    if (dao::IsNull(v))
        return QStringLiteral("<null>");
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

} // namespace

QStringList Content(const QString &path, bool zeroLengthFlags)
{
    QStringList out;
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    QStringList tables = db->TableNames();
    // Names beginning with "sqlite_" belong to SQLite itself. Tables beginning with "qv_" are left
    // out together with the zero-length flags.
    tables.removeIf([&](const QString &t) {
        return t.startsWith(QLatin1String("sqlite_")) || (!zeroLengthFlags && t.startsWith(QLatin1String("qv_")));
    });
    tables.sort(Qt::CaseInsensitive);
    for (const QString &table : tables) {
        const dao::TableDef def = db->TableDefinition(table);
        out << QStringLiteral("table ") + def.Name;
        for (const dao::FieldDef &f : def.Fields)
            out << FieldLine(f, zeroLengthFlags);
        QStringList indexes;
        for (const dao::IndexDef &i : def.Indexes)
            indexes << QStringLiteral("  index %1 (%2) unique %3")
                           .arg(i.Name, i.Fields.join(QLatin1Char(',')))
                           .arg(i.Unique);
        // Indexes are sorted so that the order of their creation does not count. The fields above
        // keep their order, so a moved column shows as a difference.
        indexes.sort();
        out << indexes;
        auto rs = db->OpenRecordset(table, dao::RecordsetType::Snapshot);
        QStringList rows;
        for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs->FieldCount(); ++i)
                values << ValueText(rs->Get(i));
            rows << QStringLiteral("  row ") + values.join(QLatin1Char('|'));
        }
        // Sorting hides the order of insertion, but equal rows stay separate lines, so a
        // duplicated row still shows.
        rows.sort();
        out << rows;
    }
    db->Close();
    return out;
}

// A line beginning with "table " opens a section, which lasts until the next such line. Field,
// index and row lines are indented by two blanks and so cannot open one. The name must match
// exactly, and an absent table leaves the lines as they were.
QStringList WithoutTable(const QStringList &content, const QString &table)
{
    QStringList kept;
    bool in = false;
    for (const QString &line : content) {
        if (line.startsWith(QLatin1String("table ")))
            in = line == QStringLiteral("table ") + table;
        if (!in)
            kept << line;
    }
    return kept;
}

QStringList CatalogRows(const QString &path)
{
    QStringList rows = Content(path, false);
    for (const char *table : {"SystemOrigins", "CatalogUpdate", "DroppedSystems"})
        rows = WithoutTable(rows, QString::fromLatin1(table));
    return rows;
}

QStringList FieldNames(const QString &path, const QString &table)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    QStringList names;
    for (const dao::FieldDef &f : db->TableDefinition(table).Fields)
        names << f.Name;
    return names;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison means
// something only for a file known to exist.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a leftover whose name begins with a dot is seen.
QStringList FolderFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList ParagraphLines(const QString &told, const QString &heading)
{
    for (const QString &paragraph : told.split(QStringLiteral("\n\n")))
        if (paragraph.startsWith(heading))
            return paragraph.split(QLatin1Char('\n')).mid(1);
    return {};
}

QStringList DroppedLines(const QString &told)
{
    return ParagraphLines(told, QStringLiteral("The new catalog no longer holds the systems these mechanisms select."));
}

QStringList ReturnedLines(const QString &told)
{
    return ParagraphLines(told, QStringLiteral("The new catalog holds again the systems these mechanisms select"));
}

void RoadWalk(const std::vector<RoadStep> &steps, const std::function<void()> &updateAndCheck)
{
    for (const RoadStep &step : steps) {
        SCOPED_TRACE(step.what);
        step.deliver();
        updateAndCheck();
        // An ASSERT that fails inside the callback returns from the callback alone, so the walk
        // has to ask for it here before going on.
        if (::testing::Test::HasFatalFailure())
            return;
        if (step.then)
            step.then();
    }
}

// The call is recorded and counted before the test against failAt_, so the failing step is the
// last entry at that moment. With failAt_ 3, calls 1 and 2 pass, call 3 fails, and after a raised
// error call 4 passes again. A kill uses _exit, which runs no destructors or exit handlers, so no
// cleanup touches the files.
void FailingFileSteps::Step(const QString &what)
{
    steps_ << what;
    if (++calls_ == failAt_ && how_ == How::Kill)
        ::_exit(0);
    if (calls_ == failAt_)
        throw errors::AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Injected failure: ") + what);
}

static QString Name(const QString &path) { return QFileInfo(path).fileName(); }

qint64 FailingFileSteps::Size(const QString &path)
{
    Step(QStringLiteral("Size ") + Name(path));
    return FileSteps::Size(path);
}

void FailingFileSteps::Remove(const QString &path)
{
    Step(QStringLiteral("Remove ") + Name(path));
    FileSteps::Remove(path);
}

void FailingFileSteps::Copy(const QString &from, const QString &to)
{
    Step(QStringLiteral("Copy %1 %2").arg(Name(from), Name(to)));
    FileSteps::Copy(from, to);
}

database::CopiedFrom FailingFileSteps::DigestedCopy(const QString &from, const QString &to)
{
    // Recorded with the same word as Copy(), so the list of steps does not tell the two kinds of
    // copy apart.
    Step(QStringLiteral("Copy %1 %2").arg(Name(from), Name(to)));
    return FileSteps::DigestedCopy(from, to);
}

void FailingFileSteps::Write(const QString &path, const QByteArray &content)
{
    Step(QStringLiteral("Write ") + Name(path));
    FileSteps::Write(path, content);
}

void FailingFileSteps::CopyDatabase(const QString &from, const QString &to)
{
    Step(QStringLiteral("CopyDatabase %1 %2").arg(Name(from), Name(to)));
    FileSteps::CopyDatabase(from, to);
}

void FailingFileSteps::Rename(const QString &from, const QString &to)
{
    Step(QStringLiteral("Rename %1 %2").arg(Name(from), Name(to)));
    FileSteps::Rename(from, to);
}

void FailingFileSteps::Compact(const QString &from, const QString &to)
{
    Step(QStringLiteral("Compact %1 %2").arg(Name(from), Name(to)));
    FileSteps::Compact(from, to);
}

// The child's exit code carries the answer: 0 from the kill in Step(), 1 when the update came to
// its end. A caller can raise `step` from 1 until this returns false and so pass through every
// step.
bool UpdateKilledAt(int step)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    // The child must leave through _exit and never return, or a second copy of the test program
    // would go on with the remaining tests.
    if (child == 0) {
        FailingFileSteps killing(step, FailingFileSteps::How::Kill);
        database::ScopedFileSteps scoped(killing);
        database::DatabaseUpgradeCheck([](const texts::Notice &) {});
        ::_exit(1);
    }
    int status = 0;
    // A child ended by a signal, such as a crash, is neither answer and raises an error.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        throw std::runtime_error("the update's process ended otherwise than by its kill or its end");
    return WEXITSTATUS(status) == 0;
}

} // namespace maintenancetest
