// Every gesture that runs a command of a window while the focus is still in a number box: the box is judged
// first, as leaving it for another control would judge it. A refused text gets the box's message and its last
// good number, and the command does not run; a good number, or an emptied box given back its number, lets it run.
// Real events throughout: key presses through the shortcut map, clicks through the application.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "fixtures/PressedButtons.h"
#include "fixtures/WheelTurn.h"
#include "format/ScopedLocale.h"
#include "support/WindowSystemLimit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CommandsJudgeTheBox : public ::testing::Test {
public: // the gestures below drive the window
    void SetUp() override
    {
        keyfilters::InstallNumberBoxGuard();
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->addWidget(new QLabel(QStringLiteral("Lead:")), 0, 0);
        lead = new QLineEdit;
        lead->setObjectName(QStringLiteral("txtLead"));
        grid->addWidget(lead, 0, 1);
        save = new QPushButton(QStringLiteral("&Save"));
        grid->addWidget(save, 1, 0);
        exit = new QPushButton(QStringLiteral("E&xit"));
        exit->setFocusPolicy(Qt::NoFocus); // a picture button that takes no focus
        grid->addWidget(exit, 1, 1);
        units = new QComboBox;
        for (int n = 0; n < 50; ++n)
            units->addItem(QString::number(n));
        grid->addWidget(units, 0, 2);
        window.setCentralWidget(page);

        plot = window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Plot"));
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
        print = file->addAction(QStringLiteral("&Print"));
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

        for (QObject *command : {static_cast<QObject *>(save), static_cast<QObject *>(exit)})
            QObject::connect(qobject_cast<QPushButton *>(command), &QPushButton::clicked,
                             [this, command] { ran << command->objectName(); });
        save->setObjectName(QStringLiteral("Save"));
        exit->setObjectName(QStringLiteral("Exit"));
        QObject::connect(units, &QComboBox::currentIndexChanged, [this] { ran << QStringLiteral("List"); });
        QObject::connect(plot, &QAction::triggered, [this] { ran << QStringLiteral("Plot"); });
        QObject::connect(print, &QAction::triggered, [this] { ran << QStringLiteral("Print"); });

        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testsupport::kWindowSystemLimitMs));
        lead->setText(QStringLiteral("5.0"));
    }

    // The user enters the box, replaces its text by typing, and stays in it.
    void Type(const QString &text)
    {
        window.setFocus(Qt::OtherFocusReason);
        lead->setFocus(Qt::MouseFocusReason);
        lead->selectAll();
        if (text.isEmpty())
            QTest::keyClick(lead, Qt::Key_Delete);
        else
            QTest::keyClicks(lead, text);
        ASSERT_TRUE(lead->hasFocus());
    }

    QToolButton *PlotButton() const
    {
        return qobject_cast<QToolButton *>(window.findChild<QToolBar *>()->widgetForAction(plot));
    }

    // The menu entry chosen in the open File menu, by `choose`.
    void FromTheMenu(const std::function<void(QMenu *)> &choose)
    {
        QMenu *file = print->associatedObjects().isEmpty() ? nullptr
                                                           : qobject_cast<QMenu *>(print->associatedObjects()[0]);
        ASSERT_NE(file, nullptr);
        QMenuBar *bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file, testsupport::kWindowSystemLimitMs));
        choose(file);
    }

    ScopedLocale locale{ScopedLocale::PointLocale()};
    ui::TestDialogs dialogs;
    QMainWindow window;
    QLineEdit *lead = nullptr;
    QPushButton *save = nullptr;
    QPushButton *exit = nullptr;
    QComboBox *units = nullptr; // a list that takes the focus by the wheel
    QAction *plot = nullptr;
    QAction *print = nullptr;
    QStringList ran;
};

struct Gesture {
    const char *name;
    const char *command; // what it runs
    std::function<void(CommandsJudgeTheBox &)> run;
};

