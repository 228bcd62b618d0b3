// A window holds a change exactly when a control shows other than it showed when the window noted what it loaded:
// every kind of control counts, a value put back is none, a number box's number in another form is none, and a
// refused text given back the box's last good number is none, even where the window lost the activation meanwhile
// (another window, a menu) and got it back with the box as it was.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/ShownState.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "format/ScopedLocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One way the box loses and regains the focus: the reason that goes with both focus events, and a
// name for the failure trace. OtherFocusReason marks the pass in which no such events are sent.
struct Away {
    const char *how;
    Qt::FocusReason reason;
};

TEST(ShownState, ARefusedTextGivenBackItsNumberIsNoChangeAfterTheWindowWasLeft)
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
    binding::LoadedState shown(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Away away :
         {Away{"never left", Qt::OtherFocusReason}, Away{"another window", Qt::ActiveWindowFocusReason},
          Away{"a menu", Qt::PopupFocusReason}}) {
        SCOPED_TRACE(away.how);
        // Each pass starts from the other box, because setFocus() does nothing on a widget that
        // already has the focus and the number box would then get no fresh focus-in.
        next->setFocus(Qt::TabFocusReason);
        inertia->setText(QStringLiteral("3.0"));
        shown.Note();
        inertia->setFocus(Qt::TabFocusReason);
        // With everything selected the first key replaces the old text, so the box reads "-5",
        // which its NotNegative quantity does not allow.
        inertia->selectAll();
        QTest::keyClicks(inertia, QStringLiteral("-5"));
        EXPECT_TRUE(shown.Changed());
        if (away.reason != Qt::OtherFocusReason) {
            // Sent by hand, the event tells the box that it lost the focus while QApplication
            // still has it as the focus widget. The later setFocus() on the other box is therefore
            // still a real move away.
            QFocusEvent out(QEvent::FocusOut, away.reason);
            QApplication::sendEvent(inertia, &out);
            // Anything the box put off at the focus-out runs now, before the focus comes back, as
            // it would while another window or a menu is up.
            QApplication::processEvents();
            QFocusEvent in(QEvent::FocusIn, away.reason);
            QApplication::sendEvent(inertia, &in);
        }
        // The answer has to be queued before the focus moves, so that it is ready if leaving the
        // box with "-5" brings up a message.
        dialogs.QueueAnswer(ui::Answer::OK);
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(inertia->text(), QStringLiteral("3.0"));
        EXPECT_FALSE(shown.Changed()) << "the window asks to save what it holds unchanged";
    }
}

