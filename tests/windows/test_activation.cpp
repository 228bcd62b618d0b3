// When a window closes, the window under it takes the keys again: it is the active window, the box it was in has
// the focus, the X server's keyboard focus is on it, and an Alt+letter typed through the X server runs its
// command; a window minimised leaves the keys where the window manager puts them. CTest runs it on an X server
// without a window manager (activation), where nothing but the program gives the activation on, and under openbox
// (activation_window_manager).
//
// One window alone:  build/test/tests/test_activation --gtest_filter='*frmAbout*'
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "app/windows/ProgramWindows.h"
#include "WindowsFolder.h"
#include "fixtures/ModalShow.h"
#include "fixtures/WindowAway.h"
#include "support/WindowSystemLimit.h"
#include "support/XInput.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using testsupport::TypeOnKeyboard;
using testsupport::XFocus;

class ActivationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder = std::make_unique<window_tests::WindowsFolder>();
        Flags().DeveloperMode = true; // the catalog record windows are editable
        keyfilters::InstallNumberBoxGuard();
    }
    void TearDown() override
    {
        Flags().DeveloperMode = false;
        folder.reset();
    }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// The window the user comes back to: a File menu, and the second of two boxes being edited.
class Opener : public QMainWindow {
public:
    Opener()
    {
        setObjectName(QStringLiteral("Opener"));
        setWindowTitle(QStringLiteral("Opener"));
        file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Close"));
        auto *boxes = new QWidget(this);
        auto *layout = new QVBoxLayout(boxes);
        layout->addWidget(new QLineEdit(boxes));
        box = new QLineEdit(boxes);
        layout->addWidget(box);
        setCentralWidget(boxes);
        setGeometry(40, 40, 320, 160);
    }
    QMenu *file = nullptr;
    QLineEdit *box = nullptr;
};

// The window is the active one, its box `focus` (where it has one) has the focus, and the X server sends it the keys.
void ExpectTakesTheKeys(QWidget *window, QWidget *focus, const std::string &what)
{
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, testsupport::kWindowSystemLimitMs))
        << what << ": " << window->objectName().toStdString() << " is not the active window (the active one: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none") << ")";
    EXPECT_TRUE(!focus || focus->hasFocus()) << what << ": the focus is not in the box it was in";
    const auto id = static_cast<xcb_window_t>(window->winId());
    EXPECT_TRUE(QTest::qWaitFor([id] { return XFocus() == id; }, testsupport::kWindowSystemLimitMs))
        << what << ": the X server sends the keys elsewhere";
    EXPECT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); },
                                testsupport::kWindowSystemLimitMs))
        << what << ": Qt hands the keys to another window ("
        << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName().toStdString() : "none")
        << ")";
}

// The keys that reach a window's widgets, as "press:F" and "release:Alt".
class KeysSeen : public QObject {
public:
    explicit KeysSeen(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    QStringList keys;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
             event->type() == QEvent::ShortcutOverride) &&
            watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_)
            keys << QStringLiteral("%1:%2>%3")
                        .arg(int(event->type()))
                        .arg(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()).toString(),
                             watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                             : watched->objectName());
        return false;
    }

private:
    QWidget *window_;
};

// Alt+F through the X server opens the opener's File menu. A window manager busy with the windows just closed may
// let the keys pass before the window takes them: they are typed again, a few times, never for a window the X
// server does not send them to.
//
// Qt on X counts a window active as soon as its own activation request comes back from the X server, and a
// window it counted active that is destroyed starts a 100 ms wait after which Qt counts no window active unless
// the X server moved its keyboard focus meanwhile. On a busy machine the window manager may not have moved the
// focus to the window just closed at all: the opener, which never lost the X focus, then loses Qt's activation
// for good, though the X server still sends it the keys. Before typing again, such an opener is activated anew.
void ExpectFileOpensByItsKey(Opener &opener, const std::string &what)
{
    KeysSeen seen(&opener);
    bool opened = false;
    for (int typed = 0; typed < 3 && !opened; ++typed) {
        if (typed > 0 && !QApplication::activeWindow() && XFocus() == static_cast<xcb_window_t>(opener.winId()))
            fixtures::Activate(&opener);
        TypeOnKeyboard("alt+f");
        opened = QTest::qWaitFor([&opener] { return opener.file->isVisible(); }, testsupport::kWindowSystemLimitMs / 6);
    }
    const auto nameOf = [](const QWidget *w) { return w ? w->objectName().toStdString() : std::string("none"); };
    EXPECT_TRUE(opened) << what
                        << ": Alt+F opened no File menu (keys the opener saw: " << seen.keys.join(u' ').toStdString()
                        << "; popup: " << nameOf(QApplication::activePopupWidget())
                        << "; modal: " << nameOf(QApplication::activeModalWidget()) << ")";
    opener.file->close();
}

