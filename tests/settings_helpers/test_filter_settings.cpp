/*
 * Saves filter choices through their own functions, then checks the raw text in the settings store
 * and, for the type filter, what the getter returns.
 */
#include "platform/settings/Settings.h"
#include "common/QStringPrint.h"
#include "common/files/FilterSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FilterSettings, ChoicesAreStoredUnderFilters)
{
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped(store.path());

    // Has to run before the first save, since it checks what the getter gives for an absent key.
    EXPECT_EQ(common_files::SystemTypeSearchFilterGet(), "1") << "nothing saved yet";
    ASSERT_TRUE(common_files::SystemTypeSearchFilterSave("3"));
    EXPECT_EQ(settings::GetSetting("Filters", "TypeToDisplay"), "3");
    ASSERT_TRUE(common_files::SystemTypeSearchFilterSave("x"));
    EXPECT_EQ(common_files::SystemTypeSearchFilterGet(), "x") << "returned as stored, unchecked";

    ASSERT_TRUE(common_files::ShowingSteppersCatalogFilterSave(true));
    // The flag is stored as a word, and the second save replaces the first.
    EXPECT_EQ(settings::GetSetting("Filters", "ShowingSteppers"), "Yes");
    ASSERT_TRUE(common_files::ShowingSteppersCatalogFilterSave(false));
    EXPECT_EQ(settings::GetSetting("Filters", "ShowingSteppers"), "No");
}

} // namespace
