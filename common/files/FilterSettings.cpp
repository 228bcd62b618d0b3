#include "common/files/FilterSettings.h"

#include "common/errors/ErrorReport.h"
#include "platform/settings/Settings.h"

namespace mdlCode {
namespace {

const QString kSection = QStringLiteral("Filters");
const QString kTypeToDisplay = QStringLiteral("TypeToDisplay");

} // namespace

bool ShowingSteppersCatalogFilterSave(bool showingSteppers)
{
    return mdlErrorHandling::Guard(QStringLiteral("ShowingSteppersCatalogFilterSave"), [&] {
        settings::SaveSetting(kSection, QStringLiteral("ShowingSteppers"),
                              showingSteppers ? QStringLiteral("Yes") : QStringLiteral("No"));
    });
}

bool SystemTypeSearchFilterSave(const QString &choice)
{
    return mdlErrorHandling::Guard(QStringLiteral("SystemTypeSearchFilterSave"),
                                   [&] { settings::SaveSetting(kSection, kTypeToDisplay, choice); });
}

QString SystemTypeSearchFilterGet()
{
    QString choice;
    mdlErrorHandling::Guard(QStringLiteral("SystemTypeSearchFilterGet"),
                            [&] { choice = settings::GetSetting(kSection, kTypeToDisplay, QStringLiteral("1")); });
    return choice;
}

} // namespace mdlCode
