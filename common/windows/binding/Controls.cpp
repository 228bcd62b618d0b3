/*
 * Gives controls of different classes one text-based way to be found, read and written. MainText
 * and SetMainText choose the accessor by the control's class, while CheckValue, SetCheckValue and
 * SetOptionSelected handle states that are not text. Element numbers, the text last loaded and the
 * typed text behind a shortened one are dynamic properties of the widget itself, so they last as
 * long as it does. RememberShown must run after a value has been put into the control, because it
 * records what is displayed at that moment.
 */
#include "common/windows/binding/Controls.h"

#include "foundation/errors/AppError.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace binding {
namespace {

constexpr std::int32_t ErrNotInList = 383;

// Qt lets a class mark one property as its user-editable value; the result is invalid when the
// class has none.
QMetaProperty UserProperty(const QWidget *control) { return control->metaObject()->userProperty(); }

// A drop-down list's entry equal to the text: exact first, then without regard to case.
int ListEntryOf(const QComboBox *combo, const QString &text)
{
    const int exact = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : combo->findText(text, Qt::MatchFixedString);
}

} // namespace

// Works by casting, so a subclass counts as its base kind, and a null control ends up as Other.
ControlKind KindOf(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
        qobject_cast<const QTextEdit *>(control))
        return ControlKind::TextBox;
    if (qobject_cast<const QLabel *>(control))
        return ControlKind::Label;
    if (qobject_cast<const QComboBox *>(control))
        return ControlKind::ComboBox;
    if (qobject_cast<const QCheckBox *>(control))
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton *>(control))
        return ControlKind::OptionButton;
    return ControlKind::Other;
}

QList<QWidget *> WindowControls(const QWidget *window)
{
    if (!window)
        return {};
    return window->findChildren<QWidget *>();
}

void SetControlIndex(QWidget *control, int index) { control->setProperty(ControlIndexProperty, index); }

int ControlIndex(const QWidget *control)
{
    const QVariant index = control->property(ControlIndexProperty);
    return index.isValid() ? index.toInt() : -1;
}

QWidget *FindControl(const QWidget *window, const QString &name, const QString &indexText)
{
    if (!window || name.isEmpty())
        return nullptr;
    // Compared as a number, so " 02 " finds element 2.
    int wanted = -1;
    const bool byIndex = !indexText.trimmed().isEmpty();
    if (byIndex) {
        bool ok = false;
        wanted = indexText.trimmed().toInt(&ok);
        if (!ok)
            return nullptr;
    }
    for (QWidget *control : WindowControls(window)) {
        if (control->objectName() != name)
            continue;
        // Without an index text the first control of that name is taken, whatever its element
        // number.
        if (!byIndex || ControlIndex(control) == wanted)
            return control;
    }
    return nullptr;
}

QString TextOf(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return QString();
}

int CheckValue(const QWidget *checkBox)
{
    auto *box = qobject_cast<const QCheckBox *>(checkBox);
    if (!box)
        return 0;
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void SetCheckValue(QWidget *checkBox, int value)
{
    auto *box = qobject_cast<QCheckBox *>(checkBox);
    if (!box)
        return;
    // The box stays tristate afterwards; setting 0 or 1 later does not take that back.
    if (value == 2)
        box->setTristate(true);
    // Numbers other than 1 and 2 uncheck the box.
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void SetOptionSelected(QRadioButton *option, bool selected)
{
    // Only unchecking a checked button needs the detour below; Qt accepts the other cases
    // directly.
    if (selected || !option->isChecked()) {
        option->setChecked(selected);
        return;
    }
    // Exclusiveness can come from a button group or from autoExclusive among siblings, and either
    // one keeps the checked button checked. Both are lifted for the change and then put back as
    // they were found.
    QButtonGroup *group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

QString MainText(const QWidget *control)
{
    switch (KindOf(control)) {
    case ControlKind::TextBox:
    case ControlKind::Label:
    case ControlKind::ComboBox: return TextOf(control);
    case ControlKind::CheckBox: return QString::number(CheckValue(control));
    case ControlKind::OptionButton:
        return qobject_cast<const QRadioButton *>(control)->isChecked() ? QStringLiteral("True")
                                                                        : QStringLiteral("False");
    case ControlKind::Other: break;
    }
    // Other kinds go through their user property, and a control without one reads as the empty
    // text.
    const QMetaProperty user = UserProperty(control);
    return user.isValid() ? user.read(control).toString() : QString();
}

void SetMainText(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int entry = ListEntryOf(combo, text);
        if (combo->isEditable()) {
            // The entry may have matched only without regard to case. With an entry "Steel" and
            // the text "steel", the text is put in as edit text, so its own spelling is kept.
            if (entry >= 0 && combo->itemText(entry) == text)
                combo->setCurrentIndex(entry);
            else
                combo->setEditText(text);
        } else if (text.trimmed().isEmpty()) {
            // A blank text clears the selection before the check for a missing entry, so it raises
            // no error.
            combo->setCurrentIndex(-1);
        } else if (entry >= 0) {
            combo->setCurrentIndex(entry);
        } else {
            throw errors::AppError(
                ErrNotInList, QStringLiteral("The list %1 holds no entry \"%2\".").arg(control->objectName(), text));
        }
    } else if (KindOf(control) == ControlKind::CheckBox) {
        // A number is taken as the check state itself. Other text checks the box when it is "True"
        // in any case and unchecks it otherwise.
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        SetCheckValue(control, ok ? value : (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0));
    } else if (auto *option = qobject_cast<QRadioButton *>(control)) {
        SetOptionSelected(option, text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    } else {
        const QMetaProperty user = UserProperty(control);
        if (!user.isValid())
            return;
        // An empty text would not convert to a number, so it becomes the default value of the
        // property's type, such as 0 for an integer. Other text that does not convert raises a
        // type mismatch before anything is written.
        QVariant value(text);
        if (text.isEmpty())
            value = QVariant(user.metaType());
        else if (!value.convert(user.metaType()))
            throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
        user.write(control, value);
    }
}

// Notes the main value as the control gives it back, not as it was passed in, so that StillShown
// compares with the text really displayed.
void RememberShown(QWidget *control)
{
    control->setProperty("qvLoadedText", MainText(control));
    control->setProperty("qvTypedText", QVariant()); // what was typed for another row is no longer behind it
    control->setProperty("qvShownText", QVariant());
}

bool StillShown(const QWidget *control, const QString &textToStore)
{
    const QVariant loaded = control->property("qvLoadedText");
    // A control never noted by RememberShown does not count as still shown, not even when the text
    // to store is empty.
    return loaded.isValid() && loaded.toString() == textToStore;
}

void RememberTypedText(QWidget *control, const QString &typed, const QString &shown)
{
    // Writing an invalid QVariant removes the dynamic property, so equal texts leave no note.
    // Typed "2.3456" and shown "2.35" are both kept.
    control->setProperty("qvTypedText", typed == shown ? QVariant() : QVariant(typed));
    control->setProperty("qvShownText", typed == shown ? QVariant() : QVariant(shown));
}

QString TextToStore(const QWidget *control)
{
    const QString shownNow = TextOf(control);
    const QVariant typed = control->property("qvTypedText");
    // With "2.3456" noted behind "2.35", a box showing "2.35" gives "2.3456", while one showing
    // "2.4" gives "2.4". The note is not cleared here, so going back to "2.35" brings the typed
    // number back.
    if (typed.isValid() && control->property("qvShownText").toString() == shownNow)
        return typed.toString();
    return shownNow;
}

} // namespace binding
