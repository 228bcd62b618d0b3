#include "common/texts/RefusedWriteText.h"

#include "common/texts/LanguageStrings.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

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

// The texts of a file not written that say an earlier file of its name is kept, each with its words for a name that
// holds no file.
constexpr std::pair<int, int> kEarlierFileKept[] = {
    {3911, 3916}, {3912, 3917}, {3913, 3918}, {3895, 3919}, {3914, 3926}};

// `what`, or its words for a file not written when its name (the first of `args`) holds no earlier file.
int WhatOfTheFile(int what, const QStringList &args)
{
    for (const auto &[kept, none] : kEarlierFileKept)
        if (what == kept && !args.isEmpty() && !QFileInfo(args.front()).isFile())
            return none;
    return what;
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
    QString text = LoadLanguageString(WhatOfTheFile(what, args));
    for (const QString &arg : args)
        text = text.arg(arg);
    return text + QStringLiteral("\n\n") + RefusalCauseText(refusal);
}

Notice RefusedWriteNotice(int what, const QStringList &args, const errors::WriteRefusal &refusal)
{
    return {WhatOfTheFile(what, args), RefusedWriteText(what, args, refusal), QStringLiteral("Quarveltonix"),
            ui::Icon::Exclamation};
}

Notice ChangeNotStoredNotice(const errors::WriteRefusal &refusal)
{
    return RefusedWriteNotice(kChangeNotStored, {}, refusal);
}

} // namespace texts
