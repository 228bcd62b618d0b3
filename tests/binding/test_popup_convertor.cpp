/*
 * Checks the menu that offers the number in a box in every unit of its family. PartWindow supplies
 * the box, its units list and the menu, and UnitFamily supplies the conversions. Popup sets a
 * presenter that takes the place of the user, calls UnitsPopupShow, and gives back the entries it
 * saw. The tests then compare those entries, the controls after a pick, and the state the menu is
 * left in.
 */
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/MenuItemArray.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/tags/Tag.h"
#include "binding/BindingTest.h"
#include "binding/UnitFamily.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A part window: a lead field whose units list is element 1 of the array cmbUnits.
class PartWindow : public QWidget {
public:
    explicit PartWindow(bool withMenu = true)
    {
        // Both lists have the same name and differ in index and family, so a lookup that ignored
        // the index would end at the Mass list and be noticed.
        for (int i = 0; i < 2; ++i) {
            auto *units = new QComboBox(this);
            units->setObjectName(QStringLiteral("cmbUnits"));
            binding::SetControlIndex(units, i);
            SetTag(units, i == 0 ? QStringLiteral("UnitType=Mass;") : QStringLiteral("UnitType=Length;"));
            units->addItems(i == 0 ? QStringList{"kg        ", "lb        "}
                                   : QStringList{"mm        ", "cm        ", "in        ", "ft        "});
            cmbUnits.append(units);
        }
        // The text must match an entry with its blanks; the list is not editable, so any other
        // text would leave the selection as it was.
        cmbUnits[1]->setCurrentText(QStringLiteral("in        "));
        txtLead = new QLineEdit(this);
        txtLead->setObjectName(QStringLiteral("txtLead"));
        SetTag(txtLead, QStringLiteral("UnitsControl=cmbUnits;UnitsControlIndex=1;Digits=3;Default=0.0;"));
        txtLead->setText(QStringLiteral("2"));
        if (withMenu)
            menu = new binding::UnitsPopupMenu(this);
    }

    QList<QComboBox *> cmbUnits;
    QLineEdit *txtLead;
    binding::UnitsPopupMenu *menu = nullptr;
};

// The members are shared by all windows of one test; shown tells about the latest call of Popup
// only.
class PopupConvertorTest : public BindingTest {
protected:
    // Shift-releases the left button over the lead field; records the entries and picks `pick`.
    QStringList Popup(PartWindow &window, int pick = -1, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::ShiftModifier)
    {
        QStringList entries;
        shown = false;
        // The presenter is in force until Popup returns, so the references it captures stay valid
        // for as long as it can be called.
        binding::ScopedPopupPresenter presenter([&](QMenu *menu) -> QAction * {
            shown = true;
            for (QAction *action : menu->actions())
                entries << action->text();
            // A pick is a position in the menu, counted from 0. The default of -1 returns no
            // action, as when the user closes the menu without choosing.
            return pick >= 0 ? menu->actions().at(pick) : nullptr;
        });
        binding::UnitsPopupShow(window.txtLead, button, modifiers);
        return entries;
    }

    UnitFamily family;
    ui::TestDialogs dialogs;
    bool shown = false;
};

TEST_F(PopupConvertorTest, OnlyTheLeftButtonWithShiftAloneShowsTheMenu)
{
    PartWindow window;
    // Shift has to be the only modifier: adding Ctrl or Alt keeps the menu away just as leaving
    // Shift out does.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool shows;
    } cases[] = {
        {Qt::LeftButton, Qt::ShiftModifier, true},
        {Qt::LeftButton, Qt::NoModifier, false},
        {Qt::RightButton, Qt::ShiftModifier, false},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier, false},
    };
    for (const auto &c : cases) {
        Popup(window, -1, c.button, c.modifiers);
        EXPECT_EQ(shown, c.shows) << int(c.button) << " " << int(c.modifiers);
    }
}

TEST_F(PopupConvertorTest, EveryUnitOfTheFamilyIsOneEntryAndOnlyElementZeroRemains)
{
    PartWindow window;
    const QStringList entries = Popup(window);
    // The box holds 2 in: 2 * 25.4 is 50.8 mm, and 2 / 12 is 0.1666667 ft. The entries are not cut
    // to the box's Digits=3. A tab stands between the number and the padded unit.
    EXPECT_EQ(entries, (QStringList{"50.8\tmm        ", "5.08\tcm        ", "2\tin        ", "0.1666667\tft        "}));
    // Four entries were shown, but after the call the menu is back to its first one, which keeps
    // the text it had.
    ASSERT_EQ(window.menu->Entries()->Count(), 1);
    EXPECT_EQ(window.menu->actions().size(), 1);
    EXPECT_EQ(window.menu->Entries()->Element(0)->text(), "50.8\tmm        ");
}

TEST_F(PopupConvertorTest, ATextThatIsNoNumberConvertsAsZero)
{
    PartWindow window;
    window.txtLead->setText(QStringLiteral("abc"));
    EXPECT_EQ(Popup(window).first(), "0\tmm        ");
}

TEST_F(PopupConvertorTest, APickPutsTheValueReformattedAndItsUnitIntoTheControls)
{
    PartWindow window;
    // Position 3 is the ft entry. Its 0.1666667 goes into the box with the three digits of the
    // tag, as 0.167, and the list changes to the unit that belongs to it.
    Popup(window, 3);
    EXPECT_EQ(window.txtLead->text(), "0.167");
    EXPECT_EQ(window.cmbUnits[1]->currentText(), "ft        ");
    EXPECT_EQ(window.cmbUnits[0]->currentText(), "kg        ") << "element 0 of the array is not the units control";
}

TEST_F(PopupConvertorTest, NothingShowsWhenAPieceIsMissing)
{
    PartWindow noMenu(false);
    // Called directly, without a presenter: the step passes if the call returns although the
    // window has no units menu.
    binding::UnitsPopupShow(noMenu.txtLead, Qt::LeftButton, Qt::ShiftModifier);

    PartWindow noIndex;
    // The window has elements 0 and 1 only, so index 5 names no units list.
    SetTag(noIndex.txtLead, QStringLiteral("UnitsControl=cmbUnits;UnitsControlIndex=5;"));
    Popup(noIndex);
    EXPECT_FALSE(shown);

    PartWindow noFamily;
    // UnitFamily sets up Length and Mass, so Torque has no units to offer.
    SetTag(noFamily.cmbUnits[1], QStringLiteral("UnitType=Torque;"));
    Popup(noFamily);
    EXPECT_FALSE(shown);
}

TEST_F(PopupConvertorTest, AUnitThatDoesNotConvertIsReportedAndNoMenuShows)
{
    PartWindow window;
    // With nothing selected the list gives an empty text as the unit to convert from.
    window.cmbUnits[1]->setCurrentIndex(-1);
    // The capture has to exist before Popup runs, since the error is told during that call.
    error_dialog::PlainErrorCapture told; // a unit the conversions do not know is told plainly
    Popup(window);
    EXPECT_FALSE(shown);
    // This must stop the test when nothing was told, because the next line reads the first
    // element.
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_TRUE(ErrorNumbers::IsToldPlainly(told.Told()[0].number));
}

} // namespace