// The program's windows showing (no popups, tool tips or tool windows).
QWidgetList ShownWindows()
{
    QWidgetList shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            shown << window;
    return shown;
}

struct WindowCase {
    QString name;
};

void PrintTo(const WindowCase &c, std::ostream *out) { *out << c.name.toStdString(); }

class EveryWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        dialogs.SetFailureHandler([](const QString &) {});
    }

    ui::ScriptedDialogs dialogs; // questions are answered as closing them would
};

// Every window of the registry, opened over a window being edited, made active as a click on it makes it, and
// closed as its close box closes it (the program hides one that stays open after its question): the opener
// takes the keys again.
TEST_P(EveryWindow, ClosedGivesTheKeysBackToItsOpener)
{
    REQUIRE_X_INPUT();
    const QString name = GetParam().name;
    Opener opener;
    opener.show();
    ASSERT_TRUE(fixtures::Activate(&opener));
    opener.box->setFocus();
    QCoreApplication::processEvents();

    window_tests::WindowsFolder::CatalogRowsMakeCurrent();
    QPointer<QWidget> window = window_tests::WindowMade(name);
    if (!window) {
        GTEST_SKIP() << name.toStdString() << " makes no window";
    }
    window->show();
    QCoreApplication::processEvents();
    if (!window || !window->isVisible()) {
        delete window.data();
        GTEST_SKIP() << name.toStdString() << " closed itself while opening";
    }
    // A window that closes itself once it has done its work (a print command) gives the keys back as well.
    const QPointer<QWidget> shown = window->window();
    shown->activateWindow();
    static_cast<void>(
        QTest::qWaitFor([&shown] { return !shown || shown->isActiveWindow(); }, testsupport::kWindowSystemLimitMs));
    const QWidgetList before = ShownWindows();
    if (shown) {
        ASSERT_TRUE(shown->isActiveWindow()) << name.toStdString() << " could not be activated";
        shown->close();
    }
    if (shown && shown->isVisible())
        shown->hide();
    // A window that shows the one it stood in for as it closes (the results their search window) gives that one
    // the keys; once that one closes too, the opener has them.
    for (QWidget *instead : ShownWindows()) {
        if (before.contains(instead))
            continue;
        const std::string what = name.toStdString() + " closed, " + instead->objectName().toStdString() + " shown";
        ExpectTakesTheKeys(instead, instead->focusWidget(), what);
        instead->hide();
    }
    const std::string what = name.toStdString() + " closed";
    ExpectTakesTheKeys(&opener, opener.box, what);
    ExpectFileOpensByItsKey(opener, what);
    delete window.data();
}

std::vector<WindowCase> RegisteredWindows()
{
    RegisterProgramWindows();
    QStringList names = ui::Windows().Names();
    names.sort();
    std::vector<WindowCase> cases;
    for (const QString &name : names)
        cases.push_back({name});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<WindowCase> &info) {
                             return info.param.name.toStdString();
                         });

