#pragma once
// Records the differences between two catalog databases (an original and a new one) as a mods database
// of its own, and plays such a mods database onto a fresh copy of the original catalog (the transformed
// database). Building: set OriginalDatabaseFilename, NewDatabaseFilename and ModsDatabaseFilename, call
// ModsBuild, read ModsSummary. Applying: set OriginalDatabaseFilename, ModsDatabaseFilename and
// TransformedDatabaseFilename, call ModsApply. Both append their progress to Status; every assignment of
// Status emits StatusUpdate before the work goes on.
//
// Every member traps its own errors, reports them through errors::ErrorReport under its own
// name and returns its failure value.
//
// Neither run leaves a half-made file under a final name: the mods database and the transformed database
// are each built beside their final name ("<name>.building") in one transaction and renamed into place
// only when complete, so an earlier file of that name stays as it was until then. Every file step goes
// through database::Files(), the seam the maintenance operations use. The databases and table recordsets are public: a caller may read
// them after a build (they stay open until the object goes or the next setup replaces them).
#include "foundation/files/LockHolder.h"
#include "catalog_mods/ModsFileNames.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace dao {
class Database;
class Recordset;
} // namespace dao
class QLockFile;

namespace catalog_mods {

// The question a run puts before it takes over the making of finalName from a claim whose holder cannot be
// checked from here, naming the file, the holder and its age: text 3551 for a claim held on another computer,
// 3646 for one of a run on this computer that stopped and whose process number another process has now.
struct TakeOverQuestion {
    static constexpr int kText = 3551;
    static constexpr int kStoppedHereText = 3646;
    QString finalName;
    files::LockHolder holder;

    QString Text() const; // in the program's language
    QString Title() const { return QStringLiteral("Catalog modifications"); }
};

// The user's answer to the question: true takes the claim over.
using TakeOverAnswer = std::function<bool(const TakeOverQuestion &)>;

class ModsTool : public QObject {
    Q_OBJECT
public:
    using DatabasePtr = std::unique_ptr<dao::Database>;
    using TablePtr = std::unique_ptr<dao::Recordset>;

    explicit ModsTool(QObject *parent = nullptr);
    ~ModsTool() override;

    // Databases first, so that they close after every recordset opened on them.
    DatabasePtr rsOrig, rsNew, rsMods, rsTransformed;

    TablePtr tblAmpsOrig, tblAmpTypesOrig, tblConversionsOrig, tblDensitiesOrig, tblFrictionsOrig, tblMotorsOrig,
        tblSystemsOrig, tblSystemTypesOrig, tblUnitTypesOrig, tblSystemOrig, tblPeakCurveOrig, tblContCurveOrig;
    TablePtr tblAmpsNew, tblAmpTypesNew, tblConversionsNew, tblDensitiesNew, tblFrictionsNew, tblMotorsNew,
        tblSystemsNew, tblSystemTypesNew, tblUnitTypesNew, tblSystemNew, tblPeakCurveNew, tblContCurveNew;
    TablePtr tblAmpsMods, tblAmpTypesMods, tblConversionsMods, tblDensitiesMods, tblFrictionsMods, tblMotorsMods,
        tblSystemsMods, tblSystemTypesMods, tblUnitTypesMods, tblSystemMods, tblPeakCurveMods, tblContCurveMods;
    TablePtr tblDeletionMods;
    TablePtr tblAmpsTran, tblAmpTypesTran, tblConversionsTran, tblDensitiesTran, tblFrictionsTran, tblMotorsTran,
        tblSystemsTran, tblSystemTypesTran, tblUnitTypesTran, tblSystemTran, tblPeakCurveTran, tblContCurveTran;

    // --- applying ------------------------------------------------------------------------------------
    bool ModsApplyDatabaseShutdown();
    bool SystemTableApply(dao::Recordset &tblSystemTran, dao::Recordset &tblSystemMods);
    bool ModsApplyDatabaseSetup();
    bool ModsApplyDatabasePrep();
    bool PerformanceCurvesModsApply();
    bool TableModsApply(dao::Recordset &tblMods, dao::Recordset &tblDest, const QString &idField);
    // Refuses (status line and error dialog) an original, mods or transformed name that repeats another
    // of the three or names one of the program's own databases.
    bool ModsApply();
    QString TransformedDatabaseFilename() const { return transformedDatabaseFilename_; }
    void setTransformedDatabaseFilename(const QString &value) { transformedDatabaseFilename_ = value; }