TEST_F(CommandsJudgeTheBox, ARefusedTextStopsEveryGestureAGoodNumberLetsItRun)
{
    const Gesture gestures[] = {
        {"Alt+S of a button", "Save",
         [](CommandsJudgeTheBox &t) { QTest::keyClick(t.lead, Qt::Key_S, Qt::AltModifier); }},
        {"Alt+X of a button that takes no focus", "Exit",
         [](CommandsJudgeTheBox &t) { QTest::keyClick(t.lead, Qt::Key_X, Qt::AltModifier); }},
        {"a click on a button", "Save", [](CommandsJudgeTheBox &t) { QTest::mouseClick(t.save, Qt::LeftButton); }},
        {"a click on a button that takes no focus", "Exit",
         [](CommandsJudgeTheBox &t) { QTest::mouseClick(t.exit, Qt::LeftButton); }},
        {"a turn of the wheel over a list", "List", [](CommandsJudgeTheBox &t) { fixtures::TurnWheel(t.units); }},
        {"a click on a tool bar button", "Plot",
         [](CommandsJudgeTheBox &t) { QTest::mouseClick(t.PlotButton(), Qt::LeftButton); }},
        {"the key of a menu entry", "Print",
         [](CommandsJudgeTheBox &t) { QTest::keyClick(t.lead, Qt::Key_P, Qt::ControlModifier); }},
        {"a click on a menu entry", "Print",
         [](CommandsJudgeTheBox &t) {
             t.FromTheMenu([&](QMenu *menu) {
                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(t.print).center());
             });
         }},
        {"the underlined letter of a menu entry", "Print",
         [](CommandsJudgeTheBox &t) { t.FromTheMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_P); }); }},
        {"Enter on a menu entry", "Print",
         [](CommandsJudgeTheBox &t) {
             t.FromTheMenu([&](QMenu *menu) {
                 menu->setActiveAction(t.print);
                 QTest::keyClick(menu, Qt::Key_Return);
             });
         }},
    };
    for (const Gesture &g : gestures) {
        SCOPED_TRACE(g.name);
        for (const char *refused : {"-5", "12l5", "1e39"}) {
            SCOPED_TRACE(refused);
            lead->setText(QStringLiteral("5.0"));
            Type(QLatin1String(refused));
            const std::size_t shown = dialogs.Shown().size();
            dialogs.QueueAnswer(ui::Answer::OK);
            g.run(*this);
            fixtures::LetPressedButtonsClick(&window);
            EXPECT_TRUE(ran.isEmpty()) << "ran " << ran.join(u',').toStdString();
            ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "no word";
            EXPECT_TRUE(dialogs.Shown().back().text.startsWith(QStringLiteral("Lead")))
                << dialogs.Shown().back().text.toStdString();
            EXPECT_EQ(lead->text(), QStringLiteral("5.0"));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stays open over the message";
            QApplication::processEvents();
            EXPECT_TRUE(lead->hasFocus()) << "the correction goes into the refused box";
            ran.clear();
        }
        // A good number, and an emptied box given back its number, hold nothing up.
        for (const char *taken : {"2.5", ""}) {
            SCOPED_TRACE(taken);
            lead->setText(QStringLiteral("5.0"));
            Type(QLatin1String(taken));
            const std::size_t shown = dialogs.Shown().size();
            g.run(*this);
            EXPECT_TRUE(QTest::qWaitFor([this] { return !ran.isEmpty(); }, testsupport::kWindowSystemLimitMs))
                << "the command did not run";
            EXPECT_EQ(ran, QStringList{QLatin1String(g.command)});
            EXPECT_EQ(dialogs.Shown().size(), shown);
            EXPECT_EQ(lead->text(), QLatin1String(*taken ? taken : "5.0"));
            ran.clear();
        }
    }
}

// A menu opened over the window while the box holds a text it refuses leaves the box as typed. Of its commands,
// Copy changes nothing and runs; Cut changes the box, and waits for the box to be mended: the box's message and
// its last good number.
TEST_F(CommandsJudgeTheBox, CopyRunsOverARefusedTextCutWaits)
{
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction *cut = edit->addAction(QStringLiteral("Cu&t"));
    QAction *copy = edit->addAction(QStringLiteral("&Copy"));
    keyfilters::RunsOverRefusedText(copy);
    QObject::connect(cut, &QAction::triggered, [this] { ran << QStringLiteral("Cut"); });
    QObject::connect(copy, &QAction::triggered, [this] { ran << QStringLiteral("Copy"); });
    for (QAction *command : {copy, cut}) {
        SCOPED_TRACE(command->text().toStdString());
        lead->setText(QStringLiteral("5.0"));
        Type(QStringLiteral("-5"));
        const std::size_t shown = dialogs.Shown().size();
        if (command == cut)
            dialogs.QueueAnswer(ui::Answer::OK);
        QMenuBar *bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
        EXPECT_EQ(lead->text(), QStringLiteral("-5")) << "rewritten as the menu opened";
        EXPECT_TRUE(lead->isModified());
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(command).center());
        QApplication::processEvents();
        if (command == copy) {
            EXPECT_EQ(ran, QStringList{QStringLiteral("Copy")});
            EXPECT_EQ(dialogs.Shown().size(), shown);
            EXPECT_EQ(lead->text(), QStringLiteral("-5"));
            EXPECT_TRUE(lead->isModified());
        } else {
            EXPECT_TRUE(ran.isEmpty()) << "ran " << ran.join(u',').toStdString();
            ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "no word";
            EXPECT_EQ(lead->text(), QStringLiteral("5.0"));
        }
        ran.clear();
    }
}

