// The Qt backend's message box as the user meets it.
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/TitleBar.h"
#include "platform/windows/ui/WrappedTextLabel.h"
#include "support/OnScreen.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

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

// A text of many lines scrolls inside the box in a label that keeps wrapping however often the box sizes itself;
// the box's own label keeps the text (for copying) but shows nowhere, so no second copy of the text is painted
// over the box.
TEST(QtMessageBox, ATallTextShowsOnceInItsScrollArea)
{
    QStringList lines;
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral(
                     "<b>Mechanism %1</b> renamed to a name long enough to wrap at half the screen's width, %1")
                     .arg(i);
    const QString text = lines.join(QLatin1Char('\n'));
    const auto box = ui::MessageBoxFor({.text = text, .title = QStringLiteral("Import")});
    box->show();
    QCoreApplication::processEvents();
    box->resize(box->width(), box->height() - 1);
    QCoreApplication::processEvents();

    EXPECT_EQ(box->text(), text);
    const auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("MessageTextScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto *shown = qobject_cast<const QLabel *>(scroll->widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), text);
    EXPECT_EQ(testsupport::OnScreen(*shown), ui::DisplayText(text)) << "a name's \"<b>\" shows as written";
    EXPECT_TRUE(shown->wordWrap()) << "lines longer than the scroll area wrap";
    EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), shown);
    EXPECT_GT(shown->height(), scroll->viewport()->height());
    const auto shortBox = ui::MessageBoxFor({.text = QStringLiteral("Gone."), .title = QStringLiteral("Import")});
    const auto *usual = shortBox->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(usual, nullptr);
    EXPECT_EQ(shown->alignment(), usual->alignment()) << "placed as in a box without scrolling";
    EXPECT_EQ(shown->textInteractionFlags(), usual->textInteractionFlags()) << "selectable as in any box";
    EXPECT_EQ(shown->contentsMargins(), usual->contentsMargins());
    for (const QLabel *label : box->findChildren<QLabel *>())
        if (label != shown && label->text() == text) {
            EXPECT_FALSE(label->isVisible()) << "the text painted twice";
        }
}

// The wrapping label keeps its sizes for the width asked, and sizes its text anew once the font or its margins
// change: a stale size would cut the text or leave a blank stretch under it.
TEST(WrappedTextLabel, SizesFollowWhatChangesTheText)
{
    const QString text =
        QStringLiteral("A line long enough to wrap at two hundred pixels, and a second one.\n").repeated(20);
    const std::vector<std::pair<const char *, std::function<void(QLabel &)>>> changes = {
        {"font",
         [](QLabel &label) {
             QFont larger = label.font();
             larger.setPointSizeF(larger.pointSizeF() * 2);
             label.setFont(larger);
         }},
        {"margins", [](QLabel &label) { label.setContentsMargins(0, 40, 0, 40); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        ui::WrappedTextLabel label(text, Qt::PlainText);
        const int height = label.heightForWidth(200);
        const QSize hint = label.sizeHint();
        const QSize minimum = label.minimumSizeHint();
        EXPECT_EQ(label.heightForWidth(200), height);
        EXPECT_GT(label.heightForWidth(100), height) << "each width has its own height";
        EXPECT_EQ(label.heightForWidth(200), height);
        change(label);
        EXPECT_GT(label.heightForWidth(200), height);
        EXPECT_GT(label.sizeHint().height(), hint.height());
        EXPECT_GT(label.minimumSizeHint().height(), minimum.height());
    }
}
