// Windows that live through a user's hands, on a real X display: every kind of mechanism opened, its part
// windows opened and left, the profile, a report, the sizing with details and curves, and the mechanism
// left by Exit and by the title bar's close box, round after round. CTest runs it under xvfb-run without a
// window manager on the xcb platform, where showing, hiding and activating a window go through the X
// server as they do for the user (the offscreen platform sends no activation at all). The test clicks from
// outside the event loop and then lets a real event loop run, as the program's own loop does between two
// clicks, so deferred deletes and activation events meet the windows as they meet them in the program.
//
// QV_WINDOW_LIFE_ROUNDS sets the number of rounds (a round walks all eight kinds; 8 by default, which keeps
// the test under a minute).
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/QtDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/about/frmAbout.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/ProgramToFront.h"
#include "FirstStart.h"
#include "fixtures/HeaderClick.h"
#include "fixtures/Rows.h"
#include "support/WindowSystemLimit.h"
#include "support/XInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <memory>
#include <span>

namespace {

using texts::LoadLanguageString;
using testsupport::ControlNeeded;
using testsupport::TypeOnKeyboard;
using testsupport::UserClick;

// Lets the program's event loop run for `ms` milliseconds.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the program's event loop run until the X server has answered everything the program asked of it so
// far: the events of those answers (mapping, focus, activation) arrive and deferred deletes run, as between
// two clicks of a user. It waits for the answers, not for a time, so it takes as long as the server needs.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] {
        QGuiApplication::sync();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

// Lets the event loop run until `done` holds (the X server's answer: a window activated, a close request
// delivered); false when it still does not after testsupport::kWindowSystemLimitMs.
bool WaitUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < testsupport::kWindowSystemLimitMs)
        RunFor(5);
    return done();
}

// A user's action runs from inside the event loop, as a click does in the program (deferred deletes and
// nested event processing then meet the same levels as there); the loop runs on until the X server has
// answered what the action asked of it.
void Do(const std::function<void()> &action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        QGuiApplication::sync();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

// With QV_WINDOW_LIFE_PICTURES=<folder>, the whole X screen as the user sees it, saved as <name>.png.
void ScreenPicture(const QString &name)
{
    const QString folder = qEnvironmentVariable("QV_WINDOW_LIFE_PICTURES");
    if (folder.isEmpty())
        return;
    RunFor(50);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The user clicks into the window: the window system makes it the active one.
void Activate(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    const QPointer<QWidget> guard(window);
    WaitUntil([guard] { return !guard || guard->isActiveWindow(); });
}

// The window's frame is centred over `over` (to a pixel: the halves drop their remainder).
void ExpectCentredOver(const QWidget &window, const QRect &over, const char *what)
{
    const QPoint off = window.frameGeometry().center() - over.center();
    EXPECT_LE(std::abs(off.x()), 1) << what << ": " << window.objectName().toStdString() << " is off centre by "
                                    << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << what << ": " << window.objectName().toStdString() << " is off centre by "
                                    << off.y();
}

// The window becomes the active one (the window system's answer to a request to activate takes a moment).
bool BecomesActive(QWidget *window)
{
    const QPointer<QWidget> guard(window);
    return WaitUntil([guard] { return guard && guard->isActiveWindow(); });
}

// A key typed by the user: it goes to the widget that has the keyboard focus.
void TypeKey(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    const QPointer<QWidget> guard(focus);
    Do([guard, key] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            if (guard)
                QApplication::sendEvent(guard, &event);
        }
    });
}

// Sees the close request reach a window.
class CloseRequestSeen : public QObject {
public:
    explicit CloseRequestSeen(QWidget *window) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::Close;
        return false;
    }
};

// The title bar's close box: the window manager's request to close, sent through the X server. Returns once
// the window has handled it (whatever it made of it: it may ask first, or stay), or is gone.
void CloseBox(QWidget *window)
{
    const QPointer<QWidget> guard(window);
    const std::string name = window->objectName().toStdString();
    const CloseRequestSeen request(window);
    testsupport::UserCloseBox(window);
    EXPECT_TRUE(WaitUntil([&] { return !guard || request.seen; })) << "the close request never reached " << name;
    Settle();
}