// A message box over a part window over its chooser over its mechanism window, all modal, each closed by its key
// through the X server: every window under one that closes takes the keys, its box still being edited, and the
// mechanism window's Alt+S runs its Save.
TEST(Activation, AStackOfModalWindowsClosedOneByOne)
{
    REQUIRE_X_INPUT();
    ui::ScriptedDialogs dialogs;
    dialogs.SetFailureHandler([](const QString &) {});
    const std::unique_ptr<QWidget> created(window_tests::WindowMade(QStringLiteral("frmLeadScrewMain")));
    auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(created.get());
    ASSERT_TRUE(mechanism);
    mechanism->show();
    ASSERT_TRUE(fixtures::Activate(mechanism));
    QPointer<QWidget> mechanismFocus;
    mechanism->cmdAddReducers_Click();
    QWidget *chooserButton = mechanism->findChild<QWidget *>(QStringLiteral("cmdReducersCouplings"));
    ASSERT_TRUE(chooserButton && chooserButton->isVisible());

    bool partWindowRoad = false;
    const auto inThePartWindow = [&](QWidget *editor) {
        ASSERT_TRUE(qobject_cast<QDialog *>(editor));
        ASSERT_TRUE(fixtures::ShowModallyAgain(editor)) << "the window manager kept the hidden part window";
        ASSERT_TRUE(fixtures::Activate(editor));
        QLineEdit *ratio = editor->findChild<QLineEdit *>(QStringLiteral("txtsngGr1"));
        ASSERT_TRUE(ratio && ratio->isVisible());
        ratio->setFocus();
        QCoreApplication::processEvents();

        const std::unique_ptr<QMessageBox> box = ui::MessageBoxFor(
            {QStringLiteral("A message"), QString(), ui::Buttons::OK});
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        ASSERT_TRUE(QTest::qWaitFor([&box] { return box->isActiveWindow(); }, testsupport::kWindowSystemLimitMs));
        ASSERT_TRUE(QTest::qWaitFor([&box] { return XFocus() == box->winId(); }, testsupport::kWindowSystemLimitMs));
        TypeOnKeyboard("Return");
        ASSERT_TRUE(QTest::qWaitFor([&box] { return !box->isVisible(); }, testsupport::kWindowSystemLimitMs))
            << "Return did not close the message box";
        ExpectTakesTheKeys(editor, ratio, "the message box closed");
        TypeOnKeyboard("alt+x");
        EXPECT_TRUE(QTest::qWaitFor([editor] { return !editor->isVisible(); }, testsupport::kWindowSystemLimitMs))
            << "Alt+X did not close " << editor->objectName().toStdString();
        partWindowRoad = true;
    };
    bool chooserRoad = false;
    dialogs.QueueModal(QStringLiteral("frmLeadScrewReducers"), [&](QWidget *chooser) {
        mechanismFocus = mechanism->focusWidget(); // the chooser's button, which the click gave the focus
        ASSERT_TRUE(qobject_cast<QDialog *>(chooser));
        ASSERT_TRUE(fixtures::ShowModallyAgain(chooser)) << "the window manager kept the hidden chooser";
        ASSERT_TRUE(fixtures::Activate(chooser));
        auto *reducer = chooser->findChild<QPushButton *>(QStringLiteral("cmdReducer1"));
        ASSERT_TRUE(reducer);
        reducer->setFocus();
        dialogs.QueueModal(QString(), inThePartWindow);
        QTest::mouseClick(reducer, Qt::LeftButton);
        ASSERT_TRUE(partWindowRoad) << "the part window did not open";
        ExpectTakesTheKeys(chooser, reducer, "the part window closed");
        TypeOnKeyboard("alt+x");
        EXPECT_TRUE(QTest::qWaitFor([chooser] { return !chooser->isVisible(); }, testsupport::kWindowSystemLimitMs))
            << "Alt+X did not close the chooser";
        chooserRoad = true;
    });
    QTest::mouseClick(chooserButton, Qt::LeftButton);
    ASSERT_TRUE(chooserRoad) << "the chooser did not open";
    ASSERT_TRUE(mechanismFocus);
    ExpectTakesTheKeys(mechanism, mechanismFocus, "the chooser closed");
    const std::size_t shown = dialogs.Shown().size();
    TypeOnKeyboard("alt+s");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.Shown().size() > shown; }, testsupport::kWindowSystemLimitMs))
        << "Alt+S did not run the mechanism window's Save";
}

