#pragma once
// The user on the roads of the road tests: answers the boxes a road says it asks, in order, and fails the test on any
// other (an error report among them); names what is asked from the names given; shows each modal window, which must
// show whole, runs what the road does in it, and leaves it by its close box when it is still open.
#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

class QWidget;

namespace road {

// What the road's window shows is whole: shown, nothing cut, nothing printed over another text.
void ExpectWhole(QWidget *window, const std::string &road);

class RoadUser : public ui::DialogBackend {
public:
    RoadUser();
    ~RoadUser() override;
    RoadUser(const RoadUser &) = delete;
    RoadUser &operator=(const RoadUser &) = delete;

    // The next box the road asks: its title or a part of its text, and the user's answer.
    void Expect(const QString &titleOrText, ui::Answer answer) { expected_.push_back({titleOrText, answer}); }
    // Whether every box the road said it asks was asked; ExpectAllAsked fails the test on one that was not.
    bool AllAsked() const { return expected_.empty(); }
    void ExpectAllAsked();

    // What the user does in a modal window of that name once it shows.
    void OnModal(const QString &window, std::function<void(QWidget *)> action) { actions_[window] = std::move(action); }
    void ForgetModals() { actions_.clear(); }

    // While set, every box is answered as road::UsersAnswer answers it, and modal windows are not judged.
    bool lenient = false;
    std::string road; // named in every failure
    std::deque<QString> names;
    std::deque<QString> files;
    QStringList modals; // the modal windows shown, in order

    ui::Answer Message(const ui::MessageRequest &request) override;
    QString Input(const ui::InputRequest &request) override;
    QString OpenFile(const ui::FileRequest &) override { return NextFile(); }
    QString SaveFile(const ui::FileRequest &) override { return NextFile(); }
    int Modal(QWidget *window) override;

private:
    QString NextFile();

    ui::DialogBackend *previous_ = nullptr;
    std::deque<std::pair<QString, ui::Answer>> expected_;
    std::map<QString, std::function<void(QWidget *)>> actions_;
};

} // namespace road
