/*
 * A static table of pictures by path, which lives until the program ends unless entries are
 * released.
 */
#include "reports/engine/HeldPictures.h"

#include <QHash>

namespace reports {
namespace {

// The engine runs on the program's one thread.
QHash<QString, QImage> &Held()
{
    static QHash<QString, QImage> held;
    return held;
}

} // namespace

void HeldPictureSet(const QString &path, const QImage &picture) { Held().insert(path, picture); }

const QImage *HeldPicture(const QString &path)
{
    const auto found = Held().constFind(path);
    // The pointer leads into the table itself, so it must not be used after a picture is set or
    // released.
    return found == Held().constEnd() ? nullptr : &found.value();
}

void HeldPictureRelease(const QString &path) { Held().remove(path); }

void HeldPicturesRelease() { Held().clear(); }

} // namespace reports