// Each kind of control: changed, it is a change; put back, none. Controls that hold no edit never are.
TEST(ShownState, EveryKindOfControlCountsAndWhatHoldsNoEditDoesNot)
{
    ScopedLocale locale{ScopedLocale::PointLocale()};
    // One row of the table. "make" builds the control as a child of the given window, which then
    // owns it; "change" and "back" work on that same control, and "counts" is what Changed() must
    // return after the change. An empty "back" skips the putting back.
    struct Case {
        const char *what;
        std::function<QWidget *(QWidget &)> make;
        // Both cast the control without a check to the class that "make" created, so the functions
        // of a row have to fit together.
        std::function<void(QWidget *)> change, back;
        bool counts;
    };
    // The inner lambda keeps the pointer and not a copy of the text, so pass string literals,
    // which outlive the table.
    const auto line = [](const char *text) {
        return [text](QWidget &w) -> QWidget * { return new QLineEdit(QLatin1String(text), &w); };
    };
    const auto setText = [](const char *text) {
        return [text](QWidget *c) { static_cast<QLineEdit *>(c)->setText(QLatin1String(text)); };
    };
    const auto list = [](bool editable) {
        return [editable](QWidget &w) -> QWidget * {
            auto *combo = new QComboBox(&w);
            combo->setEditable(editable);
            // Items added to an empty combo box make the first one current, so the lists start at
            // "mm" and pick(0) puts them back.
            combo->addItems({QStringLiteral("mm"), QStringLiteral("in")});
            return combo;
        };
    };
    const auto pick = [](int index) {
        return [index](QWidget *c) { static_cast<QComboBox *>(c)->setCurrentIndex(index); };
    };
    // Toggling twice restores the first state, so the same function serves as change and as back.
    const auto toggle = [](QWidget *c) { static_cast<QAbstractButton *>(c)->toggle(); };
    const Case cases[] = {
        {"text box", line("Axis"), setText("Axis 2"), setText("Axis"), true},
        {"number box",
         [](QWidget &w) -> QWidget * {
             auto *box = new QLineEdit(QStringLiteral("2"), &w);
             keyfilters::SetQuantity(box, format::reading::Quantity::NotNegative);
             return box;
         },
         setText("2.5"), setText("2.000"), true},
        {"notes", [](QWidget &w) -> QWidget * { return new QPlainTextEdit(QStringLiteral("Belt"), &w); },
         [](QWidget *c) { static_cast<QPlainTextEdit *>(c)->setPlainText(QStringLiteral("Belt!")); },
         [](QWidget *c) { static_cast<QPlainTextEdit *>(c)->setPlainText(QStringLiteral("Belt")); }, true},
        {"rich text", [](QWidget &w) -> QWidget * { return new QTextEdit(QStringLiteral("Belt"), &w); },
         [](QWidget *c) { static_cast<QTextEdit *>(c)->setPlainText(QStringLiteral("Belt!")); },
         [](QWidget *c) { static_cast<QTextEdit *>(c)->setPlainText(QStringLiteral("Belt")); }, true},
        {"list", list(false), pick(1), pick(0), true},
        {"editable list", list(true),
         [](QWidget *c) { static_cast<QComboBox *>(c)->setEditText(QStringLiteral("cm")); }, pick(0), true},
        {"check box", [](QWidget &w) -> QWidget * { return new QCheckBox(&w); }, toggle, toggle, true},
        {"option",
         [](QWidget &w) -> QWidget * {
             auto *option = new QRadioButton(&w);
             // Without exclusivity the second toggle can uncheck the button, whatever other radio
             // buttons share its parent.
             option->setAutoExclusive(false);
             return option;
         },
         toggle, toggle, true},
        {"spin box", [](QWidget &w) -> QWidget * { return new QSpinBox(&w); },
         [](QWidget *c) { static_cast<QSpinBox *>(c)->setValue(3); },
         [](QWidget *c) { static_cast<QSpinBox *>(c)->setValue(0); }, true},
        {"label holding an edit",
         [](QWidget &w) -> QWidget * {
             auto *label = new QLabel(QStringLiteral("1.5"), &w);
             // A label counts only once it is marked like this; the plain label in the next row
             // changes its text too and must not count.
             binding::CountAsEdit(label);
             return label;
         },
         [](QWidget *c) { static_cast<QLabel *>(c)->setText(QStringLiteral("2")); },
         [](QWidget *c) { static_cast<QLabel *>(c)->setText(QStringLiteral("1.5")); }, true},
        {"label",
         [](QWidget &w) -> QWidget * { return new QLabel(QStringLiteral("Axis"), &w); },
         [](QWidget *c) { static_cast<QLabel *>(c)->setText(QStringLiteral("Other")); },
         {},
         false},
        {"read-only box",
         [](QWidget &w) -> QWidget * {
             auto *box = new QLineEdit(QStringLiteral("12"), &w);
             // Read-only stops the user's typing but not setText(), so the text does become "13"
             // and still must not count.
             box->setReadOnly(true);
             return box;
         },
         setText("13"),
         {},
         false},
        {"read-only notes",
         [](QWidget &w) -> QWidget * {
             auto *notes = new QPlainTextEdit(QStringLiteral("Belt"), &w);
             notes->setReadOnly(true);
             return notes;
         },
         [](QWidget *c) { static_cast<QPlainTextEdit *>(c)->setPlainText(QStringLiteral("Belt!")); },
         {},
         false},
        {"a chooser, no edit",
         [](QWidget &w) -> QWidget * {
             auto *chooser = new QComboBox(&w);
             chooser->addItems({QStringLiteral("A"), QStringLiteral("B")});
             // The same change of index counts in the "list" row; this mark alone makes the
             // difference.
             binding::NotAnEdit(chooser);
             return chooser;
         },
         pick(1),
         {},
         false},
        {"a push button",
         [](QWidget &w) -> QWidget * {
             auto *button = new QPushButton(&w);
             // toggle() has no effect on a button that is not checkable, and the row would then
             // pass without having changed anything.
             button->setCheckable(true);
             return button;
         },
         toggle,
         {},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the state, the window is destroyed after it and takes the control along.
        QWidget window;
        QWidget *control = c.make(window);
        binding::LoadedState shown(&window);
        EXPECT_FALSE(shown.Changed()) << "a window that noted nothing yet holds no change";
        shown.Note();
        EXPECT_FALSE(shown.Changed());
        c.change(control);
        EXPECT_EQ(shown.Changed(), c.counts);
        // Calling an empty std::function throws, so rows without a way back stop here.
        if (c.back) {
            c.back(control);
            EXPECT_FALSE(shown.Changed()) << shown.Differences().join(',').toStdString();
        }
    }
}

// The controls of every window the state includes count; a control made or removed since the note is a change.
TEST(ShownState, IncludedWindowsAndControlsMadeOrRemovedCount)
{
    QWidget window;
    // Without a parent this is a window of its own and no child of the first one, so its box is
    // reached only through Include().
    QWidget part;
    auto *box = new QLineEdit(QStringLiteral("1"), &part);
    binding::LoadedState shown(&window);
    shown.Include(&part);
    shown.Note();
    box->setText(QStringLiteral("2"));
    EXPECT_TRUE(shown.Changed()) << "a part window's control";
    box->setText(QStringLiteral("1"));
    EXPECT_FALSE(shown.Changed());
    auto *added = new QLineEdit(&window);
    EXPECT_TRUE(shown.Changed()) << "a control made since";
    // The new box now belongs to what was noted, so that deleting it is a difference in its own
    // right.
    shown.Note();
    delete added;
    EXPECT_TRUE(shown.Changed()) << "a control removed since";
    shown.Note();
    EXPECT_FALSE(shown.Changed());
}

} // namespace