// A click of the left mouse button as the xcb platform delivers it: the press into a window that is not the
// active one asks the X server to activate it, the press and the release reach the button, and the
// activation the press asked for arrives with them, before the event loop runs the events the click
// posted (deferred deletes among them).
void MouseClick(const QPointer<QAbstractButton> &button)
{
    if (!button)
        return;
    QPointer<QWidget> window = button->window();
    const bool activates = !window->isActiveWindow();
    if (activates && window->windowHandle())
        window->windowHandle()->requestActivate();
    const QPointF inside = QRectF(button->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!button)
            break;
        QMouseEvent event(type, inside, button->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    if (activates && window)
        QApplication::setActiveWindow(window);
}

// Clicks the button when it is shown and enabled; a failure when `required` and it is not.
bool ClickIn(QWidget &window, const char *button, bool required = true)
{
    if (qEnvironmentVariableIsSet("QV_WINDOW_LIFE_TRACE"))
        qInfo() << "click:" << window.objectName() << button;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>(QLatin1String(button))) {
        if (b->isVisible() && b->isEnabled()) {
            const QPointer<QAbstractButton> guard(b);
            Do([guard] { MouseClick(guard); });
            return true;
        }
    }
    if (required) {
        ADD_FAILURE() << "no button " << button << " to click in " << window.objectName().toStdString();
    }
    return false;
}

// A user who answers every box: No to saving on the way out, Yes to other questions, OK to notes. The boxes
// and modal windows are the program's real ones (Qt's message box, input dialog and modal loop), answered
// by a click a moment after they show, so that activation moves to them and back as it does for the user.
// Modal windows are looked at and closed with their close box unless a test step drives them; an error
// report fails the test with its text.
class User : public ui::DialogBackend {
public:
    User() : previous_(ui::SetBackend(this)) {}
    ~User() override { ui::SetBackend(previous_); }

    void OnModal(const QString &window, std::function<void(QWidget *)> action) { modal_[window] = std::move(action); }
    QStringList messages;

    ui::Answer Message(const ui::MessageRequest &request) override
    {
        messages << request.text;
        if (qEnvironmentVariableIsSet("QV_WINDOW_LIFE_TRACE"))
            qInfo() << "box:" << request.text;
        const ui::Answer answer = road::UsersAnswer(request.buttons);
        AnswerWhenShown<QMessageBox>([answer](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                if (ui::Answer(AnswerOf(box->standardButton(button))) == answer)
                    return button->click();
            box->reject();
        });
        return qt_.Message(request);
    }
    QString Input(const ui::InputRequest &request) override
    {
        const QString name = QStringLiteral("Axis %1").arg(++names_);
        AnswerWhenShown<QInputDialog>([name](QInputDialog *dialog) {
            dialog->setTextValue(name);
            dialog->accept();
        });
        return qt_.Input(request);
    }
    QString OpenFile(const ui::FileRequest &) override { return QString(); }
    QString SaveFile(const ui::FileRequest &) override { return QString(); }
    int Modal(QWidget *window) override
    {
        if (qEnvironmentVariableIsSet("QV_WINDOW_LIFE_TRACE"))
            qInfo() << "modal:" << window->objectName();
        if (road::FailsAsErrorReport(*window))
            return 0;
        const QPointer<QWidget> guard(window);
        std::function<void(QWidget *)> action;
        if (const auto found = modal_.find(window->objectName()); found != modal_.end())
            action = found->second;
        WhenInFront(
            window, [guard]() -> QWidget * { return guard; },
            [guard, action](QWidget *) {
                // Sized by its layout, on the screen, and in front where the user can answer it.
                if (guard) {
                    const QRect screen = guard->screen()->availableGeometry();
                    EXPECT_TRUE(screen.contains(guard->frameGeometry())) << guard->objectName().toStdString();
                    const QSize needed = guard->minimumSizeHint();
                    EXPECT_TRUE(!needed.isValid() ||
                                (guard->width() >= needed.width() && guard->height() >= needed.height()))
                        << guard->objectName().toStdString() << " shows smaller than its layout";
                    EXPECT_EQ(QApplication::activeModalWidget(), guard.data()) << guard->objectName().toStdString();
                    // A details window is centred over the results by the size it shows with, its header filled.
                    if (guard->objectName().endsWith(QLatin1String("SearchDetails")) && guard->parentWidget())
                        ExpectCentredOver(*guard, guard->parentWidget()->window()->frameGeometry(), "details");
                }
                if (guard && action)
                    action(guard);
                if (guard && guard->isVisible())
                    CloseBox(guard);
            });
        return qt_.Modal(window);
    }

private:
    static ui::Answer AnswerOf(QMessageBox::StandardButton button)
    {
        switch (button) {
        case QMessageBox::Cancel: return ui::Answer::Cancel;
        case QMessageBox::Yes: return ui::Answer::Yes;
        case QMessageBox::No: return ui::Answer::No;
        case QMessageBox::Retry: return ui::Answer::Retry;
        case QMessageBox::Abort: return ui::Answer::Abort;
        case QMessageBox::Ignore: return ui::Answer::Ignore;
        default: return ui::Answer::OK;
        }
    }
    // Runs `answer` on the window `find` gives once it shows and the window system has made it the active
    // one, as a user answers what has come to the front (when the activation never comes, after the common
    // bound). The wait ends with `context`, when one is given.
    static void WhenInFront(QObject *context, std::function<QWidget *()> find, std::function<void(QWidget *)> answer)
    {
        auto *poll = new QTimer(context);
        poll->setInterval(5);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, find, answer, waited] {
            QWidget *window = find();
            if (!window || !window->isVisible())
                return;
            if (!window->isActiveWindow() && waited->elapsed() < testsupport::kWindowSystemLimitMs)
                return;
            poll->deleteLater();
            poll->stop();
            answer(window);
        });
        poll->start();
    }

    // Waits for the dialog to show, then answers it.
    template <typename Dialog>
    static void AnswerWhenShown(std::function<void(Dialog *)> answer)
    {
        WhenInFront(
            nullptr,
            []() -> QWidget * {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<Dialog *>(w); dialog && dialog->isVisible())
                        return dialog;
                return nullptr;
            },
            [answer](QWidget *dialog) { answer(static_cast<Dialog *>(dialog)); });
    }

    ui::QtDialogs qt_;
    DialogBackend *previous_ = nullptr;
    std::map<QString, std::function<void(QWidget *)>> modal_;
    int names_ = 0;
};