// An Alt+letter or Alt+digit no command of the window answers runs nothing and types nothing, in a number box and
// in a name box alike: the box keeps its text, as if the key had not been pressed. The window's own Alt+S still
// runs Save, and the same keys without Alt still type.
TEST_F(CommandsJudgeTheBox, AnAltKeyThatRunsNothingTypesNothing)
{
    auto *name = new QLineEdit;
    window.centralWidget()->layout()->addWidget(name);
    const struct {
        const char *key;
        Qt::Key code;
    } keys[] = {{"Alt+5", Qt::Key_5}, {"Alt+E", Qt::Key_E}, {"Alt+Q", Qt::Key_Q}, {"Alt+0", Qt::Key_0}};
    for (QLineEdit *box : {lead, name}) {
        for (const auto &k : keys) {
            SCOPED_TRACE(k.key);
            box->setText(QStringLiteral("1.0"));
            box->setFocus(Qt::MouseFocusReason);
            box->end(false);
            const std::size_t shown = dialogs.Shown().size();
            QTest::keyClick(box, k.code, Qt::AltModifier);
            EXPECT_EQ(box->text(), QStringLiteral("1.0")) << (box == lead ? "number box" : "name box");
            EXPECT_TRUE(ran.isEmpty()) << "ran " << ran.join(u',').toStdString();
            EXPECT_EQ(dialogs.Shown().size(), shown);
            QTest::keyClick(box, k.code);
            EXPECT_EQ(box->text().size(), 4) << "a key without Alt types: " << box->text().toStdString();
        }
    }
    lead->setText(QStringLiteral("1.0"));
    lead->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(lead, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ran.isEmpty(); }, testsupport::kWindowSystemLimitMs));
    EXPECT_EQ(ran, QStringList{QStringLiteral("Save")});
    EXPECT_EQ(lead->text(), QStringLiteral("1.0"));
}

// A command that keeps the focus in the box (Alt+S) and shows the box anew (a save that formats what it stored):
// a refused text typed after it gets back what the window showed last, not the text the box was entered with.
TEST_F(CommandsJudgeTheBox, ARefusedTextGetsBackWhatTheWindowShowedLast)
{
    QObject::connect(save, &QPushButton::clicked, [this] { lead->setText(QStringLiteral("2.500")); });
    Type(QStringLiteral("2.5"));
    QTest::keyClick(lead, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return lead->text() == QLatin1String("2.500"); }, testsupport::kWindowSystemLimitMs));
    ASSERT_TRUE(lead->hasFocus());
    ran.clear();
    for (const char *refused : {"-5", "12l5"}) {
        SCOPED_TRACE(refused);
        lead->selectAll();
        QTest::keyClicks(lead, QLatin1String(refused));
        const std::size_t shown = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        QTest::keyClick(lead, Qt::Key_S, Qt::AltModifier);
        // The box's message comes before the command would run; a button its key pressed clicks from a timer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.Shown().size() > shown; }, testsupport::kWindowSystemLimitMs));
        fixtures::LetPressedButtonsClick(&window);
        EXPECT_TRUE(ran.isEmpty());
        EXPECT_EQ(lead->text(), QStringLiteral("2.500"));
    }
}

// An emptied box given back its number holds no close up: the first close of the window closes it, without a
// word, and the window's close sees the box's number.
TEST_F(CommandsJudgeTheBox, AnEmptiedBoxHoldsNoCloseUp)
{
    QString seenAtClose;
    struct CloseWatch : QObject {
        QLineEdit *box;
        QString *seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                *seen = box->text();
            return false;
        }
    } watch;
    watch.box = lead;
    watch.seen = &seenAtClose;
    window.installEventFilter(&watch);
    Type(QString());
    EXPECT_TRUE(window.close()) << "the first close did not close";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(seenAtClose, QStringLiteral("5.0"));
    window.removeEventFilter(&watch);
}

} // namespace
