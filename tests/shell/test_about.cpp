// Help > About (the opening screen, then the scrolling picture) and Help > Web Page.
#include "common/QStringPrint.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "shell/windows/about/AboutDisplay.h"
#include "shell/about/PictureScroll.h"
#include "shell/windows/about/frmAboutPicture.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/frmOpeningScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AboutPictureScroll, OffsetAdvancesAndWrapsAtThePictureEnd)
{
    const struct {
        long long ticks;
        int step;
        int span;
        int offset;
    } cases[] = {
        {0, 1, 100, 0},
        {5, 1, 100, 5},
        {99, 1, 100, 99},
        {100, 1, 100, 0},           // back at the top
        {101, 1, 100, 1},
        {7, 30, 100, 10},           // 210 wraps twice
        {3, 250, 100, 50},          // a step longer than the picture
        {997LL * 1000000000000LL + 3, 2, 997, 6}, // a run of years does not overflow
        {10, 1, 0, 0},              // no picture
        {-4, 1, 100, 0},
        {4, 0, 100, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::PictureScrollOffset(c.ticks, c.step, c.span), c.offset)
            << c.ticks << " ticks of " << c.step << " over " << c.span;
}

class HelpMenu : public ::testing::Test {
protected:
    static void Trigger(frmProjectWindow &w, const char *action)
    {
        QAction *a = w.findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    static void DeleteLaterRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    ui::TestDialogs dialogs;
};

TEST_F(HelpMenu, AboutHoldsTheOpeningScreenThenScrollsThePictureUntilEitherCloses)
{
    frmProjectWindow window;
    Trigger(window, "mnuHelpAbout");
    AboutDisplay *display = window.findChild<AboutDisplay *>();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->OpeningScreen()->isVisible());
    EXPECT_FALSE(display->Picture()->isVisible());
    auto *hold = display->findChild<QTimer *>("tmrHold");
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(hold->isActive());
    EXPECT_EQ(hold->interval(), 3000);

    Trigger(window, "mnuHelpAbout"); // asked again: the same display comes to the front
    EXPECT_EQ(window.findChildren<AboutDisplay *>().size(), 1);

    display->HoldElapsed();
    frmAboutPicture *picture = display->Picture();
    ASSERT_TRUE(picture->isVisible());
    auto *scroll = picture->findChild<QTimer *>("tmrScroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isActive());
    EXPECT_EQ(scroll->interval(), 25);
    picture->ScrollTick();
    picture->ScrollTick();
    EXPECT_EQ(picture->Offset(), 2 * frmAboutPicture::ScrollStep);

    QPointer<frmOpeningScreen> openingScreen = display->OpeningScreen();
    picture->close();
    DeleteLaterRun();
    EXPECT_EQ(window.findChild<AboutDisplay *>(), nullptr);
    EXPECT_TRUE(openingScreen.isNull());
}

TEST_F(HelpMenu, TheOpeningScreenSpeaksTheProgramsLanguage)
{
    const struct { std::int32_t offset; const char *title; const char *status; } cases[] = {
        {0, "About Quarveltonix", "Click to close."},
        {20000, "Über Quarveltonix", "Zum Schließen klicken."},
    };
    for (const auto &c : cases) {
        frmProjectWindow window;   // takes the language of the settings
        Flags().LanguageOffset = c.offset;
        Trigger(window, "mnuHelpAbout");
        AboutDisplay *display = window.findChild<AboutDisplay *>();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->OpeningScreen()->windowTitle(), QString::fromUtf8(c.title));
        const auto *status = display->OpeningScreen()->findChild<QLabel *>(QStringLiteral("lblStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text(), QString::fromUtf8(c.status));
    }
    Flags().LanguageOffset = 0;
}

// Without a window manager there is no close box: the picture window closes by its own button and by Escape.
TEST_F(HelpMenu, ThePictureClosesByItsCloseButtonAndByEscape)
{
    const struct {
        const char *how;
        std::function<void(frmAboutPicture &)> close;
    } cases[] = {
        {"Close button", [](frmAboutPicture &picture) {
             auto *button = picture.findChild<QPushButton *>(QStringLiteral("cmdClose"));
             ASSERT_NE(button, nullptr);
             EXPECT_EQ(button->text(), QStringLiteral("&Close"));
             EXPECT_TRUE(button->isVisible());
             EXPECT_TRUE(picture.rect().contains(button->geometry()));
             button->click();
         }},
        {"Escape", [](frmAboutPicture &picture) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&picture, &escape);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        frmProjectWindow window;
        Trigger(window, "mnuHelpAbout");
        AboutDisplay *display = window.findChild<AboutDisplay *>();
        ASSERT_NE(display, nullptr);
        display->HoldElapsed();
        QPointer<frmAboutPicture> picture = display->Picture();
        ASSERT_TRUE(picture->isVisible());
        c.close(*picture);
        EXPECT_FALSE(picture->isVisible());
        DeleteLaterRun();
        EXPECT_EQ(window.findChild<AboutDisplay *>(), nullptr);
        EXPECT_TRUE(picture.isNull());
    }
}

TEST_F(HelpMenu, ClosingTheOpeningScreenDuringTheHoldEndsTheAbout)
{
    frmProjectWindow window;
    Trigger(window, "mnuHelpAbout");
    AboutDisplay *display = window.findChild<AboutDisplay *>();
    ASSERT_NE(display, nullptr);
    QPointer<frmAboutPicture> picture = display->Picture();
    QTimer *hold = display->findChild<QTimer *>("tmrHold");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(display->OpeningScreen(), &escape);
    EXPECT_FALSE(hold->isActive());
    EXPECT_FALSE(display->OpeningScreen()->isVisible());
    EXPECT_FALSE(picture->isVisible());
    DeleteLaterRun();
    EXPECT_EQ(window.findChild<AboutDisplay *>(), nullptr);
    EXPECT_TRUE(picture.isNull());

    Trigger(window, "mnuHelpAbout"); // a new About after the last one ended
    EXPECT_NE(window.findChild<AboutDisplay *>(), nullptr);
}

TEST_F(HelpMenu, WebPageOpensOnlyAConfiguredHttpAddress)
{
    const struct {
        const char *setting; // nullptr: never configured
        bool browserOpens;
        const char *opened;  // the request handed to the desktop, or nullptr
        const char *message; // part of the box shown, or nullptr
    } cases[] = {
        {nullptr, true, nullptr, "No web page is configured"},
        {"   ", true, nullptr, "No web page is configured"},
        {" https://example.com/drives ", true, "https://example.com/drives", nullptr},
        {"http://example.com", true, "http://example.com", nullptr},
        {"file:///etc/passwd", true, nullptr, "only http and https"},
        {"javascript:alert(1)", true, nullptr, "only http and https"},
        {"example.com", true, nullptr, "only http and https"},
        {"https://example.com", false, "https://example.com", "No web browser could open"},
    };
    frmProjectWindow window;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(none)");
        settings::DeleteSetting("Settings", "WebPage");
        if (c.setting)
            settings::SaveSetting("Settings", "WebPage", c.setting);
        desktop::ScopedOpenRecorder recorder;
        recorder.SetResult(c.browserOpens);
        const size_t boxesBefore = dialogs.Shown().size();
        if (c.message)
            dialogs.QueueAnswer(ui::Answer::OK);
        Trigger(window, "mnuHelpWebPage");
        EXPECT_EQ(recorder.Requests(), c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList{});
        if (c.message) {
            ASSERT_EQ(dialogs.Shown().size(), boxesBefore + 1);
            EXPECT_TRUE(dialogs.Shown().back().text.contains(QString::fromUtf8(c.message)))
                << dialogs.Shown().back().text.toStdString();
        } else {
            EXPECT_EQ(dialogs.Shown().size(), boxesBefore);
        }
    }
}

} // namespace
