// Help > About (the opening screen's face, then the scrolling picture, in one window) and Help > Web Page.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "shell/about/PictureScroll.h"
#include "shell/windows/about/frmAbout.h"
#include "shell/windows/about/frmAboutPicture.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/frmOpeningScreen.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The expected offset is ticks times step, modulo the span. A span of 0, a step of 0 or a negative
// tick count gives 0. In the longest run the ticks leave 3 when divided by 997, and 3 ticks of 2
// make 6.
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
        {100, 1, 100, 0}, // back at the top
        {101, 1, 100, 1},
        {7, 30, 100, 10},                         // 210 wraps twice
        {3, 250, 100, 50},                        // a step longer than the picture
        {997LL * 1000000000000LL + 3, 2, 997, 6}, // a run of years does not overflow
        {10, 1, 0, 0},                            // no picture
        {-4, 1, 100, 0},
        {4, 0, 100, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::PictureScrollOffset(c.ticks, c.step, c.span), c.offset)
            << c.ticks << " ticks of " << c.step << " over " << c.span;
}

// Drives the Help menu through the project window's actions, with settings kept in a temporary
// folder and message boxes caught by the test dialogs. The tests call timer handlers and deliver
// deferred deletions themselves instead of running an event loop.
class HelpMenu : public ::testing::Test {
protected:
    static void Trigger(shell::frmProjectWindow &w, const char *action)
    {
        QAction *a = w.findChild<QAction *>(QString::fromLatin1(action));
        // A fatal assertion returns from this helper only; the calling test goes on, which is why
        // callers check the window they expect.
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    // Objects passed to deleteLater are freed only when their event is delivered. No event loop
    // runs here, so the tests deliver it by hand.
    static void DeleteLaterRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    ui::TestDialogs dialogs;
};

TEST_F(HelpMenu, AboutIsOneWindowThatHoldsTheOpeningScreenThenScrollsThePicture)
{
    shell::frmProjectWindow window;
    window.show();
    Trigger(window, "mnuHelpAbout");
    // Found as a child of the project window, which is also how the later checks tell that it has
    // gone.
    shell::frmAbout *about = window.findChild<shell::frmAbout *>();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isWindow());
    EXPECT_TRUE(about->OpeningScreen()->isVisible());
    // Both faces are widgets inside the About window, not windows of their own, so one can replace
    // the other without a second window appearing.
    EXPECT_FALSE(about->OpeningScreen()->isWindow());
    EXPECT_FALSE(about->Picture()->isVisible());
    EXPECT_FALSE(about->Picture()->isWindow());
    auto *hold = about->findChild<QTimer *>("tmrHold");
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(hold->isActive());
    // The opening screen is held for 3000 ms before the picture takes over.
    EXPECT_EQ(hold->interval(), 3000);

    Trigger(window, "mnuHelpAbout"); // asked again: the same window comes to the front
    EXPECT_EQ(window.findChildren<shell::frmAbout *>().size(), 1);

