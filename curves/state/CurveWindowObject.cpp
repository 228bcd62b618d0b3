/*
 * Keeps one state object per window name, created with defaults on first request; references stay
 * valid until ResetWindowObjects clears the map.
 */
#include "curves/state/CurveWindowObject.h"

#include <map>

namespace curves {
namespace {

std::map<QString, CurveWindowObject> &WindowObjects()
{
    static std::map<QString, CurveWindowObject> objects;
    return objects;
}

} // namespace

CurveWindowObject &WindowObject(const QString &windowName) { return WindowObjects()[windowName]; }

void ResetWindowObjects() { WindowObjects().clear(); }

} // namespace curves