class WindowLife : public road::FirstStart {
protected:
    WindowLife()
    {
        user.OnModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { ClickIn(*setup, "cmdPrint"); });
        Settle();
    }

    // The first rounds walk everything (Exit, then the close box); the others open, edit nothing and leave.
    static constexpr int kFullRounds = 2;

    static int Rounds()
    {
        const int rounds = qEnvironmentVariableIntValue("QV_WINDOW_LIFE_ROUNDS");
        return rounds > 0 ? rounds : 8; // about 45 s; QV_WINDOW_LIFE_ROUNDS=50 walks fifty (about 4 minutes)
    }

    // The one visible window of the program (besides tooltips), which must exist.
    static QWidget *VisibleWindow()
    {
        QWidget *shown = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
                continue;
            shown = w;
        }
        return shown;
    }

    mechanisms::MechanismWindow *Open(const shell::MechanismCommand &kind, std::int32_t mechId)
    {
        if (mechId < 0) {
            ClickIn(Main(), kind.buttonName.toLatin1().constData());
        } else {
            Main().TreeSelect(projectId_, mechId);
            Do([this] { Main().MechanismOpen(); });
        }
        auto *window = Shown<mechanisms::MechanismWindow>();
        EXPECT_NE(window, nullptr) << kind.windowName.toStdString();
        if (window) {
            EXPECT_FALSE(Main().isVisible()) << kind.windowName.toStdString();
        }
        return window;
    }

    // Every part window by its button, left with its Exit.
    void Parts(mechanisms::MechanismWindow &mechanism, bool typeInputs)
    {
        for (const mechanisms::PartButtonSpec &spec : mechanism.Kind().buttons) {
            if (spec.partWindow == mechanism.Kind().pageMember)
                continue;
            auto *button = mechanism.findChild<QAbstractButton *>(spec.button);
            if (!button || !button->isVisible())
                continue;
            ClickIn(mechanism, spec.button.toLatin1().constData());
            QPointer<QWidget> part = mechanism.PartWindow(spec.partWindow);
            if (!part || !part->isVisible())
                continue; // a modal chooser has come and gone
            // The user clicks into the part window once it has come up with the activation the program gives it:
            // on a loaded machine the window system's answer comes well after the window shows.
            BecomesActive(part);
            Do([&] {
                for (const road::PartInput &input :
                     typeInputs ? road::PartInputs() : std::span<const road::PartInput>())
                    if (mechanism.objectName() == QLatin1String(input.kind) &&
                        spec.partWindow == QLatin1String(input.member))
                        Type(*part, input.box, input.index, QLatin1String(input.text));
            });
            ClickIn(*part, "cmdExit");
            EXPECT_TRUE(!part || !part->isVisible()) << spec.partWindow.toStdString();
        }
    }

    // The mechanism has a valid profile stored (no profile row yet: none).
    static bool StoredProfileValid()
    {
        try {
            return profile::StoredProfileFlag("ValidProfile");
        } catch (const std::exception &) {
            return false;
        }
    }

    void Profile(QPointer<mechanisms::MechanismWindow> mechanism, bool closeBox)
    {
        ClickIn(*mechanism, "cmdduviriprofile");
        QPointer<profile::frmTriangleProfile> profile = Shown<profile::frmTriangleProfile>();
        ASSERT_TRUE(profile);
        EXPECT_TRUE(mechanism && !mechanism->isVisible());
        // A new mechanism gets the first sizing's profile (the linear motor's window opens without asking for
        // one, yet sizes only with a valid one).
        if (profile->CancelFlagCurve() ||
            (mechanism->objectName() == QLatin1String("frmLinear") && !StoredProfileValid())) {
            ClickIn(*profile, "picProfileType(1)");
            Do([&] {
                ControlNeeded<QCheckBox>(*profile, "chkDisplacement")->setChecked(true);
                ControlNeeded<QCheckBox>(*profile, "chkMoveTime")->setChecked(true);
                Type(*profile, "txtDispLTri", QStringLiteral("100"));
                Type(*profile, "txtTmTri", QStringLiteral("0.6"));
                Type(*profile, "txtTDwell", QStringLiteral("0.4"));
            });
            ClickIn(*profile, "cmdSave");
        }
        if (closeBox)
            CloseBox(profile);
        else
            ClickIn(*profile, "cmdExit");
        WaitUntil([&] { return !(profile && profile->isVisible()) && mechanism && mechanism->isVisible(); });
        EXPECT_FALSE(profile && profile->isVisible()) << "the profile window stays after its exit";
        ASSERT_TRUE(mechanism);
        EXPECT_TRUE(mechanism->isVisible()) << "the mechanism window comes back after the profile";
    }

    void Size(QPointer<mechanisms::MechanismWindow> mechanism, bool closeBox)
    {
        ClickIn(*mechanism, "cmdSearch");
        QPointer<QWidget> search = ShownWindow("frmSearch");
        if (!search) {
            // Sizing is not possible for this mechanism yet (its parts); the profile editor may have come instead.
            if (QPointer<profile::frmTriangleProfile> profile = Shown<profile::frmTriangleProfile>())
                CloseBox(profile);
            return;
        }
        ClickIn(*search, "cmdSearch", false); // a linear motor sizes only with a valid profile
        for (const char *name :
             {"frmSearchResults", "frmStepSearchResults", "frmGearmotorSearchResults", "frmLinearSearchResults"}) {
            QPointer<QWidget> results = ShownWindow(name);
            if (!results)
                continue;
            ScreenPicture(mechanism->objectName() + QStringLiteral("-results"));
            if (auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"));
                list && list->topLevelItemCount() > 0) {
                ShowAllLeavesNoRowChosen(*results, *list);
                // The user's sort (by the last column, a margin or figure) lasts through Select, Show all and back.
                int column = list->columnCount() - 1;
                while (column > 0 && list->isColumnHidden(column))
                    --column;
                Do([list, column] { fixtures::ClickHeader(list, column); });
                const QStringList sorted = RowNames(*list);
                list->setCurrentItem(list->topLevelItem(1 % list->topLevelItemCount()));
                emit list->itemClicked(list->currentItem(), 0);
                const QString chosen = list->currentItem()->text(0);
                for (const char *button : {"cmdSaveSelection", "cmdDetails", "cmdNTCurve"}) {
                    if (results && results->findChild<QAbstractButton *>(QLatin1String(button)))
                        ClickIn(*results, button);
                    if (results) {
                        EXPECT_EQ(RowNames(*list), sorted) << name << ": the sort is lost after " << button;
                    }
                }
                if (auto *showAll = results ? results->findChild<QCheckBox *>(QStringLiteral("chkShowAll")) : nullptr) {
                    for (int click = 0; click < 2 && results; ++click) {
                        Do([showAll] { showAll->click(); });
                        if (!results)
                            break;
                        QStringList kept = RowNames(*list);
                        kept.removeIf([&](const QString &row) { return !sorted.contains(row); });
                        EXPECT_EQ(kept, sorted)
                            << name << ": the sort is lost after Show all " << (click ? "back" : "ticked");
                        ASSERT_NE(list->currentItem(), nullptr) << name;
                        EXPECT_EQ(list->currentItem()->text(0), chosen) << name << ": the chosen row is lost";
                    }
                }
            }
            if (results && closeBox)
                CloseBox(results);
            else if (results)
                ClickIn(*results, "cmdExit");
            WaitUntil([&] { return !results; });
            EXPECT_FALSE(results) << name << ": the results window stays after its exit";
        }
        if (search && search->isVisible()) {
            if (closeBox)
                CloseBox(search);
            else
                ClickIn(*search, "cmdExit");
            EXPECT_FALSE(search && search->isVisible()) << "the sizing window stays after its exit";
        }
        ASSERT_TRUE(mechanism);
        EXPECT_TRUE(mechanism->isVisible()) << "the mechanism window comes back after the sizing";
    }

    // The profile window made as large as the screen (as maximized) and back: the chart fills its new place,
    // its drawing reaching the chart's right and bottom edges.
    static void ChartFollowsTheWindow(profile::frmTriangleProfile &profile)
    {
        QWidget *chart = profile.findChild<QWidget *>(QStringLiteral("mgProfile"));
        ASSERT_NE(chart, nullptr);
        ClickIn(profile, "picProfileType(1)"); // the first sizing's trapezoid, plotted
        Do([&] {
            ControlNeeded<QCheckBox>(profile, "chkDisplacement")->setChecked(true);
            ControlNeeded<QCheckBox>(profile, "chkMoveTime")->setChecked(true);
            Type(profile, "txtDispLTri", QStringLiteral("100"));
            Type(profile, "txtTmTri", QStringLiteral("0.6"));
            Type(profile, "txtTDwell", QStringLiteral("0.4"));
        });
        ClickIn(profile, "cmdSave");
        const QSize small = chart->size();
        const QRect before = profile.geometry();
        ScreenPicture(QStringLiteral("profile-before"));
        Do([&] { profile.setGeometry(profile.screen()->availableGeometry()); });
        ASSERT_GT(chart->width(), 600) << "the chart does not grow with the window";
        // Drawn anew at its new size: the drawing reaches beyond the place the chart had.
        const QImage drawn = chart->grab().toImage();
        const QColor background = drawn.pixelColor(drawn.width() - 1, 0);
        int beyond = 0;
        for (int y = 0; y < drawn.height(); y += 2)
            for (int x = 0; x < drawn.width(); x += 2)
                beyond += (x >= small.width() || y >= small.height()) && drawn.pixelColor(x, y) != background ? 1 : 0;
        EXPECT_GT(beyond, 50) << "the chart keeps its old drawing in its old place";
        ScreenPicture(QStringLiteral("profile-large"));
        Do([&] { profile.setGeometry(before); });
    }

    static QStringList RowNames(const QTreeWidget &list)
    {
        QStringList names;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            names << list.topLevelItem(i)->text(0);
        return names;
    }

    // With no row chosen, "Show all systems" ticked and cleared again leaves the row buttons greyed.
    static void ShowAllLeavesNoRowChosen(QWidget &results, QTreeWidget &list)
    {
        auto *showAll = results.findChild<QCheckBox *>(QStringLiteral("chkShowAll"));
        if (!showAll || !list.selectedItems().isEmpty())
            return;
        const QPointer<QWidget> guard(&results);
        for (int click = 0; click < 2 && guard; ++click) {
            Do([showAll] { showAll->click(); });
            if (!guard || !list.selectedItems().isEmpty())
                continue;
            for (const char *name : {"cmdNTCurve", "cmdDetails", "cmdSaveSelection", "cmdMotorSpecs", "cmdAmpSpecs"})
                if (auto *button = results.findChild<QAbstractButton *>(QLatin1String(name))) {
                    EXPECT_FALSE(button->isEnabled()) << results.objectName().toStdString() << ": " << name
                                                      << " usable with no row chosen after Show all";
                }
        }
    }

    // One kind, one round: open, parts, save (the first time), profile, and in a full round a report, the
    // sizing and the details, then out by Exit or by the close box. A saved mechanism left unchanged is left
    // without the question whether to save its changes.
    std::int32_t Round(const shell::MechanismCommand &kind, std::int32_t mechId, bool closeBox, bool full)
    {
        const bool saved = mechId >= 0;
        QPointer<mechanisms::MechanismWindow> mechanism = Open(kind, mechId);
        if (!mechanism)
            return mechId;
        if (full)
            ScreenPicture(kind.windowName + (saved ? QStringLiteral("-opened") : QStringLiteral("-new")));
        Parts(*mechanism, mechId < 0);
        if (mechId < 0) {
            ClickIn(*mechanism, "cmdSave");
            mechId = fixtures::NewestMechanism();
        }
        if (mechanism)
            Profile(mechanism, closeBox);
        if (full && mechanism && mechanism->isVisible())
            ClickIn(*mechanism, "cmdPrint");
        if (full && mechanism && mechanism->isVisible())
            Size(mechanism, closeBox);
        if (full && mechanism && mechanism->isVisible())
            ClickIn(*mechanism, "cmdSelectedDetails", false); // shown once a system is selected
        // Any window the round left open goes first, as the user closes it.
        while (QWidget *top = VisibleWindow()) {
            if (top == mechanism || top == &Main())
                break;
            CloseBox(top);
        }
        if (!mechanism)
            return mechId;
        const qsizetype asked = user.messages.size();
        if (closeBox)
            CloseBox(mechanism);
        else
            ClickIn(*mechanism, "cmdExit");
        if (saved && !full) {
            EXPECT_FALSE(user.messages.mid(asked).contains(LoadLanguageString(2584)))
                << kind.windowName.toStdString() << ": asked about changes nobody made";
        }
        WaitUntil([&] { return !mechanism && Main().isVisible(); });
        EXPECT_FALSE(mechanism) << kind.windowName.toStdString() << ": the mechanism window stays after "
                                << (closeBox ? "its close box" : "Exit");
        EXPECT_TRUE(Main().isVisible()) << kind.windowName.toStdString() << ": the main window does not come back";
        if (full)
            ScreenPicture(kind.windowName +
                          (closeBox ? QStringLiteral("-after-close-box") : QStringLiteral("-after-exit")));
        return mechId;
    }

    User user;
    desktop::ScopedOpenRecorder viewer; // the PDF viewer
    std::int32_t projectId_ = 0;
};

