#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using windows::NamedControl;

// The binding procedures find a control-array element by name and element number, and read its tag.
TEST(NamedControl, ArrayElementsAreFoundByNameAndNumber)
{
    QWidget window;
    auto *plain = NamedControl<QLabel>(&window, QStringLiteral("lblName"));
    auto *first = NamedControl<QLabel>(&window, QStringLiteral("lblMechanismName"), {.index = 0});
    auto *third = NamedControl<QLabel>(&window, QStringLiteral("lblMechanismName"),
                                       {.index = 2, .tag = windows::RcTag(1765)});

    EXPECT_EQ(plain->parent(), &window);
    EXPECT_EQ(binding::ControlIndex(plain), -1);
    EXPECT_EQ(binding::FindControl(&window, QStringLiteral("lblMechanismName"), QStringLiteral("0")), first);
    EXPECT_EQ(binding::FindControl(&window, QStringLiteral("lblMechanismName"), QStringLiteral("2")), third);
    EXPECT_EQ(TagOf(third), QStringLiteral("RC=1765;"));
    // No tag given: the control carries none (the tag-driven procedures pass it over).
    EXPECT_FALSE(first->property(TagPropertyName).isValid());
}

TEST(NamedControl, TextGoesWhereTheKindShowsIt)
{
    QWidget window;
    auto *label = NamedControl<QLabel>(&window, QStringLiteral("Label1"), {.text = QStringLiteral("Voltage")});
    auto *frame = NamedControl<QGroupBox>(&window, QStringLiteral("fraNote"), {.text = QStringLiteral("Note")});
    auto *list = NamedControl<QComboBox>(&window, QStringLiteral("cmbUnits"));

    EXPECT_EQ(label->text(), QStringLiteral("Voltage"));
    EXPECT_EQ(frame->title(), QStringLiteral("Note"));
    EXPECT_EQ(list->count(), 0);
    // Creation order is the order the window visits its controls (and the tab order).
    EXPECT_EQ(binding::WindowControls(&window), (QList<QWidget *>{label, frame, list}));
}
