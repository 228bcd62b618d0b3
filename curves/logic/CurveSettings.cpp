#include "curves/logic/CurveSettings.h"

#include "platform/settings/Settings.h"

namespace curves {

bool SpeedOnXSetting()
{
    return settings::GetSetting(QStringLiteral("Settings"), QStringLiteral("FlipAxes")) == QStringLiteral("True");
}

void SaveSpeedOnXSetting(bool speedOnX)
{
    // Every curve window writes it as it goes, most of them (those a report draws in) unchanged.
    if (SpeedOnXSetting() == speedOnX)
        return;
    settings::SaveSetting(QStringLiteral("Settings"), QStringLiteral("FlipAxes"),
                          speedOnX ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace curves