TEST_F(WindowLife, EveryMechanismKindRoundAfterRoundWithoutACrashOrAVanishedWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    Do([this] {
        Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger();
    }); // named by the user's answer
    projectId_ = Current().CurrentProjectID;
    ASSERT_NE(projectId_, 0);
    Settle();

    std::map<QString, std::int32_t> saved;
    for (int round = 0; round < Rounds() && !HasFatalFailure(); ++round) {
        // The second full round runs in German, whose longer texts make other sizes.
        if (round == 1 || round == kFullRounds)
            Do([this, round] { Main().SetLanguage(round == 1 ? 2 : 0); });
        for (const shell::MechanismCommand &kind : MechanismKinds()) {
            const auto found = saved.find(kind.windowName);
            const std::int32_t id = found == saved.end() ? -1 : found->second;
            SCOPED_TRACE("round " + std::to_string(round) + ", " + kind.windowName.toStdString());
            saved[kind.windowName] = Round(kind, id, round % 2 == 1, round < kFullRounds);
            ASSERT_NE(VisibleWindow(), nullptr) << "round " << round << ", " << kind.windowName.toStdString()
                                                << ": no window of the program is visible";
            if (HasFailure())
                return;
        }
    }
}

} // namespace

namespace {

// A second start asks the running copy to bring its window to the front: the window the user works in, and
// the main window shown again when no window of the program shows.
TEST_F(WindowLife, ASecondStartBringsAVisibleWindowToTheFront)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    Do([this] { Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger(); });

