// A window that stands in for another (ui::ShowInsteadOf), with real windows on an X server: however it goes, the
// window it stood in for (or the main window, where it stood in for none or that one is gone) shows again, in front
// of the windows opened meanwhile and with the keyboard; a window shown again in another's place comes up the same
// way; a stand-in minimised has not gone. CTest runs it without a window manager (stand_in), where only the program
// places and activates its windows, and under openbox (stand_in_window_manager).
#include "platform/windows/ui/StandIn.h"
#include "fixtures/WindowAway.h"
#include "support/WindowSystemLimit.h"
#include "support/XInput.h"
#include "support/XStacking.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using testsupport::kWindowSystemLimitMs;

// A window of the program with the second of two boxes being edited.
template <typename Base = QWidget>
class Window : public Base {
public:
    Window(const char *name, const QRect &at)
    {
        this->setObjectName(QLatin1String(name));
        this->setWindowTitle(QLatin1String(name));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLineEdit(this));
        box = new QLineEdit(this);
        layout->addWidget(box);
        this->setGeometry(at);
    }
    QLineEdit *box = nullptr;
};

// The window shows, in front of `behind`, is the active window with the focus in its box, and the X server sends
// it the keys.
void ExpectInFrontWithTheKeys(QWidget &window, const QWidget &behind, const std::string &what)
{
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isVisible() && window.windowHandle()->isExposed(); },
                                kWindowSystemLimitMs))
        << what << ": " << window.objectName().toStdString() << " does not show";
    EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::XStackedAbove(window, behind); }, kWindowSystemLimitMs))
        << what << ": " << window.objectName().toStdString() << " shows behind " << behind.objectName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }, kWindowSystemLimitMs))
        << what << ": " << window.objectName().toStdString() << " is not the active window";
    const auto id = static_cast<xcb_window_t>(window.winId());
    EXPECT_TRUE(QTest::qWaitFor([id] { return testsupport::XFocus() == id; }, kWindowSystemLimitMs))
        << what << ": the X server sends the keys elsewhere";
    EXPECT_TRUE(window.focusWidget() && window.focusWidget()->hasFocus()) << what << ": no box has the focus";
}

// The user works in `window`: it is active, its box being edited.
void WorkIn(QWidget &window, QLineEdit *box)
{
    window.show();
    ASSERT_TRUE(fixtures::Activate(&window)) << window.objectName().toStdString() << " could not be activated";
    box->setFocus();
    QCoreApplication::processEvents();
}

class StandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "runs on an X server (the xcb platform)";
        ui::SetMainWindow(&main);
    }
    void TearDown() override { ui::SetMainWindow(nullptr); }

    Window<> main{"Main", {40, 40, 320, 140}};
};

// The stand-in goes by each way while a window opened after it (the catalog browser beside the work) is the one
// the user works in: the window it stood in for shows again in front of that one, with the keys. Where it stood in
// for no window, or that window is gone, the main window comes back.
TEST_F(StandIn, HoweverItGoesTheWindowItStoodInForComesBackInFront)
{
    struct Going {
        const char *name;
        std::function<void(QPointer<QDialog> &)> go;
    };
    const Going goings[] = {
        {"hidden", [](QPointer<QDialog> &w) { w->hide(); }},
        {"closed by its close box", [](QPointer<QDialog> &w) { testsupport::UserCloseBox(w); }},
        {"deleted", [](QPointer<QDialog> &w) { delete w.data(); }},
    };
    enum class Caller { Opener, None, OpenerGone };
    const std::pair<Caller, const char *> callers[] = {{Caller::Opener, "in place of its opener"},
                                                       {Caller::None, "in place of no window"},
                                                       {Caller::OpenerGone, "in place of an opener deleted since"}};
    for (const auto &[caller, callerName] : callers) {
        for (const Going &going : goings) {
            const std::string what = std::string("a stand-in shown ") + callerName + ", " + going.name;
            SCOPED_TRACE(what);
            WorkIn(main, main.box);
            auto opener = std::make_unique<Window<>>("Opener", QRect(80, 240, 320, 140));
            QWidget *back = &main;
            QPointer<QDialog> standIn = new Window<QDialog>("StandIn", {420, 40, 320, 140});
            if (caller == Caller::None) {
                ui::ShowInsteadOf(standIn, nullptr);
                main.hide();
            } else {
                WorkIn(*opener, opener->box);
                main.hide();
                ui::ShowInsteadOf(standIn, opener.get());
                if (caller == Caller::Opener)
                    back = opener.get();
                else
                    opener.reset();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return standIn->isActiveWindow(); }, kWindowSystemLimitMs));
            ASSERT_FALSE(back->isVisible());
            Window<> beside("Beside", {420, 240, 320, 140});
            WorkIn(beside, beside.box);

            going.go(standIn);
            ExpectInFrontWithTheKeys(*back, beside, what);
            EXPECT_EQ(back->focusWidget(), back == &main ? main.box : static_cast<QWidget *>(opener->box)) << what;
            delete standIn.data();
            main.hide();
        }
    }
}

