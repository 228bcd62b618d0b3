// The number-box guard as the user meets it: focus moves from box to box, a refused text gets the box's message
// naming it and the box its last good number, before the window's own handling of the box sees the text.
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "foundation/state/AppState.h"
#include "format/ScopedLocale.h"
#include "platform/windows/ui/TestDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class NumberBoxGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        keyfilters::InstallNumberBoxGuard();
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
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no window the focus";
    struct Case {
        const char *typed;
        const char *message;   // empty: taken without a word
        const char *shown;
    };
    const Case cases[] = {
        {"2.5", "", "2.5"},
        {"-5", "Lead cannot be negative.", "2.5"},
        {"0", "Lead must be greater than 0.", "2.5"},
        {"abc", "Lead: \"abc\" is not a number. Write it with \".\" as the decimal separator and no thousands separators.", "2.5"},
        {"1,5", "Lead: \"1,5\" is not a number. Write it with \".\" as the decimal separator and no thousands separators.", "2.5"},
        {"1e39", "Lead: 1e39 is too large a number.", "2.5"},
        {"", "", "2.5"},   // emptied: its field stays as it was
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
        } else {
            EXPECT_EQ(dialogs.Shown().size(), before) << c.typed;
        }
        ASSERT_FALSE(seenByWindow.isEmpty()) << c.typed;
        EXPECT_EQ(seenByWindow.back(), QLatin1String(c.shown)) << "the window's handler sees only the good number";
    }
}

TEST_F(NumberBoxGuard, FreeQuantitiesTakeNegativesAndTextBoxesAreLeftAlone)
{
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no window the focus";
    TypeAndTab(elevation, QStringLiteral("-5"), lead);
    EXPECT_EQ(elevation->text(), QStringLiteral("-5"));
    TypeAndTab(name, QStringLiteral("abc"), lead);
    EXPECT_EQ(name->text(), QStringLiteral("abc"));
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