    const QSize size = about->size();
    // Called directly in place of the timer, so the test does not wait three seconds.
    about->HoldElapsed();
    shell::frmAboutPicture *picture = about->Picture();
    ASSERT_TRUE(picture->isVisible());
    EXPECT_FALSE(about->OpeningScreen()->isVisible());
    EXPECT_EQ(about->size(), size) << "the picture takes the opening screen's place";
    auto *scroll = picture->findChild<QTimer *>("tmrScroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isActive());
    EXPECT_EQ(scroll->interval(), 25);
    picture->ScrollTick();
    picture->ScrollTick();
    // The exact offset holds because the 25 ms timer can't fire between the two calls: no events
    // are processed there.
    EXPECT_EQ(picture->Offset(), 2 * shell::frmAboutPicture::ScrollStep);
    // No other window of the program came with it.
    int shown = 0;
    // Hidden top-level widgets may exist and are not counted; besides the project window, only the
    // About window may be visible.
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += top->isVisible() && top != &window ? 1 : 0;
    EXPECT_EQ(shown, 1);

    about->close();
    // Closing only schedules the deletion, so the window would still be found without this step.
    DeleteLaterRun();
    EXPECT_EQ(window.findChild<shell::frmAbout *>(), nullptr);
}

TEST_F(HelpMenu, TheAboutWindowSpeaksTheProgramsLanguageAndFollowsASwitch)
{
    const struct {
        int language;
        const char *title, *status, *close;
    } cases[] = {
        {0, "About Quarveltonix", "Click to close.", "&Close"},
        {2, "Über Quarveltonix", "Zum Schließen klicken.", "&Schließen"},
    };
    // Takes the window and the row of texts to find in it, so the same checks serve before and
    // after the switch.
    const auto expect = [](shell::frmAbout &about, const auto &c) {
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
        const auto *status = about.OpeningScreen()->findChild<QLabel *>(QStringLiteral("lblStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(about.findChild<QPushButton *>(QStringLiteral("cmdClose"))->text(), QString::fromUtf8(c.close));
    };
    for (const auto &c : cases) {
        shell::frmProjectWindow window;
        window.SetLanguage(c.language);
        Trigger(window, "mnuHelpAbout");
        shell::frmAbout *about = window.findChild<shell::frmAbout *>();
        ASSERT_NE(about, nullptr);
        expect(*about, c);
        // Swaps the two languages under test: 0 becomes 2, and 2 becomes 0.
        window.SetLanguage(2 - c.language); // switched while the window is open
        // Picks the row of the other language: row 1 after a start in English, row 0 after a start
        // in German.
        expect(*about, cases[c.language ? 0 : 1]);
        // The language is put back before the next window is built, so each round begins from
        // English.
        window.SetLanguage(0);
    }
    Flags().LanguageOffset = 0;
}

// Without a window manager there is no close box: the window closes by its button, by Escape and by a click,
// while it holds and while the picture scrolls.
TEST_F(HelpMenu, TheAboutWindowClosesByItsButtonEscapeOrAClick)
{
    // Each way acts on the open window as a user would, and the loop below runs it in both phases
    // with a new project window each time.
    const struct {
        const char *how;
        std::function<void(shell::frmAbout &)> close;
    } ways[] = {
        {"Close button",
         [](shell::frmAbout &about) {
             auto *button = about.findChild<QPushButton *>(QStringLiteral("cmdClose"));
             ASSERT_NE(button, nullptr);
             EXPECT_TRUE(button->isVisible());
             EXPECT_TRUE(about.rect().contains(button->geometry()));
             button->click();
         }},
        {"Escape",
         [](shell::frmAbout &about) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // Sent to the widget with the focus, where a real key press would arrive, so Escape
             // has to work from there too. With no focus widget the window itself gets it.
             QCoreApplication::sendEvent(about.focusWidget() ? about.focusWidget() : &about, &escape);
         }},
        {"a click on the face",
         [](shell::frmAbout &about) {
             // The face that is showing takes the click. While the window holds, that is the title
             // label inside the opening screen, so a press on a child must close the window as
             // well.
             QWidget *face = about.Picture()->isVisible()
                                 ? static_cast<QWidget *>(about.Picture())
                                 : about.OpeningScreen()->findChild<QLabel *>(QStringLiteral("lblTitle"));
             const QPointF inside(5, 5);
             QMouseEvent press(QEvent::MouseButtonPress, inside, face->mapToGlobal(inside), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             // Only the press is sent, so the window has to close without waiting for a release.
             QCoreApplication::sendEvent(face, &press);
         }},
    };
    for (const auto &way : ways) {
        for (const bool scrolling : {false, true}) {
            SCOPED_TRACE(std::string(way.how) + (scrolling ? ", scrolling" : ", holding"));
            shell::frmProjectWindow window;
            Trigger(window, "mnuHelpAbout");
            // Turns null when the window is deleted, so it can be tested after the close without
            // touching freed memory.
            QPointer<shell::frmAbout> about = window.findChild<shell::frmAbout *>();
            ASSERT_TRUE(about);
            if (scrolling)
                about->HoldElapsed();
            way.close(*about);
            // Accepts both outcomes at this point: already deleted, or hidden with the deletion
            // still pending.
            EXPECT_TRUE(!about || !about->isVisible());
            DeleteLaterRun();
            EXPECT_TRUE(about.isNull());
            Trigger(window, "mnuHelpAbout"); // a new About after the last one ended
            EXPECT_NE(window.findChild<shell::frmAbout *>(), nullptr);
        }
    }
}

// Blank settings count as not configured, and blanks around an address are dropped before it is
// opened. An address without a scheme is refused like one with a scheme other than http or https.
// When the browser fails, the request has still been made, so that case expects both a request and
// a message.
TEST_F(HelpMenu, WebPageOpensOnlyAConfiguredHttpAddressAndSaysWhyNotInTheLanguageShown)
{
    const struct {
        const char *setting; // nullptr: never configured
        bool browserOpens;
        const char *opened;  // the request handed to the desktop, or nullptr
        const char *message; // part of the box shown in English, or nullptr
        const char *german;  // the same part in German
    } cases[] = {
        {nullptr, true, nullptr, "No web page is configured", "Es ist keine Webseite eingerichtet"},
        {"   ", true, nullptr, "No web page is configured", "Es ist keine Webseite eingerichtet"},
        {" https://example.com/drives ", true, "https://example.com/drives", nullptr, nullptr},
        {"http://example.com", true, "http://example.com", nullptr, nullptr},
        {"file:///etc/passwd", true, nullptr, "only http and https", "nur http- und https-Adressen"},
        {"javascript:alert(1)", true, nullptr, "only http and https", "nur http- und https-Adressen"},
        {"example.com", true, nullptr, "\"example.com\" was not opened", "\"example.com\" wurde nicht geöffnet"},
        {"https://example.com", false, "https://example.com", "No web browser could open",
         "Kein Webbrowser konnte die Webseite https://example.com öffnen"},
    };
    shell::frmProjectWindow window;
    for (const int language : {0, 2}) {
        window.SetLanguage(language);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.setting ? c.setting : "(none)") + (language ? " in German" : " in English"));
            // Removes the address of the case before, which the case without a setting would
            // otherwise find.
            settings::DeleteSetting("Settings", "WebPage");
            if (c.setting)
                settings::SaveSetting("Settings", "WebPage", c.setting);
            // New for each case, so its list holds only the requests of this trigger.
            desktop::ScopedOpenRecorder recorder;
            recorder.SetResult(c.browserOpens);
            // The fixture's dialogs gather boxes over all cases, so the checks compare against the
            // count before the trigger.
            const size_t boxesBefore = dialogs.Shown().size();
            if (c.message)
                dialogs.QueueAnswer(ui::Answer::OK);
            Trigger(window, "mnuHelpWebPage");
            // A refused address must leave this list empty: it is stopped before it reaches the
            // desktop.
            EXPECT_EQ(recorder.Requests(), c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList{});
            if (c.message) {
                ASSERT_EQ(dialogs.Shown().size(), boxesBefore + 1);
                const QString text = dialogs.Shown().back().text;
                EXPECT_TRUE(text.contains(QString::fromUtf8(language ? c.german : c.message))) << text.toStdString();
                EXPECT_EQ(dialogs.Shown().back().title, "Quarveltonix");
                EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::Exclamation);
            } else {
                EXPECT_EQ(dialogs.Shown().size(), boxesBefore);
            }
        }
    }
    // Leaves the program in English for the tests that follow.
    window.SetLanguage(0);
}

} // namespace
