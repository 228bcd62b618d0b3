#pragma once
// The program's own message boxes, as the user meets them: each box a test's code opens is the real QMessageBox,
// which runs the events of the program while it is open, and is answered with the Return key once it shows (or by
// a click on the button the test names for it, Answer). What each box read is kept, with its size and what it
// showed of its text.
//
//     testsupport::RealBoxes boxes;
//     window.findChild<QPushButton *>("cmdSave")->click();
//     ASSERT_EQ(boxes.Shown().size(), 1u);
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

struct RealBox {
    QString text;
    QString title;
    QSize size;
    QPointer<QMessageBox> box; // gone once answered
};

class RealBoxes {
public:
    // `look` sees each box while it is shown, before it is answered (to measure it, or take its picture).
    explicit RealBoxes(std::function<void(QMessageBox &box)> look = {})
        : look_(std::move(look)), previous_(ui::SetBackend(&qt_))
    {
        answer_.setInterval(10);
        QObject::connect(&answer_, &QTimer::timeout, [this] { AnswerShown(); });
        answer_.start();
    }
    ~RealBoxes() { ui::SetBackend(previous_); }
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;

    const std::vector<RealBox> &Shown() const { return shown_; }
    // The next box is answered by a click on this button, in the order given; the boxes after the last named one
    // by Return.
    void Answer(QMessageBox::StandardButton button) { answers_.push_back(button); }

private:
    void AnswerShown()
    {
        // Once the window system shows it (placed, by a window manager too, and painted) and it has settled: the
        // same place and size for a few looks in a row, as the user reads it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_ || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        if (box != settling_ || box->frameGeometry() != settled_) {
            settling_ = box;
            settled_ = box->frameGeometry();
            looks_ = 0;
            return;
        }
        if (++looks_ < 3)
            return;
        answered_ = box;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown_.push_back({label ? label->text() : QString(), box->windowTitle(), box->size(), box});
        if (look_)
            look_(*box);
        if (!answers_.empty()) {
            QAbstractButton *button = box->button(answers_.front());
            answers_.pop_front();
            if (button) {
                button->click();
                return;
            }
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }

    std::function<void(QMessageBox &box)> look_;
    ui::QtDialogs qt_;
    ui::DialogBackend *previous_;
    QTimer answer_;
    QPointer<QMessageBox> answered_;
    QPointer<QMessageBox> settling_;
    QRect settled_;
    int looks_ = 0;
    std::vector<RealBox> shown_;
    std::deque<QMessageBox::StandardButton> answers_;
};

} // namespace testsupport
