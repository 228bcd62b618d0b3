#include "database/maintenance/CatalogReplacement.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/SetAside.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "database/catalogcopy/SystemCopy.h"
#include "database/maintenance/CounterFloors.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/FileTrouble.h"
#include "database/maintenance/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace database {
namespace {

// The custom system types: systems users define themselves, which a new catalog does not carry.
const QString kCustomSystems = QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 34 OR SystemTypeID = 35 ");

std::unique_ptr<dao::Recordset> TableOn(dao::Database &db, const QString &table, const QString &index)
{
    auto rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    rs->SetIndex(index);
    return rs;
}

// The new catalog holds rows its history never saw (the delivered ones, the custom systems just copied), and
// the mechanisms name systems by id, some of them gone from every catalog: its history starts above all of
// them, so that no system added later takes one of those ids. A projects file that cannot be read is left
// to the structure check of the same opening, which reports it and raises the floors from it once it reads.
void NewCatalogFloorsRaise(dao::Database &next)
{
    next.CounterHistoryKeep();
    CounterFloorsRaise(next, CatalogCounterFloors());
    std::unique_ptr<dao::Database> mech;
    try {
        mech = dao::Database::Open(MechPath(), dao::OpenMode::Shared, true);
    } catch (const dao::DaoError &) {
        return;
    }
    CounterFloorsRaise(next, *mech, CatalogIdsInProjects());
}

// Copies every custom system of the current catalog into the new one, in one transaction on the new
// catalog: after a failure the new file is as it was delivered. False when a copy failed (the copy
// routine has told the user). The databases are closed when it returns.
bool CustomSystemsCopy(const QString &currentPath, const QString &newPath, QString &stage, const texts::Tell &tell)
{
    stage = QStringLiteral("Opening databases");
    auto current = dao::Database::Open(currentPath, dao::OpenMode::Shared, false, CatalogConnect());
    auto next = dao::Database::Open(newPath, dao::OpenMode::Shared, false, CatalogConnect());
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    auto custom = current->OpenRecordset(kCustomSystems, dao::RecordsetType::Dynaset);
    auto motors = TableOn(*current, QStringLiteral("Motors"), QStringLiteral("MotorID"));
    auto amps = TableOn(*current, QStringLiteral("Amps"), QStringLiteral("AmpID"));
    auto peak = TableOn(*current, QStringLiteral("PeakCurves"), QStringLiteral("SystemID"));
    auto continuous = TableOn(*current, QStringLiteral("ContinuousCurves"), QStringLiteral("SystemID"));
    auto newSystems = TableOn(*next, QStringLiteral("Systems"), QStringLiteral("Primary"));
    auto newMotors = TableOn(*next, QStringLiteral("Motors"), QStringLiteral("MotorID"));
    auto newAmps = TableOn(*next, QStringLiteral("Amps"), QStringLiteral("AmpID"));
    auto newPeak = TableOn(*next, QStringLiteral("PeakCurves"), QStringLiteral("SystemID"));
    auto newContinuous = TableOn(*next, QStringLiteral("ContinuousCurves"), QStringLiteral("SystemID"));

    stage = QStringLiteral("Beginning iteration");
    dao::Transaction transaction(*next);
    if (custom->RecordCount() > 0) {
        for (custom->MoveFirst(); !custom->Eof(); custom->MoveNext()) {
            if (!database::SystemCopy(*current, *next, *custom, *newSystems, *motors, *newMotors, *amps, *newAmps,
                                      *continuous, *newContinuous, *peak, *newPeak, tell))
                return false;
        }
    }
    NewCatalogFloorsRaise(*next);
    transaction.Commit();

    stage = QStringLiteral("Closing databases");
    current->Close();
    next->Close();
    return true;
}

// Why the waiting new catalog can never be taken over (empty, damaged, not a catalog); empty when it
// opens as a catalog. Another program holding the file is no such reason: that raises, and the file
// waits for the next opening.
QString NewCatalogUnusable(const QString &path)
{
    if (QFileInfo(path).size() == 0 && QFileInfo(path + QStringLiteral("-journal")).size() == 0)
        return QStringLiteral("the file is empty.");
    try {
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, false, CatalogConnect());
        for (const char *table : {"Systems", "Motors", "Amps", "PeakCurves", "ContinuousCurves"}) {
            if (!db->HasTable(QString::fromLatin1(table)))
                return QStringLiteral("it is not a catalog (it has no table '%1').").arg(QString::fromLatin1(table));
        }
    } catch (const dao::DaoError &e) {
        if (e.Number() == dao::Err::DatabaseDamaged)
            return e.Description();
        throw;
    }
    return {};
}

// Keeps a new catalog that can never be taken over under another name, so that it stops no start, and
// tells the user what to do.
void NewCatalogSetAside(const QString &path, const QString &reason, QString &stage, const texts::Tell &tell)
{
    stage = QStringLiteral("Setting newsystems.mdb aside");
    const QString aside = files::SetAsideName(path, QStringLiteral("damaged"));
    Files().Rename(path, aside);
    tell({0,
          QStringLiteral("The new catalog newsystems.mdb cannot replace the catalog: %1\r\n\r\n"
                         "It was kept as %2, and the current catalog stays in use. To take the new catalog "
                         "over, place a sound copy of it in the program folder as newsystems.mdb and start "
                         "the program again.")
              .arg(reason, QDir::toNativeSeparators(aside)),
          QStringLiteral("New catalog set aside"), ui::Icon::Exclamation});
}

} // namespace

bool DatabaseUpgradeCheck(const texts::Tell &tell)
{
    const QString systems = SystemsPath();
    const QString newSystems = ProgramFile(QStringLiteral("newsystems.mdb"));
    const QString oldSystems = ProgramFile(QStringLiteral("oldsystems.mdb"));
    if (!QFileInfo(newSystems).isFile())
        return true;
    bool done = false;
    // The trouble of a file or its disk (a full disk, a catalog another program holds, a damaged catalog) is
    // no fault of the program: one plain message, which says that nothing was lost and what comes next.
    std::optional<errors::AppError> told;
    const auto tellPlainly = [&](const errors::AppError &trouble) {
        if (told)
            return;
        told = trouble;
        tell({3761, texts::LoadLanguageString(3761).arg(QDir::toNativeSeparators(newSystems), trouble.Description()),
              QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
    };
    {
        errors::OneMessageScope oneMessage(
            [&](const QString &description) { tellPlainly(errors::AppError(ErrorNumbers::DiskFull, description)); });
        errors::RunStaged(QStringLiteral("DatabaseUpgradeCheck"), [&](QString &stage) {
            try {
                stage = QStringLiteral("Checking newsystems.mdb");
                if (const QString reason = NewCatalogUnusable(newSystems); !reason.isEmpty()) {
                    NewCatalogSetAside(newSystems, reason, stage, tell);
                    done = true;
                    return;
                }
                if (!CustomSystemsCopy(systems, newSystems, stage, tell))
                    return;
                // Every connection is closed here: the files may be copied and renamed.
                stage = QStringLiteral("Copying systems.mdb to oldsystems.mdb");
                BackUpFile(systems, oldSystems);
                stage = QStringLiteral("Moving newsystems.mdb to systems.mdb");
                Files().Rename(newSystems, systems);
                done = true;
            } catch (const errors::ToldError &) {
                throw;
            } catch (const errors::AppError &e) {
                if (!IsFileTrouble(e.Number()))
                    throw;
                tellPlainly(e);
                throw errors::ToldError(e);
            }
        });
    }
    if (told)
        throw errors::ToldError(*told);
    return done;
}

} // namespace database
