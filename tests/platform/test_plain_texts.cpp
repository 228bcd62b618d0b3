// A user's text is shown as written by every kind of label, Qt's own boxes and tool tips included, and by
// window titles: a name that looks like markup never turns bold, breaks a line, loads a picture or loses "[*]".
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/PlainTexts.h"
#include "platform/windows/ui/QtDialogs.h"
#include "support/OnScreen.h"

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::OnScreen;
using testsupport::ShownToolTip;
using testsupport::TitleOnScreen;

// Texts Qt takes for rich text: tags that would make bold, break lines and load a picture from the disk, and
// entities without any tag.
const char *const kMarkupTexts[] = {
    "Line <b>3</b> <br> <img src=p.png> &amp;",
    "Tom &amp; Jerry &lt;tools&gt;",
    "<p style='color:red'>Feed</p>",
    "Infeed axis",
};

// The pointer resting on `widget` at `at`: Qt shows its tool tip, or its item's.
const QLabel *ToolTipAt(QWidget *widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    return ShownToolTip();
}

struct LabelKind {
    const char *name;
    // Shows `text` in a label of this kind, in or over `window` (shown), and returns that label.
    std::function<const QLabel *(QWidget &window, const QString &text)> show;
};

const LabelKind kLabelKinds[] = {
    {"label made with its text",
     [](QWidget &window, const QString &text) {
         auto *label = new QLabel(text, &window);
         window.layout()->addWidget(label);
         label->show();
         return label;
     }},
    {"label given its text once shown",
     [](QWidget &window, const QString &text) {
         auto *label = new QLabel(&window);
         window.layout()->addWidget(label);
         label->show();
         label->setText(text);
         return label;
     }},
    {"message box",
     [](QWidget &window, const QString &text) -> const QLabel * {
         QMessageBox *box = ui::MessageBoxFor({.text = text, .title = QStringLiteral("Delete")}).release();
         box->setParent(&window, box->windowFlags());
         box->show();
         return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
     }},
    {"input box",
     [](QWidget &window, const QString &text) -> const QLabel * {
         QInputDialog *box = ui::InputDialogFor({.prompt = text, .title = QStringLiteral("Rename")}).release();
         box->setParent(&window, box->windowFlags());
         box->show();
         return box->findChild<QLabel *>();
     }},
    {"tool tip",
     [](QWidget &window, const QString &text) {
         auto *button = new QPushButton(QStringLiteral("Axis"), &window);
         window.layout()->addWidget(button);
         button->show();
         button->setToolTip(text);
         return ToolTipAt(button, button->rect().center());
     }},
    {"tool tip of a list row",
     [](QWidget &window, const QString &text) {
         auto *list = new QTreeWidget(&window);
         window.layout()->addWidget(list);
         auto *row = new QTreeWidgetItem(list, {QStringLiteral("Axis")});
         row->setToolTip(0, text);
         list->show();
         return ToolTipAt(list->viewport(), list->visualItemRect(row).center());
     }},
};

TEST(PlainTexts, EveryKindOfLabelShowsATextAsWritten)
{
    for (const LabelKind &kind : kLabelKinds) {
        for (const char *written : kMarkupTexts) {
            const QString text = QString::fromUtf8(written);
            SCOPED_TRACE(std::string(kind.name) + ": " + written);
            QWidget window;
            new QVBoxLayout(&window);
            window.show();
            const QLabel *label = kind.show(window, text);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(OnScreen(*label), text);
            QToolTip::hideText();
        }
    }
}

// A title shows as written: Qt takes a lone "[*]" for the place of the modified mark and drops it.
TEST(PlainTexts, TitlesShowAsWritten)
{
    const char *const titles[] = {"Line [*] 3", "[*]", "Axis [*][*]", "<b>x</b> &amp;", "Infeed axis"};
    for (const char *written : titles) {
        const QString title = QString::fromUtf8(written);
        SCOPED_TRACE(written);
        QWidget window;
        window.setWindowTitle(ui::TitleAsWritten(title));
        window.show();
        EXPECT_EQ(TitleOnScreen(window), title) << "window";
        const std::unique_ptr<QMessageBox> message = ui::MessageBoxFor({.text = QStringLiteral("?"), .title = title});
        message->show();
        EXPECT_EQ(TitleOnScreen(*message), title) << "message box";
        const std::unique_ptr<QInputDialog> input = ui::InputDialogFor({.prompt = QStringLiteral("?"), .title = title});
        input->show();
        EXPECT_EQ(TitleOnScreen(*input), title) << "input box";
    }
}

} // namespace