    // --- properties ----------------------------------------------------------------------------------
    // The original, new and mods names are set, differ from each other (compared as canonical paths) and
    // name none of the program's own databases.
    bool DatabaseFilenamesValid();
    // The program folder followed by "modstemplate.mdb".
    QString TemplateFilename();
    std::int32_t PeakCurveChangesCount() const { return peakCurveChangesCount_; }
    void setPeakCurveChangesCount(std::int32_t value) { peakCurveChangesCount_ = value; }
    std::int32_t ContCurveChangesCount() const { return contCurveChangesCount_; }
    void setContCurveChangesCount(std::int32_t value) { contCurveChangesCount_ = value; }
    // Builds the summary of the mods database now open (counts of its tables and Deletions rows).
    QString ModsSummary();
    QString Status() const { return status_; }
    void setStatus(const QString &value);
    QString OriginalDatabaseFilename() const { return originalDatabaseFilename_; }
    void setOriginalDatabaseFilename(const QString &value) { originalDatabaseFilename_ = value; }
    QString NewDatabaseFilename() const { return newDatabaseFilename_; }
    void setNewDatabaseFilename(const QString &value) { newDatabaseFilename_ = value; }
    QString ModsDatabaseFilename() const { return modsDatabaseFilename_; }
    void setModsDatabaseFilename(const QString &value) { modsDatabaseFilename_ = value; }

    // --- building ------------------------------------------------------------------------------------
    bool DatabaseSetup();
    bool ModsDatabasePrep();
    bool ModsClear();
    // Refuses (status line and error dialog) file names that fail DatabaseFilenamesValid.
    bool ModsBuild();
    bool TableProcess(dao::Recordset &tblOrig, dao::Recordset &tblNew, dao::Recordset &tblMods,
                      dao::Recordset &tblDeletions, const QString &idField);
    bool RecordProcess(dao::Recordset &tblOrig, dao::Recordset &tblNew, dao::Recordset &tblMods,
                       const QString &idField);
    bool ModRecordAdd(dao::Recordset &tblNew, dao::Recordset &tblMods);
    // Rows of Deletions naming tableName; -1 after an error.
    std::int32_t DeletionsCount(const QString &tableName);
    bool PerformanceCurvesProcess();
    bool SystemTableProcess(dao::Recordset &tblSystemNew, dao::Recordset &tblSystemMods);
    bool TableClear(dao::Recordset &tblTemp);

    // The take-over question for a claim on `finalName` whose holder cannot be checked from here, in the
    // program's language, naming the cause as the holder shows it.
    static QString BuildingTakeOverText(const QString &finalName, const files::LockHolder &holder);
    // Who answers the take-over question (the window that runs the tool); without one a claim whose holder
    // cannot be checked refuses the run.
    void setTakeOverAnswer(TakeOverAnswer answer) { takeOverAnswer_ = std::move(answer); }

signals:
    void StatusUpdate();

private:
    void AppendStatus(const QString &text);
    // Closes the built mods database, gives it its final name and opens it again under that name.
    bool ModsDatabasePlace();
    // After a failed run: closes `db` and removes the file it was building.
    void BuildingAbandon(DatabasePtr &db, QString &building);
    // Claims the making of `finalName` for this run (through a lock file beside it) and returns the name
    // it is built under. A run that another run (of this or another program) is making is refused: two
    // runs on the same names would build into each other's file; a claim whose holder cannot be checked from
    // here (held on another computer, or left by a run of this one whose process number another process has
    // now) is taken over when the user agrees. What a stopped run left behind is removed.
    QString BuildingClaim(const QString &finalName);
    QList<ModsFileRole> BuildFileRoles() const;
    QList<ModsFileRole> ApplyFileRoles() const;
    // A status line and the error dialog when the roles' files clash; true then.
    bool FileNamesRefused(const QList<ModsFileRole> &roles, const QString &procedure);

    std::int32_t contCurveChangesCount_ = 0;
    std::int32_t peakCurveChangesCount_ = 0;
    QString modsDatabaseFilename_;
    QString newDatabaseFilename_;
    QString originalDatabaseFilename_;
    QString transformedDatabaseFilename_;
    QString templateFilename_;
    QString modsBuilding_;        // the mods database while it is built
    QString transformedBuilding_; // the transformed database while it is built
    QString status_;
    QString modsSummary_;
    std::unique_ptr<QLockFile> runLock_; // held while a file is being made
    TakeOverAnswer takeOverAnswer_;
};

} // namespace catalog_mods