// Without a window manager a window shown does not take the activation: the modal window the user works in keeps it
// while a window of its own shows beside it. A message box over the modal window, closed by its key, gives the keys
// back to the modal window, not to the window shown last.
TEST(Activation, AMessageBoxClosedGivesTheKeysToTheModalWindowUnderIt)
{
    REQUIRE_X_INPUT();
    Opener opener;
    opener.show();
    ASSERT_TRUE(fixtures::Activate(&opener));
    QDialog modal(&opener);
    modal.setObjectName(QStringLiteral("Modal"));
    modal.setWindowTitle(QStringLiteral("Modal"));
    modal.setModal(true);
    auto *box = new QLineEdit(&modal);
    (new QVBoxLayout(&modal))->addWidget(box);
    modal.setGeometry(400, 300, 240, 80);
    modal.show();
    ASSERT_TRUE(fixtures::Activate(&modal));
    box->setFocus();
    QWidget beside(&modal, Qt::Window);
    beside.setObjectName(QStringLiteral("Beside"));
    beside.setWindowTitle(QStringLiteral("Beside"));
    beside.setGeometry(760, 40, 240, 80);
    beside.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&beside] { return beside.windowHandle()->isExposed(); }, testsupport::kWindowSystemLimitMs));
    // A window manager gives the window shown the activation: the user clicks back into the modal window.
    ASSERT_TRUE(fixtures::Activate(&modal));

    const std::unique_ptr<QMessageBox> message = ui::MessageBoxFor(
        {QStringLiteral("A message"), QString(), ui::Buttons::OK});
    message->setWindowModality(Qt::ApplicationModal);
    message->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&message] { return XFocus() == message->winId(); }, testsupport::kWindowSystemLimitMs));
    TypeOnKeyboard("Return");
    ASSERT_TRUE(QTest::qWaitFor([&message] { return !message->isVisible(); }, testsupport::kWindowSystemLimitMs))
        << "Return did not close the message box";
    ExpectTakesTheKeys(&modal, box, "the message box closed");
}

// True once the window manager has handled every request the program made of it so far: it is asked, after them, for
// the frame a window not yet shown would get, and answers by writing it on that window.
bool WindowManagerCaughtUp()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    QWindow probe;
    probe.create();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(probe.winId());
    request.type = testsupport::XAtom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    const xcb_atom_t extents = testsupport::XAtom("_NET_FRAME_EXTENTS");
    return QTest::qWaitFor(
        [&] {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, request.window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
            const bool written = reply && reply->value_len == 4;
            std::free(reply);
            return written;
        },
        testsupport::kWindowSystemLimitMs);
}

// A window of another program, on a connection of its own to the X server: the window manager frames and focuses it
// as it does any program's window, and the program knows nothing of it.
class OtherProgramWindow {
public:
    OtherProgramWindow() : connection_(xcb_connect(nullptr, nullptr)), id_(xcb_generate_id(connection_))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, id_, screen->root, 600, 500, 240, 120, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, id_);
        xcb_flush(connection_);
    }
    ~OtherProgramWindow() { xcb_disconnect(connection_); }
    OtherProgramWindow(const OtherProgramWindow &) = delete;
    OtherProgramWindow &operator=(const OtherProgramWindow &) = delete;

    xcb_window_t Id() const { return id_; }

private:
    xcb_connection_t *connection_;
    xcb_window_t id_;
};

// A window minimised leaves the keys where the window manager puts them: with the other program's window the user
// was in before, although a window of the program shows. Without a window manager nothing minimises a window.
TEST(Activation, AWindowMinimisedLeavesTheKeysWhereTheWindowManagerPutsThem)
{
    REQUIRE_X_INPUT();
    if (qEnvironmentVariableIsEmpty("QV_WINDOW_MANAGER")) {
        GTEST_SKIP() << "without a window manager no window is minimised";
    }
    Opener opener;
    opener.show();
    ASSERT_TRUE(fixtures::Activate(&opener));
    const OtherProgramWindow other;
    ASSERT_TRUE(QTest::qWaitFor([&other] { return XFocus() == other.Id(); }, testsupport::kWindowSystemLimitMs))
        << "the window manager did not give the other program's window the keys";
    QWidget window;
    window.setObjectName(QStringLiteral("Minimised"));
    window.setWindowTitle(QStringLiteral("Minimised"));
    window.setGeometry(400, 300, 240, 80);
    window.show();
    ASSERT_TRUE(fixtures::Activate(&window));

    window.showMinimized();
    ASSERT_TRUE(
        QTest::qWaitFor([&window] { return !window.windowHandle()->isExposed(); }, testsupport::kWindowSystemLimitMs))
        << "the window manager did not minimise the window";
    QGuiApplication::sync();
    ASSERT_TRUE(WindowManagerCaughtUp());
    EXPECT_EQ(XFocus(), other.Id()) << "the program took the keys from the other program";
    EXPECT_FALSE(opener.isActiveWindow());
}

const auto *const environment = ::testing::AddGlobalTestEnvironment(new ActivationEnvironment);

} // namespace
