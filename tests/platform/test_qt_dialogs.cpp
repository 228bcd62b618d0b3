// The Qt backend's message box as the user meets it.
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/TitleBar.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// A box whose text is short is still wide enough for the window manager to show its whole title: a cut title
// ("System not in ... - Quarveltonix") hides what the box is about.
TEST(QtMessageBox, KeepsRoomForItsWholeTitle)
{
    for (const char *title : {"System not in the catalog", "Delete mechanism and its duviri profile?", "OK"}) {
        SCOPED_TRACE(title);
        int width = -1;
        int needed = -1;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            needed = ui::TitleBarWidth(box);
            box->accept();
        });
        ui::QtDialogs dialogs;
        dialogs.Message({.text = QStringLiteral("Gone."), .title = QString::fromLatin1(title)});
        EXPECT_GE(width, needed);
    }
}
