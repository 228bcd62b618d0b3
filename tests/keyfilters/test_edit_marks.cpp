// A window's mark of unsaved edits follows what its boxes hold: a refused text given back the box's last good
// number marks nothing, even where the window lost the activation meanwhile (another window, a menu) and got it
// back with the box as it was.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/EditMarks.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "format/ScopedLocale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Away {
    const char *how;
    Qt::FocusReason reason;
};

TEST(EditMarks, ARefusedTextGivenBackItsNumberMarksNothingAfterTheWindowWasLeft)
{
    keyfilters::InstallNumberBoxGuard();
    ScopedLocale locale{ScopedLocale::PointLocale()};
    ui::TestDialogs dialogs;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *inertia = new QLineEdit;
    inertia->setObjectName(QStringLiteral("txtInertia"));
    keyfilters::SetQuantity(inertia, format::reading::Quantity::NotNegative);
    auto *next = new QLineEdit;
    layout->addWidget(inertia);
    layout->addWidget(next);
    bool changed = false;
    binding::MarkEditsOf(inertia, [&changed]() -> bool & { return changed; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Away away :
         {Away{"never left", Qt::OtherFocusReason}, Away{"another window", Qt::ActiveWindowFocusReason},
          Away{"a menu", Qt::PopupFocusReason}}) {
        SCOPED_TRACE(away.how);
        next->setFocus(Qt::TabFocusReason);
        inertia->setText(QStringLiteral("3.0"));
        changed = false;
        inertia->setFocus(Qt::TabFocusReason);
        inertia->selectAll();
        QTest::keyClicks(inertia, QStringLiteral("-5"));
        EXPECT_TRUE(changed);
        if (away.reason != Qt::OtherFocusReason) {
            QFocusEvent out(QEvent::FocusOut, away.reason);
            QApplication::sendEvent(inertia, &out);
            QApplication::processEvents();
            QFocusEvent in(QEvent::FocusIn, away.reason);
            QApplication::sendEvent(inertia, &in);
        }
        dialogs.QueueAnswer(ui::Answer::OK);
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(inertia->text(), QStringLiteral("3.0"));
        EXPECT_FALSE(changed) << "the window asks to save what it holds unchanged";
    }
}

} // namespace
