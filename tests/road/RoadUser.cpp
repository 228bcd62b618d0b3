/*
 * Stands in for the program's dialog backend while a RoadUser lives, answering from queues filled
 * beforehand. Message boxes use up the expected answers, prompts and file dialogs the queued names
 * and files, and a modal window is driven inside the Modal call. Unless lenient is set, an
 * unplanned box or prompt fails the test but still gets an answer, so the road runs on.
 */
#include "RoadUser.h"

#include "FirstStart.h"
#include "windows/ClippedTexts.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace road {

void ExpectWhole(QWidget *window, const std::string &road)
{
    ASSERT_NE(window, nullptr) << road;
    EXPECT_TRUE(window->isVisible()) << road << ": " << window->objectName().toStdString() << " is not shown";
    QList<window_texts::ClippedText> faults = window_texts::ClippedTexts(window);
    faults += window_texts::OverlappingTexts(window);
    EXPECT_TRUE(faults.isEmpty()) << road << ": " << window->objectName().toStdString() << "\n"
                                  << window_texts::Describe(faults).toStdString();
}

RoadUser::RoadUser() : previous_(ui::SetBackend(this)) {}

// Puts back the backend found at construction, so nested users must go in reverse order.
RoadUser::~RoadUser() { ui::SetBackend(previous_); }

void RoadUser::ExpectAllAsked()
{
    for (const auto &e : expected_)
        ADD_FAILURE() << road << ": the box \"" << e.first.toStdString() << "\" was not asked";
    // Emptied so that a leftover answer cannot shift the next road's order.
    expected_.clear();
}

ui::Answer RoadUser::Message(const ui::MessageRequest &request)
{
    if (lenient)
        return UsersAnswer(request.buttons);
    // Only the front entry is compared: with A and B expected, B asked first fails and leaves both
    // queued.
    if (!expected_.empty() &&
        (request.title == expected_.front().first || request.text.contains(expected_.front().first))) {
        const ui::Answer answer = expected_.front().second;
        expected_.pop_front();
        return answer;
    }
    ADD_FAILURE() << road << ": a box the road does not ask: \"" << request.title.toStdString() << "\" "
                  << request.text.toStdString();
    return UsersAnswer(request.buttons);
}

QString RoadUser::Input(const ui::InputRequest &request)
{
    if (names.empty()) {
        if (!lenient) {
            ADD_FAILURE() << road << ": no name for \"" << request.prompt.toStdString() << "\"";
        }
        return QString();
    }
    const QString name = names.front();
    names.pop_front();
    return name;
}

int RoadUser::Modal(QWidget *window)
{
    if (FailsAsErrorReport(*window))
        return 0;
    // Running events or the action may delete the window; the guard then turns null and the later
    // steps are skipped.
    const QPointer<QWidget> guard(window);
    modals << window->objectName();
    window->show();
    QApplication::processEvents();
    if (!lenient)
        ExpectWhole(window, road);
    if (const auto found = actions_.find(window->objectName()); found != actions_.end() && guard)
        found->second(window);
    if (guard && guard->isVisible())
        guard->close();
    return 0;
}

QString RoadUser::NextFile()
{
    if (files.empty())
        return QString();
    const QString file = files.front();
    files.pop_front();
    return file;
}

} // namespace road
