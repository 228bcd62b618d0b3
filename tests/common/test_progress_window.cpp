/*
 * Drives frmPleaseWait through setSearchWait, Load, SetProgress and Unload, and checks what its
 * label, Cancel button and bar show afterwards. The fixture holds the window and resets the
 * application state around each test, because the window takes its language from
 * Flags().LanguageOffset and reports a click on Cancel through Flags().OperationCancelled. The
 * language and the search choice have to be set before Load, which applies them.
 */
#include "foundation/state/AppState.h"
#include "common/windows/progress/frmPleaseWait.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
struct Controls {
    QProgressBar *gauge1;
    QLabel *Label1;
    QPushButton *cmdCancel;
};
// Looks the controls up by object name, so these names are part of what the tests rely on: a
// renamed control comes back as a null pointer.
Controls Find(windows::frmPleaseWait &window)
{
    return {window.findChild<QProgressBar *>(QStringLiteral("gauge1")),
            window.findChild<QLabel *>(QStringLiteral("Label1")),
            window.findChild<QPushButton *>(QStringLiteral("cmdCancel"))};
}
} // namespace

class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
    windows::frmPleaseWait window;
};

TEST_F(ProgressWindow, CancelAndSearchTextOnlyForSearchesInEachLanguage)
{
    const struct {
        int offset;
        bool search;
        const char *label;
        const char *cancel;
    } cases[] = {
        {0, false, "Please wait ...", "Cancel"},
        {0, true, "Searching ...", "Cancel"},
        {20000, false, "Bitte warten ...", "Abbrechen"},
        {20000, true, "Suchen ...", "Abbrechen"},
    };
    // The same window is loaded again for each row, so a row also shows that the texts and the
    // button state of the row before are replaced.
    for (const auto &c : cases) {
        Flags().LanguageOffset = c.offset;
        window.setSearchWait(c.search);
        window.Load();
        const Controls controls = Find(window);
        EXPECT_EQ(controls.Label1->text(), QString::fromUtf8(c.label));
        // isVisibleTo tells whether the button would appear once its window is shown, so the check
        // does not need the window on screen.
        EXPECT_EQ(controls.cmdCancel->isVisibleTo(&window), c.search);
        EXPECT_EQ(controls.cmdCancel->text(), QString::fromUtf8(c.cancel));
        EXPECT_TRUE(window.windowTitle().isEmpty());
    }
}

TEST_F(ProgressWindow, CancelOnlySetsTheSharedFlag)
{
    window.setSearchWait(true);
    window.Load();
    window.ShowModeless();
    const Controls controls = Find(window);
    controls.cmdCancel->click();
    controls.cmdCancel->click(); // twice before the loop looks: still simply true
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_TRUE(window.isVisible()); // closing is the running loop's business
    window.Unload();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgressWindow, FlagIsReadOnlyWhenLoadingAndOutlivesUnloading)
{
    window.setSearchWait(false);
    window.Load();
    window.setSearchWait(true); // no effect until the next load
    EXPECT_FALSE(Find(window).cmdCancel->isVisibleTo(&window));
    window.Unload();
    EXPECT_TRUE(window.searchWait());
    window.Load();
    EXPECT_TRUE(Find(window).cmdCancel->isVisibleTo(&window));
}

TEST_F(ProgressWindow, BarStartsAtZeroOnEachLoadAndStaysInRange)
{
    window.Load();
    const struct {
        double percent;
        // Fractions go to the nearest whole percent (42.4 shows 42, 42.6 shows 43), values outside
        // 0 to 100 stop at the nearer end, and NaN shows 0.
        int shown;
    } cases[] = {{0, 0}, {42.4, 42}, {42.6, 43}, {100, 100}, {250, 100}, {-5, 0}, {std::nan(""), 0}};
    for (const auto &c : cases) {
        window.SetProgress(c.percent);
        EXPECT_EQ(Find(window).gauge1->value(), c.shown) << c.percent;
    }
    // Moves the bar off zero first; otherwise the 0 expected after loading again would prove
    // nothing.
    window.SetProgress(70);
    window.Unload();
    window.Load();
    EXPECT_EQ(Find(window).gauge1->value(), 0);
}

TEST(ProgressWindowInstance, OneWindowServesAllCallers)
{
    EXPECT_EQ(&windows::frmPleaseWait::Instance(), &windows::frmPleaseWait::Instance());
    EXPECT_EQ(windows::frmPleaseWait::Instance().objectName(), QStringLiteral("frmPleaseWait"));
}
