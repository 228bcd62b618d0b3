/*
 * Words and raises the error for a database file replaced while open. A single wording function,
 * shared by the whole process, is asked first; while it is empty, the English text built here is
 * used.
 */
#include "platform/dao/ReplacedFile.h"

#include "platform/dao/DaoError.h"

#include <QDir>

#include <utility>

namespace dao {

namespace {

QString EnglishWording(const ReplacedFileNotice &notice)
{
    const QString file = QDir::toNativeSeparators(notice.path);
    switch (notice.outcome) {
    case ReplacedFileOutcome::NotTakenOver:
        // Both values go into one arg call, so a "%2" inside the path is not taken for the place
        // of the reason.
        return QStringLiteral("The database '%1' was replaced by another file while it was open, and the new file "
                              "cannot be used in its place: %2")
            .arg(file, notice.reason);
    case ReplacedFileOutcome::ChangeNotSaved:
        return QStringLiteral("The database '%1' was replaced by another file while it was open; the change was "
                              "meant for the old file and was not saved.")
            .arg(file);
    case ReplacedFileOutcome::Refused: break;
    }
    return QStringLiteral("The database '%1' was replaced or changed by another program while it was open; nothing "
                          "more is read from it or written to it.")
        .arg(file);
}

ReplacedFileWording &Wording()
{
    static ReplacedFileWording wording;
    return wording;
}

} // namespace

ReplacedFileWording SetReplacedFileWording(ReplacedFileWording wording)
{
    // Handing back the previous wording lets a caller restore it later; setting an empty one
    // brings back the English text.
    return std::exchange(Wording(), std::move(wording));
}

void RaiseReplaced(const ReplacedFileNotice &notice)
{
    Raise(Err::FileReplaced, Wording() ? Wording()(notice) : EnglishWording(notice));
}

} // namespace dao
