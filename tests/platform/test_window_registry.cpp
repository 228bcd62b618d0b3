#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {
QWidget *MakeNamed(QWidget *parent, const QString &name)
{
    auto *window = new QWidget(parent);
    window->setObjectName(name);
    return window;
}
} // namespace

TEST(WindowRegistry, WindowWithoutFactoryIsReportedNotAvailable)
{
    TestDialogs dialogs;
    dialogs.QueueAnswer(Answer::OK);
    EXPECT_EQ(OpenWindow(QStringLiteral("frmNeverBuilt")), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, NotAvailableText(QStringLiteral("frmNeverBuilt")));
    EXPECT_TRUE(dialogs.Shown()[0].text.contains(QStringLiteral("not available")));
}

TEST(WindowRegistry, RegisteredFactoryMakesTheWindowUnderTheParent)
{
    TestDialogs dialogs; // no box may appear
    ScopedWindowFactory factory(QStringLiteral("frmSample"),
                                [](QWidget *parent) { return MakeNamed(parent, QStringLiteral("frmSample")); });
    QWidget parent;
    QWidget *window = OpenWindow(QStringLiteral("frmSample"), &parent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("frmSample"));
    EXPECT_EQ(window->parentWidget(), &parent);
}

TEST(WindowRegistry, ScopedDoubleReplacesAndThenRestoresTheRealFactory)
{
    ScopedWindowFactory real(QStringLiteral("frmSearch"),
                             [](QWidget *parent) { return MakeNamed(parent, QStringLiteral("real")); });
    {
        ScopedWindowFactory fake(QStringLiteral("frmSearch"),
                                 [](QWidget *parent) { return MakeNamed(parent, QStringLiteral("double")); });
        std::unique_ptr<QWidget> window(Windows().Create(QStringLiteral("frmSearch")));
        EXPECT_EQ(window->objectName(), QStringLiteral("double"));
    }
    std::unique_ptr<QWidget> window(Windows().Create(QStringLiteral("frmSearch")));
    EXPECT_EQ(window->objectName(), QStringLiteral("real"));
}

TEST(WindowRegistry, ScopedDoubleOfAnUnregisteredNameLeavesNoFactoryBehind)
{
    {
        ScopedWindowFactory fake(QStringLiteral("frmTemporary"),
                                 [](QWidget *parent) { return MakeNamed(parent, QString()); });
        EXPECT_TRUE(Windows().Has(QStringLiteral("frmTemporary")));
    }
    EXPECT_FALSE(Windows().Has(QStringLiteral("frmTemporary")));
}
