#include "common/texts/RefusedWriteText.h"

#include "common/texts/LanguageStrings.h"

#include <QDir>

namespace texts {

namespace {

constexpr int kDiskFull = 3955;
constexpr int kReadOnly = 3956;
constexpr int kFolderInPlace = 3957;
constexpr int kFolderMissing = 3958;
constexpr int kDeviceFailed = 3959;
constexpr int kChangeNotStored = 3960;
constexpr int kFileNotKnown = 3961; // a refusal whose file the layer below could not name

int CauseText(errors::RefusalCause cause)
{
    switch (cause) {
    case errors::RefusalCause::DiskFull: return kDiskFull;
    case errors::RefusalCause::ReadOnly: return kReadOnly;
    case errors::RefusalCause::FolderInPlace: return kFolderInPlace;
    case errors::RefusalCause::FolderMissing: return kFolderMissing;
    case errors::RefusalCause::DeviceFailed: break;
    }
    return kDeviceFailed;
}

} // namespace

QString RefusalCauseText(const errors::WriteRefusal &refusal)
{
    if (refusal.file.isEmpty())
        return LoadLanguageString(kFileNotKnown);
    return LoadLanguageString(CauseText(refusal.cause)).arg(QDir::toNativeSeparators(refusal.file));
}

QString RefusedWriteText(int what, const QStringList &args, const errors::WriteRefusal &refusal)
{
    QString text = LoadLanguageString(what);
    for (const QString &arg : args)
        text = text.arg(arg);
    return text + QStringLiteral("\n\n") + RefusalCauseText(refusal);
}

Notice RefusedWriteNotice(int what, const QStringList &args, const errors::WriteRefusal &refusal)
{
    return {what, RefusedWriteText(what, args, refusal), QStringLiteral("Quarveltonix"), ui::Icon::Exclamation};
}

Notice ChangeNotStoredNotice(const errors::WriteRefusal &refusal)
{
    return RefusedWriteNotice(kChangeNotStored, {}, refusal);
}

} // namespace texts
