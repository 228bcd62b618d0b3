// The number-box guard as the user meets it: focus moves from box to box, a refused text gets the box's message
// naming it and the box its last good number, before the window's own handling of the box sees the text.
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/OneLineName.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/keyfilters/OneLineBoxes.h"
#include "format/ScopedLocale.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class NumberBoxGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        keyfilters::InstallNumberBoxGuard();
        keyfilters::InstallOneLineBoxRule(); // as the program starts: a box meets it before it shows
        auto *grid = new QGridLayout(&window);
        lead = Row(grid, 0, "txtLead", "Lead:");
        elevation = Row(grid, 1, "txtElevation", "Elevation:");
        name = Row(grid, 2, "txtName", "Name:");
        name->setProperty("Tag", QStringLiteral("Field=strName;"));
        lead->setText(QStringLiteral("5.0"));
        elevation->setText(QStringLiteral("10"));
        QObject::connect(lead, &QLineEdit::editingFinished, [this] { seenByWindow << lead->text(); });
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }

    QLineEdit *Row(QGridLayout *grid, int row, const char *name, const char *caption)
    {
        auto *box = new QLineEdit(&window);
        box->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(QLatin1String(caption), &window), row, 0);
        grid->addWidget(box, row, 1);
        return box;
    }

    // The user enters the box, replaces its text and tabs to the next box.
    void TypeAndTab(QLineEdit *box, const QString &text, QLineEdit *next)
    {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        box->insert(text);
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    ScopedLocale locale{ScopedLocale::PointLocale()};
    ui::TestDialogs dialogs;
    QWidget window;
    QLineEdit *lead = nullptr;
    QLineEdit *elevation = nullptr;
    QLineEdit *name = nullptr;
    QStringList seenByWindow;
};

TEST_F(NumberBoxGuard, ARefusedTextGetsTheBoxsMessageAndItsLastGoodNumber)
{
    if (!window.isActiveWindow()) {
        GTEST_SKIP() << "the platform gives no window the focus";
    }
    struct Case {
        const char *typed;
        const char *message; // empty: taken without a word
        const char *shown;
    };
    const Case cases[] = {
        {"2.5", "", "2.5"},
        {"-5", "Lead cannot be negative.", "2.5"},
        {"0", "Lead must be greater than 0.", "2.5"},
        {"abc",
         "Lead: \"abc\" is not a number. Write it with \".\" as the decimal separator and no thousands separators.",
         "2.5"},
        {"1,5",
         "Lead: \"1,5\" is not a number. Write it with \".\" as the decimal separator and no thousands separators.",
         "2.5"},
        {"1e39", "Lead: 1e39 is too large a number.", "2.5"},
        {"1e-50", "Lead: 1e-50 is too small a number.", "2.5"},
        {"", "", "2.5"}, // emptied: its field stays as it was
        {"0.0000474", "", "0.0000474"},
    };
    for (const Case &c : cases) {
        const qsizetype before = dialogs.Shown().size();
        if (*c.message)
            dialogs.QueueAnswer(ui::Answer::OK);
        TypeAndTab(lead, QLatin1String(c.typed), elevation);
        EXPECT_EQ(lead->text(), QLatin1String(c.shown)) << c.typed;
        if (*c.message) {
            ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.typed;
            EXPECT_EQ(dialogs.Shown().back().text, QLatin1String(c.message));
            // The correction goes into the refused box, over its whole text, not into the box the Tab went to.
            EXPECT_EQ(QApplication::focusWidget(), lead) << c.typed;
            EXPECT_EQ(lead->selectedText(), lead->text()) << c.typed;
        } else {
            EXPECT_EQ(dialogs.Shown().size(), before) << c.typed;
            EXPECT_EQ(QApplication::focusWidget(), elevation) << c.typed;
        }
        ASSERT_FALSE(seenByWindow.isEmpty()) << c.typed;
        EXPECT_EQ(seenByWindow.back(), QLatin1String(c.shown)) << "the window's handler sees only the good number";
    }
}

TEST_F(NumberBoxGuard, FreeQuantitiesTakeNegativesAndTextBoxesAreLeftAlone)
{
    if (!window.isActiveWindow()) {
        GTEST_SKIP() << "the platform gives no window the focus";
    }
    TypeAndTab(elevation, QStringLiteral("-5"), lead);
    EXPECT_EQ(elevation->text(), QStringLiteral("-5"));
    TypeAndTab(name, QStringLiteral("abc"), lead);
    EXPECT_EQ(name->text(), QStringLiteral("abc"));
    EXPECT_TRUE(dialogs.Shown().empty());
}


