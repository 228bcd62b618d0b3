/*
 * Keeps one settings object per window name, made with defaults when first asked for; references
 * to it hold until ResetWindowObjects.
 */
#include "curves/windows/CurveWindowObject.h"

#include <map>

namespace curves {
namespace {

std::map<QString, CurveWindowObject> &Objects()
{
    static std::map<QString, CurveWindowObject> objects;
    return objects;
}

} // namespace

CurveWindowObject &WindowObject(const QString &windowName)
{
    return Objects()[windowName];
}

void ResetWindowObjects()
{
    Objects().clear();
}

} // namespace curves
