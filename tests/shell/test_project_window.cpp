#include "platform/ui/TestDialogs.h"
#include "shell/main/frmProjectWindow.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(ProjectWindow, ExitAndClosingAskFirstAndStayOnNo)
{
    const struct {
        const char *how;
        ui::Answer answer;
        bool closed;
    } cases[] = {
        {"menu", ui::Answer::No, false},
        {"menu", ui::Answer::Yes, true},
        {"close", ui::Answer::No, false},
        {"close", ui::Answer::Yes, true},
    };
    for (const auto &c : cases) {
        ui::TestDialogs dialogs;
        frmProjectWindow window;
        window.show();
        dialogs.QueueAnswer(c.answer);
        if (QString::fromUtf8(c.how) == QLatin1String("menu"))
            window.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        else
            window.close();
        EXPECT_EQ(window.isVisible(), !c.closed) << c.how;
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, QStringLiteral("Are you sure you want to exit Quarveltonix?"));
        EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("Confirm Exit"));
        EXPECT_EQ(dialogs.Shown()[0].buttons, ui::Buttons::YesNo);
    }
}

TEST(ProjectWindow, IsTheMainWindowByName)
{
    frmProjectWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmProjectWindow"));
}
