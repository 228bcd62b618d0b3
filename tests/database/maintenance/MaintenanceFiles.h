#pragma once
// Helpers of the upgrade tests: what a database file holds, and file steps that fail on request.
#include "database/maintenance/FileSteps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace maintenancetest {

// Everything a database file holds, as text lines: each table's fields (name, type, width, attributes,
// zero-length flag, in order) and indexes, then its rows (sorted, so that only content counts).
// Opens the file read-only and closes it again. Without `zeroLengthFlags` the recorded zero-length
// flags (metadata of text fields) are left out.
QStringList Content(const QString &path, bool zeroLengthFlags = true);

// The lines of Content() without those of one table.
QStringList WithoutTable(const QStringList &content, const QString &table);

// The rows (and structure) of a catalog without the catalog update's own bookkeeping: whose rows the systems of
// the custom types are, the stamp of the update that made the file, the names of systems it no longer holds.
QStringList CatalogRows(const QString &path);

// The fields of a table in their order.
QStringList FieldNames(const QString &path, const QString &table);

// The file's bytes (to show that a file was not touched at all).
QByteArray Bytes(const QString &path);

// The names of the files in a folder, sorted.
QStringList FolderFiles(const QString &folder);

// The lines of the paragraph of `told` (paragraphs are parted by an empty line) whose first line begins with
// `heading`, without that line; none when it has no such paragraph.
QStringList ParagraphLines(const QString &told, const QString &heading);

// The paragraphs of "Catalog updated" that name mechanisms with their systems: those the new catalog no longer
// holds, and those it holds again.
QStringList DroppedLines(const QString &told);
QStringList ReturnedLines(const QString &told);

// One catalog a road of updates brings: what is delivered, then what the user does with the catalog afterwards.
struct RoadStep {
    const char *what;
    std::function<void()> deliver;
    std::function<void()> then = {};
};

// Delivers each step's catalog, runs `updateAndCheck`, then the step's `then`; stops at a fatal failure.
void RoadWalk(const std::vector<RoadStep> &steps, const std::function<void()> &updateAndCheck);

// File steps that count every call and make the call numbered `failAt` (1-based) fail; 0 never fails. Killed,
// the process ends there at once, as when the program is killed or the power cut (for a forked child).
class FailingFileSteps : public database::FileSteps {
public:
    enum class How { Raise, Kill };
    explicit FailingFileSteps(int failAt = 0, How how = How::Raise) : failAt_(failAt), how_(how) {}
    qint64 Size(const QString &path) override;
    void Remove(const QString &path) override;
    void Copy(const QString &from, const QString &to) override;
    database::CopiedFrom DigestedCopy(const QString &from, const QString &to) override;
    void Write(const QString &path, const QByteArray &content) override;
    void CopyDatabase(const QString &from, const QString &to) override;
    void Rename(const QString &from, const QString &to) override;
    void Compact(const QString &from, const QString &to) override;

    int Calls() const { return calls_; }
    QStringList Steps() const { return steps_; } // "Copy systems.mdb oldsystems.mdb.tmp" ...

private:
    void Step(const QString &what);
    int failAt_;
    How how_;
    int calls_ = 0;
    QStringList steps_;
};

// Runs the catalog update in a child process that is killed at the file step numbered `step` (as when the
// program is killed or the power cut there). False when the update ran to its end before that step.
bool UpdateKilledAt(int step);

} // namespace maintenancetest