// A box the user only passes through is not judged on leaving, whatever it shows: the window judges it when it
// computes or saves. Once typed into, it is.
TEST_F(NumberBoxGuard, ABoxPassedThroughIsNotJudged)
{
    if (!window.isActiveWindow()) {
        GTEST_SKIP() << "the platform gives no window the focus";
    }
    lead->setText(QStringLiteral("0.0")); // a new window's required box
    lead->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    elevation->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(lead->text(), QStringLiteral("0.0"));

    dialogs.QueueAnswer(ui::Answer::OK);
    TypeAndTab(lead, QStringLiteral("0"), elevation);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Lead must be greater than 0."));
}

// A text pasted over lines is made one line in the box at once (the one-line rule), and it stays what the user
// put there: leaving the box judges it as typed, so a pasted "12" and "l5" on two lines is refused as "12 l5",
// never taken for the box's own text and passed.
TEST_F(NumberBoxGuard, APastedTextMadeOneLineIsJudgedAsTyped)
{
    if (!window.isActiveWindow()) {
        GTEST_SKIP() << "the platform gives no window the focus";
    }
    struct Case {
        const char *pasted;
        const char *message; // empty: taken
        const char *shown;
    };
    const Case cases[] = {
        {"12\r\nl5",
         "Lead: \"12 l5\" is not a number. Write it with \".\" as the decimal separator and no thousands separators.",
         "5.0"},
        {"-5\n", "Lead cannot be negative.", "5.0"},
        {"\t2.5\r\n", "", "2.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        const qsizetype shown = dialogs.Shown().size();
        if (*c.message)
            dialogs.QueueAnswer(ui::Answer::OK);
        lead->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        lead->selectAll();
        QApplication::clipboard()->setText(QLatin1String(c.pasted));
        lead->paste();
        EXPECT_TRUE(texts::IsOneLine(lead->text())) << lead->text().toStdString();
        elevation->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(lead->text(), QLatin1String(c.shown));
        if (*c.message) {
            ASSERT_EQ(dialogs.Shown().size(), shown + 1);
            EXPECT_EQ(dialogs.Shown().back().text, QLatin1String(c.message));
        } else {
            EXPECT_EQ(dialogs.Shown().size(), shown);
        }
    }
}

// Counts, orders and sizes: a decimal is refused rather than rounded or run together, and so is a count beyond
// what its field holds.
TEST_F(NumberBoxGuard, AWholeNumberBoxRefusesDecimals)
{
    if (!window.isActiveWindow()) {
        GTEST_SKIP() << "the platform gives no window the focus";
    }
    auto *grid = static_cast<QGridLayout *>(window.layout());
    QLineEdit *count = Row(grid, 3, "txtCount", "Number of rolls:");
    InstallKeyFilter(count, keyfilters::KeyFilterKind::Integer);
    QLineEdit *order = Row(grid, 4, "txtOrder", "Display order:");
    order->setProperty("Tag", QStringLiteral("Field=intDisplayOrder;"));
    InstallKeyFilter(order, keyfilters::KeyFilterKind::Integer);
    QLineEdit *phases = Row(grid, 5, "txtValue", "Phases:");
    phases->setProperty("Tag", QStringLiteral("Field=sngPhases;Format=#0;"));
    for (QLineEdit *box : {count, order, phases})
        box->setText(QStringLiteral("2"));
    for (QWidget *added : window.findChildren<QWidget *>())
        added->show();
    struct Case {
        QLineEdit *box;
        const char *typed;
        const char *message; // empty: taken
    };
    const Case cases[] = {
        {count, "1,5",
         "Number of rolls: \"1,5\" is not a number. Write it with \".\" as the decimal separator and no thousands separators."},
        {count, "1.5", "Number of rolls must be a whole number."},
        {count, "0.0000474", "Number of rolls must be a whole number."},
        {count, "1e30", "Number of rolls must be between 0 and 1000."},
        {count, "1500", "Number of rolls must be between 0 and 1000."}, // never made 1000
        {count, "12l5",
         "Number of rolls: \"12l5\" is not a number. Write it with \".\" as the decimal separator and no thousands separators."},
        {count, "2.0", ""},
        {count, "-3", "Number of rolls cannot be negative."},
        {count, "12", ""},
        {count, "1e3", ""},
        {order, "2.5", "Display order must be a whole number."},
        {order, "40000", "Display order: 40000 is too large a number."},
        {phases, "1.500", "Phases must be a whole number."},
        {phases, "3", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.box->text();
        const qsizetype shown = dialogs.Shown().size();
        if (*c.message)
            dialogs.QueueAnswer(ui::Answer::OK);
        TypeAndTab(c.box, QLatin1String(c.typed), lead);
        if (*c.message) {
            ASSERT_EQ(dialogs.Shown().size(), shown + 1);
            EXPECT_EQ(dialogs.Shown().back().text, QLatin1String(c.message));
            EXPECT_EQ(c.box->text(), before);
        } else {
            EXPECT_EQ(dialogs.Shown().size(), shown);
            EXPECT_EQ(c.box->text(), QLatin1String(c.typed));
        }
    }
}

// The box being edited is classified as it is entered, not again at every key; whatever the window changes of
// it meanwhile (its tag, its marked quantity, its key filter, its name) counts at once.
TEST_F(NumberBoxGuard, ABoxBeingEditedIsTakenForWhatItIsNow)
{
    struct Case {
        const char *change;
        std::function<void(QLineEdit *)> make;
        bool number;
        const char *refused; // a text the box refuses after the change, which it took before
    };
    const Case cases[] = {
        {"a tag binding it to a text field",
         [](QLineEdit *box) { box->setProperty("Tag", QStringLiteral("Field=strElevationNote;")); }, false, ""},
        {"a tag binding it to a count",
         [](QLineEdit *box) { box->setProperty("Tag", QStringLiteral("Field=intCount;")); }, true, "2.5"},
        {"a quantity marked", [](QLineEdit *box) { keyfilters::SetQuantity(box, format::reading::Quantity::Positive); },
         true, "-5"},
        {"a key filter of whole numbers",
         [](QLineEdit *box) { keyfilters::InstallKeyFilter(box, keyfilters::KeyFilterKind::Integer); }, true, "2.5"},
        {"another name", [](QLineEdit *box) { box->setObjectName(QStringLiteral("txtLead")); }, true, "-5"},
    };
    auto *grid = static_cast<QGridLayout *>(window.layout());
    int row = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        QLineEdit *box = Row(grid, row++, "txtElevation", "Elevation:");
        box->setText(QStringLiteral("10"));
        box->show();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        ASSERT_TRUE(keyfilters::IsNumberBox(box));
        ASSERT_TRUE(keyfilters::ReadNumberBox(box, QStringLiteral("-5")).IsNumber());
        ASSERT_TRUE(keyfilters::ReadNumberBox(box, QStringLiteral("2.5")).IsNumber());
        c.make(box);
        EXPECT_EQ(keyfilters::IsNumberBox(box), c.number);
        if (c.number) {
            EXPECT_FALSE(keyfilters::ReadNumberBox(box, QLatin1String(c.refused)).IsNumber());
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
}

// Messages name a box by the caption the user reads for it, in the language shown: its label, the mark box that
// switches its row, the caption before a joining word, a label placed beside it, or its frame's title.
TEST(NumberBoxCaption, IsTheCaptionTheUserSees)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto add = [&](QWidget *w, int row, int column) {
        w->setParent(&window);
        grid->addWidget(w, row, column);
        return w;
    };
    auto *time = new QLineEdit;
    add(new QCheckBox(QStringLiteral("&Move time")), 0, 0);
    add(time, 0, 1);
    auto *range = new QLineEdit;
    add(new QLabel, 1, 0); // a label without text (a picture)
    add(range, 1, 1);
    add(new QLabel(QStringLiteral("RPM")), 1, 2);
    add(new QCheckBox(QStringLiteral("Speed range")), 1, 3);
    auto *width = new QLineEdit;
    auto *height = new QLineEdit;
    add(new QLabel(QStringLiteral("Export dimensions:")), 2, 0);
    add(width, 2, 1);
    add(new QLabel(QStringLiteral("by")), 2, 2);
    add(height, 2, 3);
    auto *length = new QLineEdit;
    add(new QLabel(QStringLiteral("Length (a):        stroke +")), 3, 0);
    add(length, 3, 1);
    auto *frame = new QGroupBox(QStringLiteral("Duty cycle"));
    add(frame, 4, 0);
    auto *duty = new QLineEdit(frame);
    duty->setObjectName(QStringLiteral("txtPctDutyCycle"));
    auto *placed = new QWidget;
    add(placed, 5, 0);
    auto *placedLabel = new QLabel(QStringLiteral("Thickness:"), placed);
    placedLabel->setGeometry(0, 0, 80, 20);
    auto *far = new QLabel(QStringLiteral("Inertia:"), placed);
    far->setGeometry(0, 40, 80, 20);
    auto *thickness = new QLineEdit(placed);
    thickness->setObjectName(QStringLiteral("txtTIP1"));
    thickness->setGeometry(90, 0, 60, 20);
    placed->setMinimumSize(160, 70);
    auto *speed = new QLineEdit;
    add(new QLabel(QStringLiteral("Maximum Speed *:")), 6, 0);
    add(speed, 6, 1);

    EXPECT_EQ(keyfilters::BoxCaption(time), QStringLiteral("Move time"));
    EXPECT_EQ(keyfilters::BoxCaption(range), QStringLiteral("Speed range"));
    EXPECT_EQ(keyfilters::BoxCaption(width), QStringLiteral("Export dimensions"));
    EXPECT_EQ(keyfilters::BoxCaption(height), QStringLiteral("Export dimensions"));
    EXPECT_EQ(keyfilters::BoxCaption(length), QStringLiteral("Length (a)"));
    EXPECT_EQ(keyfilters::BoxCaption(duty), QStringLiteral("Duty cycle"));
    EXPECT_EQ(keyfilters::BoxCaption(thickness), QStringLiteral("Thickness"));
    EXPECT_EQ(keyfilters::BoxCaption(speed), QStringLiteral("Maximum Speed")) << "a required box's mark is no name";
}

// Enter in a box reaches the dialog's default button, and Escape its Exit, only with a good number; a refused
// one stays to be mended.
TEST(NumberBoxEnterAndEscape, ReachTheDialogOnlyWithAGoodNumber)
{
    keyfilters::InstallNumberBoxGuard();
    ScopedLocale locale{ScopedLocale::PointLocale()};
    ui::TestDialogs dialogs;
    QDialog dialog;
    auto *grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Lead:")), 0, 0);
    auto *lead = new QLineEdit;
    lead->setObjectName(QStringLiteral("txtLead"));
    InstallKeyFilter(lead, keyfilters::KeyFilterKind::Number);
    grid->addWidget(lead, 0, 1);
    auto *next = new QPushButton(QStringLiteral("Next"));
    next->setDefault(true);
    grid->addWidget(next, 1, 1);
    int clicked = 0;
    QObject::connect(next, &QPushButton::clicked, [&clicked] { ++clicked; });
    dialog.show();
    lead->setText(QStringLiteral("5"));
    for (const auto &[typed, presses] : {std::pair{"-5", 0}, std::pair{"2.5", 1}}) {
        SCOPED_TRACE(typed);
        lead->selectAll();
        for (const char c : std::string(typed)) {
            QKeyEvent key(QEvent::KeyPress, static_cast<Qt::Key>(c), Qt::NoModifier, QString(QLatin1Char(c)));
            QApplication::sendEvent(lead, &key);
        }
        if (!presses)
            dialogs.QueueAnswer(ui::Answer::OK);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(lead, &enter);
        EXPECT_EQ(clicked, presses);
        clicked = 0;
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().front().text, QStringLiteral("Lead cannot be negative."));
    EXPECT_EQ(lead->text(), QStringLiteral("2.5"));

    // Escape leaves the box too: a refused text is refused before the dialog goes, then Escape closes it.
    QFocusEvent enterBox(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(lead, &enterBox);
    lead->selectAll();
    lead->insert(QStringLiteral("1e39"));
    dialogs.QueueAnswer(ui::Answer::OK);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(lead, &escape);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Lead: 1e39 is too large a number."));
    EXPECT_EQ(lead->text(), QStringLiteral("2.5"));
    QApplication::sendEvent(lead, &escape);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
