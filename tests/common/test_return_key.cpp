// Return in a window that was hidden and is shown again, on a real X server (CTest return_key, and
// return_key_window_manager under openbox): the control the user left in focus has it back, however many
// activations of the hidden window the window system tells.
#include "common/QStringPrint.h"
#include "common/windows/ReturnKey.h"
#include "support/WindowSystemLimit.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// A sizing window in small: a list of families, then Margins, Size system (the default) and Exit.
class SizingLike : public QDialog {
public:
    SizingLike()
    {
        setObjectName(QStringLiteral("frmSearch"));
        auto *layout = new QVBoxLayout(this);
        list = new QListWidget(this);
        list->setObjectName(QStringLiteral("lstSteppers"));
        list->addItems({QStringLiteral("Step 17"), QStringLiteral("Step 23")});
        layout->addWidget(list);
        auto *buttons = new QHBoxLayout;
        for (const char *name : {"cmdMargins", "cmdSearch", "cmdExit"}) {
            auto *button = new QPushButton(QLatin1String(name), this);
            button->setObjectName(QLatin1String(name));
            buttons->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, button] { pressed << button->objectName(); });
        }
        layout->addLayout(buttons);
        windows::DefaultButtonSet(Button("cmdSearch"));
        windows::ReturnIgnoredSet(Button("cmdExit"));
    }

    QPushButton *Button(const char *name) const { return findChild<QPushButton *>(QLatin1String(name)); }

    QListWidget *list = nullptr;
    QStringList pressed;
    int hides = 0; // the window's own handling of its hide, which keeping its focus leaves to it

protected:
    void hideEvent(QHideEvent *event) override
    {
        ++hides;
        QDialog::hideEvent(event);
    }
};

bool ShownActive(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitFor([&window] { return window.isActiveWindow(); }, testsupport::kWindowSystemLimitMs);
}

// Return as the window system delivers it: to the control with the focus.
void PressReturn()
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &key);
    }
}

// Activations of the hidden sizing window as the window system's focus changes reach the program
// (QApplication::setActiveWindow), told in the order and number a busy window system may tell them: each moves
// Qt's focus of the hidden window one control on. The window shown again has the focus where it was left, or where
// the program itself put it while the window was hidden.
TEST(ReturnKey, AWindowShownAgainHasTheFocusWhereItWasLeftHoweverManyActivationsCameWhileHidden)
{
    const struct {
        const char *leftOn;
        const char *programMovesTo; // the program's own move while hidden, or none
        int activations;
        const char *focusShown;
        const char *returnPresses;
    } cases[] = {
        {"lstSteppers", nullptr, 0, "lstSteppers", "cmdSearch"},
        {"lstSteppers", nullptr, 1, "lstSteppers", "cmdSearch"},
        {"lstSteppers", nullptr, 2, "lstSteppers", "cmdSearch"},
        {"lstSteppers", nullptr, 3, "lstSteppers", "cmdSearch"}, // moved on to Exit
        {"cmdMargins", nullptr, 2, "cmdMargins", "cmdMargins"},
        {"lstSteppers", "cmdMargins", 0, "cmdMargins", "cmdMargins"},
        {"lstSteppers", "cmdMargins", 2, "cmdMargins", "cmdMargins"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.leftOn) + ", " + std::to_string(c.activations) + " activations while hidden" +
                     (c.programMovesTo ? std::string(", moved to ") + c.programMovesTo : std::string()));
        SizingLike window;
        ASSERT_TRUE(ShownActive(window));
        window.findChild<QWidget *>(QLatin1String(c.leftOn))->setFocus(Qt::MouseFocusReason);
        window.hide();
        EXPECT_EQ(window.hides, 1);
        QApplication::setActiveWindow(nullptr);
        if (c.programMovesTo)
            window.findChild<QWidget *>(QLatin1String(c.programMovesTo))->setFocus(Qt::OtherFocusReason);
        for (int activation = 0; activation < c.activations; ++activation) {
            QApplication::setActiveWindow(&window);
            ASSERT_EQ(QApplication::activeWindow(), &window);
            QApplication::setActiveWindow(nullptr);
        }
        ASSERT_TRUE(ShownActive(window));
        ASSERT_TRUE(window.focusWidget());
        EXPECT_EQ(window.focusWidget()->objectName().toStdString(), c.focusShown);

        PressReturn();
        EXPECT_EQ(window.pressed, QStringList{QLatin1String(c.returnPresses)});
    }
}

// The sizing window hides while its results window is in front. An activation of the sizing window that the
// window system tells only once it is hidden (the progress window closed, the results not yet shown) made Qt
// move the hidden window's focus on from the control it could not show (the list) to the next one (Margins):
// Return in the window shown again opened Margins instead of searching. Here the activation is asked for just
// before the hide, so that the X server's answer comes after it. Whether the window system grants it is not the
// program's to decide (a window manager on a busy machine may have the window unmapped first, and refuse it): the
// test judges what the program does, the focus and Return in the window shown again, with or without it.
TEST(ReturnKey, AWindowShownAgainHasTheFocusWhereItWasLeftDespiteAnActivationWhileHidden)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs a window system that activates windows (CTest runs it on an X server)";
    }
    const struct {
        const char *leftOn;
        bool lateActivation;
        const char *returnPresses;
    } cases[] = {
        {"lstSteppers", true, "cmdSearch"},
        {"lstSteppers", false, "cmdSearch"},
        {"cmdSearch", true, "cmdSearch"},
        {"cmdMargins", true, "cmdMargins"},
    };
    // Without a window manager the X server grants the activation asked for just before the hide. Under one, it
    // is the manager's to grant: the road is taken again, a few times, for the activation to come while the
    // window is hidden.
    const bool underWindowManager = qEnvironmentVariableIsSet("QV_WINDOW_MANAGER");
    const int tries = underWindowManager ? 5 : 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.leftOn) + (c.lateActivation ? ", activated while hidden" : ""));
        SizingLike window;
        QDialog results;
        QWidget *left = window.findChild<QWidget *>(QLatin1String(c.leftOn));
        bool activatedWhileHidden = false;
        for (int attempt = 0; attempt < tries && !activatedWhileHidden; ++attempt) {
            ASSERT_TRUE(ShownActive(window));
            left->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(ShownActive(results));
            if (c.lateActivation)
                window.windowHandle()->requestActivate();
            window.hide();
            if (!c.lateActivation)
                break;
            activatedWhileHidden = QTest::qWaitFor([&window] { return window.isActiveWindow(); },
                                                   underWindowManager ? testsupport::kWindowSystemLimitMs / 12
                                                                      : testsupport::kWindowSystemLimitMs);
        }
        if (c.lateActivation && !activatedWhileHidden)
            std::cout << "(the window system did not activate the window being hidden)\n";
        ASSERT_TRUE(ShownActive(results));
        results.hide();
        ASSERT_TRUE(ShownActive(window));
        EXPECT_EQ(window.focusWidget(), left) << "on " << window.focusWidget()->objectName().toStdString();

        PressReturn();
        EXPECT_EQ(window.pressed, QStringList{QLatin1String(c.returnPresses)});
    }
}

} // namespace
