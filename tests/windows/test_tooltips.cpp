#include "foundation/state/AppState.h"
#include "common/windows/ToolTipSwitch.h"
#include "common/windows/ToolTips.h"
#include "common/windows/tags/Tag.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ToolTipPlacement, EighteenPixelsBelowTwoLeftKeptInsideTheCallerAtBottomAndRight)
{
    const QRect caller(0, 0, 800, 600);
    const struct {
        QPoint pointer;
        QRect tip;
    } cases[] = {
        {{100, 100}, {98, 118, 84, 22}},
        {{100, 590}, {98, 580, 84, 22}},  // pulled up: the label ends at the bottom edge
        {{790, 100}, {720, 118, 84, 22}}, // pulled left: the label ends at the right edge
        {{-50, -50}, {-52, -32, 84, 22}}, // top and left are not checked
    };
    for (const auto &c : cases)
        EXPECT_EQ(windows::ToolTipPlacement(c.pointer, QSize(80, 20), caller), c.tip) << c.pointer.x();
}

class ToolTipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        windows::ToolTipReset();
        window.resize(400, 300);
        button = new QPushButton(QStringLiteral("Size"), &window);
        SetTag(button, QStringLiteral("Tooltip=2697;"));
        plain = new QPushButton(QStringLiteral("Plain"), &window);
        plain->move(0, 50);
        label = new QLabel(QStringLiteral("Label"), &window);
        SetTag(label, QStringLiteral("Tooltip=Never shown;"));
        watch = windows::ToolTipWatchCreate(&window);
    }
    void TearDown() override { windows::frmHelp::Instance().hide(); }

    QString Tip() const
    {
        return windows::frmHelp::Instance().isVisible() ? windows::frmHelp::Instance().Label1()->text() : QString();
    }

    QWidget window;
    QPushButton *button, *plain;
    QLabel *label;
    windows::ToolTipWatch *watch;
};

TEST_F(ToolTipsTest, TheTipShowsOnceWhenThePointerEntersAControl)
{
    windows::ToolTipStep(&window, button);
    EXPECT_EQ(Tip(), "Size system");
    windows::frmHelp::Instance().Label1()->setText(QStringLiteral("moved within"));
    windows::ToolTipStep(&window, button);
    EXPECT_EQ(Tip(), "moved within") << "the same control: nothing changes";

    windows::ToolTipStep(&window, plain);
    EXPECT_EQ(Tip(), "") << "a control without a tooltip hides it";

    windows::ToolTipStep(&window, label);
    EXPECT_EQ(Tip(), "") << "a label counts as its container, here the window";
}

TEST_F(ToolTipsTest, ResourceTextsFollowTheLanguage)
{
    Flags().LanguageOffset = 20000;
    QString text = QStringLiteral("2697");
    windows::ToolTipShow(text, &window);
    EXPECT_EQ(text, "System auslegen");
    EXPECT_EQ(Tip(), "System auslegen");
    QString plainText = QStringLiteral("Click to define slide mechanism");
    windows::ToolTipShow(plainText, &window);
    EXPECT_EQ(Tip(), "Click to define slide mechanism");
}

TEST_F(ToolTipsTest, AnInactiveWindowsStepChangesNothing)
{
    windows::ToolTipUpdate(&window);
    EXPECT_EQ(Tip(), "");
}

// A tip left on the screen once its window is hidden or behind another one floats over the window in
// front (over a chart it reads like the chart's title) or alone on the desktop.
TEST_F(ToolTipsTest, ATipGoesWithItsWindowLeavingTheFront)
{
    QWidget other;
    windows::ToolTipStep(&other, button);
    windows::ToolTipUpdate(&window);
    EXPECT_EQ(Tip(), "Size system") << "another window's tip stays";

    windows::ToolTipReset();
    windows::ToolTipStep(&window, button);
    windows::ToolTipUpdate(&window); // the main window's watch, running while the window is hidden
    EXPECT_EQ(Tip(), "");
    windows::ToolTipStep(&window, button);
    EXPECT_EQ(Tip(), "Size system") << "back over the same control, the tip shows again";

    ResetAppState();
    windows::ToolTipWatchSwitch(watch, false); // a mechanism window's deactivation stops its watch
    EXPECT_EQ(Tip(), "");
}

// A button that opens a window modal (the catalog browser's curve button): its tip goes at once, before the
// window system has moved the activation to the new window, and does not come back while that window is up.
TEST_F(ToolTipsTest, ATipGoesWhenAModalWindowOpensOverItsWindow)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (QApplication::activeWindow() != &window) {
        GTEST_SKIP() << "the platform makes no window active";
    }
    windows::ToolTipStep(&window, button);
    ASSERT_EQ(Tip(), "Size system");
    QDialog curve(&window);
    curve.setWindowModality(Qt::ApplicationModal);
    curve.show();
    QApplication::setActiveWindow(&window); // the activation has not moved yet
    windows::ToolTipUpdate(&window);
    EXPECT_EQ(Tip(), "");
    windows::ToolTipUpdate(&window);
    EXPECT_EQ(Tip(), "") << "the tip comes back over the modal window";
}

// The watch follows the pointer by its enter and leave events and takes no step while the pointer rests: a
// program left with the pointer on a control used to wake 200 times a second per window for nothing.
TEST_F(ToolTipsTest, TheTipFollowsThePointerAndARestingPointerWakesNothing)
{
    QMainWindow main; // Help > Tooltips checked
    main.setObjectName(QStringLiteral("frmProjectWindow"));
    auto *tooltips = new QAction(&main);
    tooltips->setObjectName(QStringLiteral("mnuHelpTooltips"));
    tooltips->setCheckable(true);
    tooltips->setChecked(true);
    window.show();
    QApplication::setActiveWindow(&window);
    if (QApplication::activeWindow() != &window) {
        GTEST_SKIP() << "the platform makes no window active";
    }
    const auto pointAt = [](QWidget *control) {
        QCursor::setPos(control->mapToGlobal(control->rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        QApplication::processEvents();
    };
    pointAt(button);
    windows::ToolTipWatchSwitch(watch, true);
    QApplication::processEvents();
    EXPECT_EQ(Tip(), "Size system") << "a pointer already resting on a control when the window comes to the front";

    struct TimerCount : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Timer;
            return false;
        }
    } wakeUps;
    qApp->installEventFilter(&wakeUps);
    QEventLoop resting; // its own single-shot timer is one timer event
    QTimer::singleShot(2000, &resting, &QEventLoop::quit);
    resting.exec();
    qApp->removeEventFilter(&wakeUps);
    EXPECT_LE(wakeUps.count, 2) << "timer events in two seconds of a resting pointer";
    EXPECT_EQ(Tip(), "Size system");

    pointAt(plain);
    EXPECT_EQ(Tip(), "") << "a control without a tooltip";
    pointAt(button);
    EXPECT_EQ(Tip(), "Size system");
    QEvent leave(QEvent::Leave);
    QCursor::setPos(window.mapToGlobal(QPoint(390, 290)));
    QApplication::sendEvent(button, &leave);
    QApplication::processEvents();
    EXPECT_EQ(Tip(), "") << "the pointer on the window itself";

    windows::ToolTipWatchSwitch(watch, false);
    pointAt(button);
    EXPECT_EQ(Tip(), "") << "a stopped watch shows nothing";
}

} // namespace
