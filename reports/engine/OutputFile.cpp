#include "reports/engine/OutputFile.h"

#include "foundation/files/RefusedWrite.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"

#include <QDir>
#include <QFileInfo>

namespace reports {
namespace {

// Texts of the messages of a name that cannot take a report.
constexpr std::int32_t kUnableTitle = 3202; // "Unable to run report"
constexpr std::int32_t kHeldOpen = 3605;    // "... Please close the %1 file in your PDF viewer."
constexpr std::int32_t kNotWritten = 3911;  // "The report %1 was not written. ..."

ScopedHeldOpenCheck::Check &InstalledCheck()
{
    static ScopedHeldOpenCheck::Check check = [](const QString &) { return false; };
    return check;
}

} // namespace

OutputFileState OutputFileCheck(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return OutputFileState::Folder;
    if (!files::FolderTakesFiles(info.absolutePath()))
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
    case OutputFileState::FolderNotWritable:
        // A write the name or its folder would refuse, judged and worded as every refused write is.
        return texts::Notice{kNotWritten, texts::RefusedWriteText(kNotWritten, {native}, files::RefusalAt(path, 0)),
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
