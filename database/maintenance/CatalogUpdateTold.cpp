#include "database/maintenance/CatalogUpdateTold.h"

#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/NamedList.h"
#include "common/texts/RefusedWriteText.h"

#include <QDir>
#include <QStringList>

namespace database {
namespace {

constexpr int kUpdated = 3840;          // "The new catalog is in place.\n\n%1"
constexpr int kSystemMoved = 3841;      // "system %1 is now %2"
constexpr int kMotorMoved = 3842;       // "its motor %1 is now %2"
constexpr int kDriveMoved = 3843;       // "its drive %1 is now %2"
constexpr int kUpdatedTitle = 3845;     // "Catalog updated"
constexpr int kOwnSystemsKept = 3846;   // "Your own systems are in it as you had them, ..."
constexpr int kSelectedBy = 3847;       // "%1, selected by %2"
constexpr int kSelectedByNone = 3848;   // "%1, selected by no mechanism"
constexpr int kSystemsDropped = 3849;   // "The new catalog no longer holds the systems these mechanisms select. ..."
constexpr int kMechanismSelects = 3850; // "%1 selects %2"
constexpr int kSetAsideTitle = 3853;
constexpr int kSetAside = 3854;
constexpr int kEmptyFile = 3855;
constexpr int kNotACatalog = 3856;
constexpr int kDamagedFile = 3857;
constexpr int kHeld = 3859;       // "another program holds %1."
constexpr int kDamaged = 3866;    // "%1 is damaged."
constexpr int kReadOnly = 3867;   // "%1 may not be written."
constexpr int kMissing = 3868;    // "%1 is missing."
constexpr int kNotWritten = 3869; // "%1 could not be read or written."
constexpr int kCameBack = 3870;   // "These systems of yours, which the catalog in use no longer held, ..."
constexpr int kUnknown = 3871;    // "The new catalog brings these systems of the custom types. ..."
constexpr int kReturned = 3872;   // "The new catalog holds again the systems these mechanisms select, ..."
constexpr int kMechanismsNamed = 10;
constexpr int kOfProject = 3834; // "\"%1\" of project \"%2\""
constexpr int kNoProject = 3835; // "\"%1\" (no project)"
constexpr int kNamesake = 3998;  // "(%1 of %2 projects of that name)"

QString MechanismsNamed(const QStringList &names) { return texts::NamedList(names, kMechanismsNamed); }

// The record numbers that changed, for developers: "system 501 is now 701, its motor 7 is now 9".
QString NumbersChanged(const SystemTold &system)
{
    QStringList parts;
    if (system.to != system.id)
        parts << texts::LoadLanguageString(kSystemMoved).arg(system.id).arg(system.to);
    if (system.motor && system.toMotor && system.toMotor != system.motor)
        parts << texts::LoadLanguageString(kMotorMoved).arg(*system.motor).arg(*system.toMotor);
    if (system.amp && system.toAmp && system.toAmp != system.amp)
        parts << texts::LoadLanguageString(kDriveMoved).arg(*system.amp).arg(*system.toAmp);
    return parts.join(QStringLiteral(", "));
}

QString SystemLine(const SystemTold &system)
{
    QString line = system.mechanisms.isEmpty()
                       ? texts::LoadLanguageString(kSelectedByNone).arg(texts::Isolated(system.name.trimmed()))
                       : texts::LoadLanguageString(kSelectedBy)
                             .arg(texts::Isolated(system.name.trimmed()), MechanismsNamed(system.mechanisms));
    if (Flags().DeveloperMode && system.Moved())
        line += QStringLiteral(" (%1)").arg(NumbersChanged(system));
    return line;
}

// A heading and a line for each system; nothing without systems.
QString SystemsParagraph(int heading, const std::vector<SystemTold> &systems)
{
    if (systems.empty())
        return {};
    QStringList lines{texts::LoadLanguageString(heading)};
    for (const SystemTold &system : systems)
        lines << SystemLine(system);
    return lines.join(QLatin1Char('\n'));
}

// A heading and a line for each mechanism with the system it selects; nothing without selections.
QString SelectionsParagraph(int heading, const std::vector<DroppedSelection> &selections)
{
    if (selections.empty())
        return {};
    QStringList lines{texts::LoadLanguageString(heading)};
    for (const DroppedSelection &selection : selections)
        lines << texts::LoadLanguageString(kMechanismSelects)
                     .arg(texts::Isolated(selection.mechanism), texts::Isolated(selection.system));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString MechanismOfProject(const QString &mechanism, const std::optional<QString> &project, int namesake, int namesakes)
{
    if (!project)
        return texts::LoadLanguageString(kNoProject).arg(texts::Isolated(mechanism.trimmed()));
    const QString named = texts::LoadLanguageString(kOfProject)
                              .arg(texts::Isolated(mechanism.trimmed()), texts::Isolated(project->trimmed()));
    return namesakes > 1 ? named + QLatin1Char(' ') + texts::LoadLanguageString(kNamesake).arg(namesake).arg(namesakes)
                         : named;
}

std::optional<texts::Notice> CatalogUpdatedTold(const UpdateReport &report)
{
    QStringList paragraphs{SystemsParagraph(kOwnSystemsKept, report.kept), SystemsParagraph(kCameBack, report.cameBack),
                           SystemsParagraph(kUnknown, report.unknown)};
    paragraphs << SelectionsParagraph(kSystemsDropped, report.dropped)
               << SelectionsParagraph(kReturned, report.returned);
    paragraphs.removeAll(QString());
    if (paragraphs.isEmpty())
        return std::nullopt;
    return texts::Notice{kUpdated, texts::LoadLanguageString(kUpdated).arg(paragraphs.join(QStringLiteral("\n\n"))),
                         texts::LoadLanguageString(kUpdatedTitle), ui::Icon::Information};
}

QString UpdateTroubleText(const errors::AppError &trouble, const QString &file)
{
    const QString shown = QDir::toNativeSeparators(file);
    // A write the disk or the file system refused is told by its judged cause (a full disk, a read-only folder or
    // file, a folder in the way ...).
    // The file is named as the user knows it (the step's), unless a folder stands under the very name refused.
    if (std::optional<errors::WriteRefusal> refusal = trouble.Refusal()) {
        if (refusal->file.isEmpty() || (refusal->cause != errors::RefusalCause::FolderInPlace && !file.isEmpty()))
            refusal->file = file;
        return texts::RefusalCauseText(*refusal);
    }
    if (trouble.Number() == ErrorNumbers::DiskFull)
        return texts::RefusalCauseText({errors::RefusalCause::DiskFull, file});
    switch (trouble.Number()) {
    case dao::Err::Busy:
    case dao::Err::FileInUse:
    case dao::Err::OpenedExclusively: return texts::LoadLanguageString(kHeld).arg(shown);
    case dao::Err::DatabaseDamaged: return texts::LoadLanguageString(kDamaged).arg(shown);
    case dao::Err::ReadOnly: return texts::LoadLanguageString(kReadOnly).arg(shown);
    case dao::Err::FileNotFound: return texts::LoadLanguageString(kMissing).arg(shown);
    default: return texts::LoadLanguageString(kNotWritten).arg(shown);
    }
}

QString EmptyFileReason() { return texts::LoadLanguageString(kEmptyFile); }

QString NotACatalogReason(const QString &missingTable)
{
    return texts::LoadLanguageString(kNotACatalog).arg(missingTable);
}

QString DamagedFileReason() { return texts::LoadLanguageString(kDamagedFile); }

texts::Notice NewCatalogSetAsideTold(const QString &path, const QString &reason, const QString &aside)
{
    return {kSetAside,
            texts::LoadLanguageString(kSetAside).arg(QDir::toNativeSeparators(path), reason,
                                                     QDir::toNativeSeparators(aside)),
            texts::LoadLanguageString(kSetAsideTitle), ui::Icon::Exclamation};
}

} // namespace database