    // A mechanism window in place of the main window: it comes to the front, the main window stays hidden.
    QPointer<mechanisms::MechanismWindow> mechanism = Open(MechanismKinds().front(), -1);
    ASSERT_TRUE(mechanism);
    Activate(&Main()); // nothing: the main window is hidden
    bool front = false;
    Do([&front] { front = shell::ProgramToFront(testsupport::kWindowSystemLimitMs); });
    EXPECT_TRUE(front);
    EXPECT_TRUE(mechanism->isActiveWindow());
    EXPECT_FALSE(Main().isVisible());
    ClickIn(*mechanism, "cmdExit");
    WaitUntil([&] { return !mechanism; });
    ASSERT_FALSE(mechanism);

    // No window shows (the main window hidden behind a window that has gone): the main window comes back.
    Main().hide();
    Settle();
    ASSERT_EQ(VisibleWindow(), nullptr);
    Do([&front] { front = shell::ProgramToFront(testsupport::kWindowSystemLimitMs); });
    EXPECT_TRUE(front);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Main().isActiveWindow());
}

} // namespace

namespace {

// The main window comes back only once the mechanism window that stood in its place is gone, after the window that
// held the activation has: without a window manager nothing but the program gives it the keys. The user's road from
// the start: "Leadscrew mechanism", the new window's Exit, No to saving it, then Alt+F opens the File menu.
TEST_F(WindowLife, TheMainWindowBackFromAMechanismWindowTakesTheKeys)
{
    REQUIRE_X_INPUT();
    UserClick(Main(), MechanismKinds().front().buttonName.toLatin1().constData());
    QPointer<mechanisms::MechanismWindow> mechanism;
    ASSERT_TRUE(WaitUntil([&mechanism] {
        mechanism = Shown<mechanisms::MechanismWindow>();
        return mechanism && mechanism->isActiveWindow();
    })) << "no mechanism window came up active";
    const qsizetype asked = user.messages.size();
    UserClick(*mechanism, "cmdExit");
    ASSERT_TRUE(WaitUntil([&] { return !mechanism && Main().isVisible(); }))
        << "Exit did not bring the main window back";
    EXPECT_TRUE(user.messages.mid(asked).contains(LoadLanguageString(2583))) << "not asked whether to save";
    const auto id = static_cast<xcb_window_t>(Main().winId());
    ASSERT_TRUE(WaitUntil([id] { return testsupport::XFocus() == id; })) << "the X server sends the keys elsewhere";
    auto *file = Main().findChild<QMenu *>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    TypeOnKeyboard("alt+f");
    EXPECT_TRUE(WaitUntil([file] { return file->isVisible(); })) << "Alt+F opened no File menu";
    file->close();
    Settle();
}

// Help > About: one window, centred over the main window and focused, in the language shown; Escape closes
// it, while it holds and while its picture scrolls.
TEST_F(WindowLife, TheAboutWindowIsOneCentredFocusedWindowThatEscapeCloses)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    for (const int language : {0, 2}) {
        for (const bool scrolling : {false, true}) {
            SCOPED_TRACE(std::string(language ? "German" : "English") + (scrolling ? ", scrolling" : ", holding"));
            Do([this, language] { Main().SetLanguage(language); });
            Activate(&Main());
            Do([this] { Main().findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger(); });
            QPointer<shell::frmAbout> about = Main().findChild<shell::frmAbout *>();
            ASSERT_TRUE(about && about->isVisible());
            if (scrolling)
                Do([about] { about->HoldElapsed(); });
            int shown = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                shown += w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) ? 1 : 0;
            EXPECT_EQ(shown, 2) << "the main window and the About window, nothing else";
            ExpectCentredOver(*about, Main().frameGeometry(), "About");
            EXPECT_TRUE(BecomesActive(about)) << "the About window does not take the focus";
            EXPECT_EQ(about->windowTitle(), LoadLanguageString(1036).remove(QLatin1Char('&')));
            ScreenPicture(QStringLiteral("about-") + (language ? QStringLiteral("de") : QStringLiteral("en")) +
                          (scrolling ? QStringLiteral("-scrolling") : QString()));
            TypeKey(Qt::Key_Escape);
            WaitUntil([&] { return !about; });
            EXPECT_FALSE(about) << "Escape leaves the About window open";
            if (about)
                about->close();
        }
    }
    Do([this] { Main().SetLanguage(0); });
}

