/*
 * Keeps filter choices in the settings store, with every store access wrapped in a lambda for
 * errors::Guard; the two savers return its result, while the getter answers with the text alone.
 */
#include "common/files/FilterSettings.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"

namespace common_files {
namespace {

const QString kFiltersSection = QStringLiteral("Filters");
const QString kTypeToDisplay = QStringLiteral("TypeToDisplay");

} // namespace

bool ShowingSteppersCatalogFilterSave(bool showingSteppers)
{
    return errors::Guard(QStringLiteral("ShowingSteppersCatalogFilterSave"), [&] {
        settings::SaveSetting(kFiltersSection, QStringLiteral("ShowingSteppers"),
                              showingSteppers ? QStringLiteral("Yes") : QStringLiteral("No"));
    });
}

bool SystemTypeSearchFilterSave(const QString &choice)
{
    return errors::Guard(QStringLiteral("SystemTypeSearchFilterSave"),
                         [&] { settings::SaveSetting(kFiltersSection, kTypeToDisplay, choice); });
}

QString SystemTypeSearchFilterGet()
{
    // Assigned only when GetSetting returns, so an empty text after a failure stays distinct from
    // the "1" given when nothing was saved.
    QString choice;
    errors::Guard(QStringLiteral("SystemTypeSearchFilterGet"),
                  [&] { choice = settings::GetSetting(kFiltersSection, kTypeToDisplay, QStringLiteral("1")); });
    return choice;
}

} // namespace common_files