// A stand-in left and shown again in its opener's place (the sizing window, made once for the run) comes up in front
// of the window opened after its first showing, with the keys; and so does its opener when it goes again.
TEST_F(StandIn, AStandInShownAgainComesUpInFrontOfTheWindowsOpenedSince)
{
    Window<> opener("Opener", {40, 40, 320, 140});
    WorkIn(opener, opener.box);
    Window<QDialog> standIn("StandIn", {80, 80, 320, 140});
    ui::ShowInsteadOf(&standIn, &opener);
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.isActiveWindow(); }, kWindowSystemLimitMs));
    standIn.box->setFocus();
    standIn.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.isActiveWindow(); }, kWindowSystemLimitMs));
    Window<> beside("Beside", {120, 120, 320, 140});
    WorkIn(beside, beside.box);
    ASSERT_TRUE(fixtures::Activate(&opener)); // back to the work

    ui::ShowInsteadOf(&standIn, &opener);
    ExpectInFrontWithTheKeys(standIn, beside, "shown again");
    EXPECT_EQ(standIn.focusWidget(), standIn.box);
    EXPECT_FALSE(opener.isVisible());
    ASSERT_TRUE(fixtures::Activate(&beside));
    standIn.close();
    ExpectInFrontWithTheKeys(opener, beside, "its opener back");
}

// Minimised, a stand-in has not gone: the window it stands in for stays hidden, and comes back when the stand-in,
// restored, goes.
TEST_F(StandIn, AStandInMinimisedHasNotGone)
{
    Window<> opener("Opener", {40, 40, 320, 140});
    WorkIn(opener, opener.box);
    Window<QDialog> standIn("StandIn", {80, 80, 320, 140});
    ui::ShowInsteadOf(&standIn, &opener);
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.isActiveWindow(); }, kWindowSystemLimitMs));

    // A window manager takes the window down (unmaps it); without one Qt only marks it minimised.
    const bool windowManager = !qEnvironmentVariableIsEmpty("QV_WINDOW_MANAGER");
    standIn.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return standIn.isMinimized() && (!windowManager || !standIn.windowHandle()->isExposed()); },
        kWindowSystemLimitMs))
        << "the stand-in was not minimised";
    QCoreApplication::processEvents();
    EXPECT_FALSE(opener.isVisible()) << "the opener came back while its stand-in was minimised";
    standIn.showNormal();
    ASSERT_TRUE(fixtures::Activate(&standIn));
    EXPECT_FALSE(opener.isVisible()) << "the opener came back with its stand-in restored";
    EXPECT_EQ(ui::StoodInFor(&standIn), &opener);
    standIn.hide();
    EXPECT_TRUE(opener.isVisible()) << "the restored stand-in's going did not bring the opener back";
}

} // namespace
