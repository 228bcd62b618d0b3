/*
 * Registers factories under window names and checks what the registry makes, lists and forgets.
 * The scoped objects add a factory on construction and put back the earlier state on destruction,
 * so nesting them decides which factory answers. Creating through the registry gives null quietly
 * when no factory fits, while the open functions also show a box, which TestDialogs records and
 * answers. The registry outlives each test, so a name left registered would reach later ones.
 */
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {
// The object name serves as a tag telling which factory made the window. With a null parent the
// caller owns the result; otherwise Qt's parent does.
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
    // Queued before the call because the box is shown, and needs its answer, inside OpenWindow.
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
    // Owns the window opened below and deletes it at the end of the test, so the raw pointer needs
    // no delete.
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
        // Same name as the outer factory, so this one answers until the inner block closes.
        ScopedWindowFactory fake(QStringLiteral("frmSearch"),
                                 [](QWidget *parent) { return MakeNamed(parent, QStringLiteral("double")); });
        // Made without a parent, so the test must own it.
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

// A window made for one record is made only with its record's id: by name alone it is none, though the registry
// lists it; its double replaces the real factory for a scope and restores it (or none) after, and Unregister takes
// it away.
TEST(WindowRegistry, ARecordWindowIsMadeOnlyForItsRecord)
{
    TestDialogs dialogs;
    const QString name = QStringLiteral("frmOneRecord");
    // Captures the tag by value because the factory outlives the temporary string passed in. Tag
    // "real " with id 12 names the window "real 12".
    const auto madeFor = [](const QString &tag) {
        return [tag](std::int32_t id, QWidget *parent) { return MakeNamed(parent, tag + QString::number(id)); };
    };
    EXPECT_FALSE(Windows().Has(name));
    {
        ScopedRecordWindowFactory real(name, madeFor(QStringLiteral("real ")));
        EXPECT_TRUE(Windows().Has(name));
        EXPECT_TRUE(Windows().IsForRecord(name));
        EXPECT_TRUE(Windows().Names().contains(name));
        EXPECT_EQ(Windows().Create(name), nullptr) << "made without its record";
        {
            ScopedRecordWindowFactory fake(name, madeFor(QStringLiteral("double ")));
            std::unique_ptr<QWidget> window(Windows().CreateForRecord(name, 7));
            EXPECT_EQ(window->objectName(), QStringLiteral("double 7"));
        }
        std::unique_ptr<QWidget> window(OpenRecordWindow(name, 12));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QStringLiteral("real 12"));
        // Unregistering while the scoped object still lives also checks, after the block, that its
        // destructor does not bring the factory back.
        Windows().Unregister(name);
        EXPECT_FALSE(Windows().Has(name));
        EXPECT_EQ(Windows().CreateForRecord(name, 12), nullptr);
        // A null from Create or CreateForRecord raises no box; only the failed OpenRecordWindow
        // further down does.
        EXPECT_TRUE(dialogs.Shown().empty());
    }
    EXPECT_FALSE(Windows().Has(name)) << "the scope leaves no factory behind";
    dialogs.QueueAnswer(Answer::OK);
    EXPECT_EQ(OpenRecordWindow(name, 12), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, NotAvailableText(name));
    {
        ScopedRecordWindowFactory temporary(name, madeFor(QStringLiteral("temporary ")));
    }
    EXPECT_FALSE(Windows().Has(name)) << "a double of a name not registered leaves none behind";
}

// The names of both kinds of windows, listed in one sorted list.
TEST(WindowRegistry, NamesListsEveryKindInOrder)
{
    ScopedWindowFactory plain(QStringLiteral("frmZeta"), [](QWidget *parent) { return MakeNamed(parent, QString()); });
    ScopedRecordWindowFactory record(QStringLiteral("frmAlpha"),
                                     [](std::int32_t, QWidget *parent) { return MakeNamed(parent, QString()); });
    QStringList names = Windows().Names();
    // The lambda sorts its own captured copy, leaving the listed order untouched for the
    // comparison.
    const QStringList sorted = [names]() mutable {
        names.sort();
        return names;
    }();
    EXPECT_EQ(names, sorted);
    // frmZeta was registered first and the two are of different kinds, so neither registration
    // order nor listing kind by kind, plain first, would pass.
    EXPECT_LT(names.indexOf(QStringLiteral("frmAlpha")), names.indexOf(QStringLiteral("frmZeta")));
    // One call removes a name of either kind, even while its scoped object is alive.
    for (const char *gone : {"frmZeta", "frmAlpha"}) {
        Windows().Unregister(QLatin1String(gone));
        EXPECT_FALSE(Windows().Has(QLatin1String(gone))) << gone;
    }
}
