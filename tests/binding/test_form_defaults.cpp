/*
 * Checks what the binding functions put into controls from their tags alone, with no recordset
 * involved: FormDefaultsSet and RecordClear on a whole window, ControlValueFormat on a single box.
 * Each test starts with a new BoundWindow, sets texts or tags, calls one of the functions and
 * reads the controls. The base fixture sets the United States locale before the window is built,
 * so a test that needs other separators changes the locale itself.
 */
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/tags/TagValue.h"
#include "binding/BoundWindow.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FormDefaults : public BindingTest {
protected:
    ui::TestDialogs dialogs;
    BoundWindow window;
};

TEST_F(FormDefaults, DefaultsShowInTheUserDecimalSeparatorAndReformatAsWritten)
{
    // The base fixture's destructor sets the default locale again, so this change does not reach
    // the next test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    binding::FormDefaultsSet(&window);
    EXPECT_EQ(window.txtLead->text(), "0,0");
    window.txtLead->setText(QString());
    // The two functions differ here: FormDefaultsSet turns the tag's 0.0 into 0,0 for the German
    // locale, while reformatting an empty box puts the tag's text in unchanged.
    binding::ControlValueFormat(window.txtLead);
    EXPECT_EQ(window.txtLead->text(), "0.0") << "the default exactly as written in the tag";
}

TEST_F(FormDefaults, DefaultsOfCheckAndOptionButtons)
{
    auto *chkLower = window.Add<QCheckBox>("chkLower", "Default=true;");
    auto *chkExact = window.Add<QCheckBox>("chkExact", "Default=True;");
    // The box starts checked, so that finding it unchecked afterwards shows that the call cleared
    // it.
    chkLower->setChecked(true);
    SetTag(window.optKind[1], QStringLiteral("Field=strKind;Default=BELT AND PULLEY;"));
    // Another option is checked first, so the result 1 can only come from the default.
    window.optKind[0]->setChecked(true);
    auto *lblUntouched = window.Add<QLabel>("lblUntouched", "Field=strName;");
    lblUntouched->setText(QStringLiteral("kept"));
    auto *optSize = window.Add<QRadioButton>("optSize", "DefaultRC=2697;");
    optSize->setText(QStringLiteral("Size system"));
    // All option buttons here have the same parent. If this one were exclusive, checking it would
    // uncheck the optKind button the test also looks at.
    optSize->setAutoExclusive(false);
    auto *optOther = window.Add<QRadioButton>("optOther", "DefaultRC=2697;");
    optOther->setText(QStringLiteral("Other"));
    optOther->setAutoExclusive(false);
    binding::FormDefaultsSet(&window);
    EXPECT_TRUE(optSize->isChecked()) << "its caption is text 2697";
    EXPECT_FALSE(optOther->isChecked());
    EXPECT_FALSE(chkLower->isChecked()) << "only \"True\" checks";
    EXPECT_TRUE(chkExact->isChecked());
    EXPECT_EQ(window.SelectedKind(), 1) << "the caption without regard to case";
    EXPECT_EQ(lblUntouched->text(), "kept");
}

TEST_F(FormDefaults, ControlValueFormatReprintsByDigitsOrFormat)
{
    struct Case {
        const char *tag;
        QString typed;
        QString shown;
    } cases[] = {
        {"Digits=3;Default=0.0;", "-", "0.0"},
        {"Digits=3;", "", ""},
        {"Digits=3;", "25.4567", "25.5"},
        {"Format=0.00;", "3", "3.00"},
        {"Format=0.00;Default=0.0;", ".", "0.0"},
        {"Format=0.00;", ",", ""},
        {"", "1.23456", "1.23456"},
    };
    // Digits counts significant digits: with 3, 25.4567 becomes 25.5. Format=0.00 fixes two
    // decimals, so 3 becomes 3.00. A lone sign or separator gives the tag's default, or an empty
    // box where the tag has none.
    for (const Case &c : cases) {
        auto *box = window.Add<QLineEdit>("txtValue", c.tag);
        box->setText(c.typed);
        binding::ControlValueFormat(box);
        EXPECT_EQ(box->text(), c.shown) << c.tag << " " << c.typed.toStdString();
    }
}

TEST_F(FormDefaults, ControlValueFormatShowsTheDefaultForTextThatIsNoNumberWhereDigitsAsk)
{
    // A lone decimal separator gets past the key filters; it reads as an empty box, not as an error.
    for (const char *typed : {".", "abc"}) {
        window.txtLead->setText(QLatin1String(typed));
        binding::ControlValueFormat(window.txtLead);
        EXPECT_EQ(window.txtLead->text(), tags::TagValue(window.txtLead, QStringLiteral("Default"))) << typed;
    }
}

TEST_F(FormDefaults, RecordClearEmptiesBoundBoxesWithoutDefaults)
{
    window.txtName->setText(QStringLiteral("Axis"));
    window.txtLead->setText(QStringLiteral("5.00"));
    window.lblCount->setText(QStringLiteral("3"));
    window.chkBrake->setChecked(true);
    // The window keeps no pointer to this box, so it is looked up by its name.
    auto *unbound = window.findChild<QLineEdit *>(QStringLiteral("txtNote"));
    EXPECT_TRUE(binding::RecordClear(&window));
    EXPECT_EQ(window.txtName->text(), "");
    EXPECT_EQ(window.lblCount->text(), "");
    EXPECT_EQ(window.txtLead->text(), "5.00") << "it has a default";
    EXPECT_TRUE(window.chkBrake->isChecked()) << "other kinds are left";
    EXPECT_EQ(unbound->text(), "not bound");
}

} // namespace