// The number box guard, as the program installs it at start-up, for one test.
struct NumberBoxGuard {
    NumberBoxGuard() { keyfilters::InstallNumberBoxGuard(); }
    ~NumberBoxGuard() { keyfilters::RemoveNumberBoxGuard(); }
    NumberBoxGuard(const NumberBoxGuard &) = delete;
    NumberBoxGuard &operator=(const NumberBoxGuard &) = delete;
};

// Text typed by the user into the box that holds the caret of the window (its focus box), then Tab: what the
// keyboard sends while the window shows that box as the one being edited.
void TypeAndTab(QWidget &window, const QString &text)
{
    const QPointer<QWidget> box(window.focusWidget());
    ASSERT_TRUE(box) << window.objectName().toStdString() << " has no box to type into";
    Do([box, text] {
        const auto key = [box](Qt::Key code, const QString &character) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, code, Qt::NoModifier, character);
                if (box)
                    QApplication::sendEvent(box, &event);
            }
        };
        for (const QChar c : text)
            key(static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
        key(Qt::Key_Tab, QString());
    });
}

// A refused text in a part window: the message takes the activation, and without a window manager nothing gives
// it back but the refusal itself. The window must be the active one again, so that the user's next text, typed
// straight into the box that holds the caret, is judged when Tab leaves it: a second refused value is refused
// too, and the save stores the box's last good number.
TEST_F(WindowLife, ARefusedBoxTakesTheActivationBackSoTheNextTextIsJudgedToo)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    const NumberBoxGuard guard;
    Do([this] { Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger(); });
    QPointer<mechanisms::MechanismWindow> mechanism = Open(MechanismKinds().front(), -1);
    ASSERT_TRUE(mechanism);
    ASSERT_EQ(mechanism->objectName(), QStringLiteral("frmLeadScrewMain"));
    ClickIn(*mechanism, "cmdScrew");
    QPointer<QWidget> screw = mechanism->PartWindow(QStringLiteral("frmLeadScrewScrew"));
    ASSERT_TRUE(screw && screw->isVisible());
    ASSERT_TRUE(BecomesActive(screw));
    QLineEdit *efficiency = ControlNeeded<QLineEdit>(*screw, "txtEffs");
    ASSERT_NE(efficiency, nullptr);
    const QString good = efficiency->text();
    ASSERT_TRUE(road::Number(good) > 0) << good.toStdString();
    Do([efficiency] { efficiency->setFocus(Qt::MouseFocusReason); });
    ASSERT_EQ(QApplication::focusWidget(), efficiency);

    for (const char *typed : {"900", "1e30"}) {
        SCOPED_TRACE(typed);
        const qsizetype before = user.messages.size();
        TypeAndTab(*screw, QLatin1String(typed));
        EXPECT_EQ(user.messages.size(), before + 1) << "taken without a word";
        if (user.messages.size() > before) {
            EXPECT_TRUE(user.messages.back().startsWith(keyfilters::BoxCaption(efficiency)))
                << user.messages.back().toStdString();
        }
        EXPECT_EQ(efficiency->text(), good);
        EXPECT_TRUE(BecomesActive(screw)) << "after the message no window of the program is active";
        EXPECT_EQ(screw->focusWidget(), efficiency) << "the correction goes elsewhere than the refused box";
    }
    ClickIn(*screw, "cmdExit");
    ClickIn(*mechanism, "cmdSave");
    dao::Recordset &row = *Databases().tblLeadScrews;
    row.SetIndex(QStringLiteral("Primary"));
    row.Seek(QStringLiteral("="), {fixtures::NewestMechanism()});
    ASSERT_FALSE(row.NoMatch());
    EXPECT_FLOAT_EQ(row.Get(QStringLiteral("sngEffS")).toFloat(), static_cast<float>(road::Number(good)));
    if (mechanism)
        ClickIn(*mechanism, "cmdExit");
    Settle();
}

