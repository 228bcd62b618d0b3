#include "reports/engine/OutputFile.h"

#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace reports {
namespace {

// Texts of the messages of a name that cannot take a report.
constexpr std::int32_t kNameIsFolder = 3200;      // "... is a folder ..."
constexpr std::int32_t kFolderNotWritable = 3201; // "... cannot be written ..."
constexpr std::int32_t kUnableTitle = 3202;       // "Unable to run report"
constexpr std::int32_t kHeldOpen = 3605;          // "... Please close the %1 file in your PDF viewer."
constexpr std::int32_t kNotWritten = 3911;        // "The report %1 was not written. ..."

ScopedHeldOpenCheck::Check &InstalledCheck()
{
    static ScopedHeldOpenCheck::Check check = [](const QString &) { return false; };
    return check;
}

// A file can be made in the folder: a read-only folder, a read-only file system or missing rights all
// refuse it, whoever runs the program.
bool FolderTakesFiles(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".report-XXXXXX")));
    return probe.open();
}

} // namespace

OutputFileState OutputFileCheck(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return OutputFileState::Folder;
    if (!FolderTakesFiles(info.absolutePath()))
        return OutputFileState::FolderNotWritable;
    if (InstalledCheck()(path))
        return OutputFileState::HeldOpen;
    return OutputFileState::Replaceable;
}

std::optional<texts::Notice> OutputFileRefusal(const QString &path, const QString &shownName)
{
    const QString native = QDir::toNativeSeparators(path);
    switch (OutputFileCheck(path)) {
    case OutputFileState::Replaceable: return std::nullopt;
    case OutputFileState::HeldOpen:
        return texts::Notice{kHeldOpen, texts::LoadLanguageString(kHeldOpen).arg(shownName),
                             texts::LoadLanguageString(kUnableTitle), ui::Icon::Information};
    case OutputFileState::Folder:
        return texts::Notice{kNameIsFolder, texts::LoadLanguageString(kNameIsFolder).arg(native),
                             texts::LoadLanguageString(kUnableTitle), ui::Icon::Exclamation};
    case OutputFileState::FolderNotWritable:
        return texts::Notice{kFolderNotWritable,
                             texts::LoadLanguageString(kFolderNotWritable)
                                 .arg(native, QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
                             texts::LoadLanguageString(kUnableTitle), ui::Icon::Exclamation};
    }
    return std::nullopt;
}

texts::Notice ReportNotWritten(const QString &path, const errors::WriteRefusal &refusal)
{
    return texts::RefusedWriteNotice(kNotWritten, {QDir::toNativeSeparators(path)}, refusal);
}

ScopedHeldOpenCheck::ScopedHeldOpenCheck(Check held) : previous_(std::move(InstalledCheck()))
{
    InstalledCheck() = std::move(held);
}

ScopedHeldOpenCheck::~ScopedHeldOpenCheck() { InstalledCheck() = std::move(previous_); }

} // namespace reports