// The profile window of a lead screw made as large as the screen: its chart is drawn anew to fill its place.
TEST_F(WindowLife, TheProfileChartFollowsTheWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    Do([this] { Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger(); });
    QPointer<mechanisms::MechanismWindow> mechanism = Open(MechanismKinds().front(), -1);
    ASSERT_TRUE(mechanism);
    Parts(*mechanism, true);
    ClickIn(*mechanism, "cmdSave");
    ClickIn(*mechanism, "cmdduviriprofile");
    QPointer<profile::frmTriangleProfile> profile = Shown<profile::frmTriangleProfile>();
    ASSERT_TRUE(profile);
    ChartFollowsTheWindow(*profile);
    ClickIn(*profile, "cmdExit");
    Settle();
    if (mechanism)
        ClickIn(*mechanism, "cmdExit");
    Settle();
}

// The main window made small keeps its instructions whole: it does not become lower than they need.
TEST_F(WindowLife, TheMainWindowMadeSmallKeepsItsInstructionsWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run on the xcb platform";
    auto *instructions = Main().findChild<QLabel *>(QStringLiteral("picInstructions"));
    ASSERT_NE(instructions, nullptr);
    for (const int language : {0, 2}) {
        Do([this, language] { Main().SetLanguage(language); });
        for (const QSize small : {QSize(300, 200), QSize(500, 300), QSize(200, 600)}) {
            Do([this, small] { Main().resize(small); });
            const int needed = instructions->heightForWidth(instructions->width());
            EXPECT_GE(instructions->height(), needed)
                << language << ", " << small.width() << "x" << small.height() << ": the instructions are cut ("
                << instructions->height() << " of " << needed << " pixels)";
        }
        ScreenPicture(QStringLiteral("main-small-") + QString::number(language));
    }
    Do([this] {
        Main().SetLanguage(0);
        Main().resize(900, 640);
    });
}

} // namespace
