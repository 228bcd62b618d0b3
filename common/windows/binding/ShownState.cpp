#include "common/windows/binding/ShownState.h"

#include "common/windows/binding/Controls.h"
#include "common/windows/keyfilters/NumberBoxes.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <optional>

namespace binding {

namespace {

constexpr char kNotAnEdit[] = "notAnEdit";
constexpr char kCountAsEdit[] = "countAsEdit";

// The value a control shows as an edit, or nothing for a control that holds none.
std::optional<QString> ShownValue(const QWidget *control)
{
    if (control->property(kNotAnEdit).toBool())
        return std::nullopt;
    if (control->property(kCountAsEdit).toBool())
        return TextOf(control);
    if (auto *box = qobject_cast<const QLineEdit *>(control)) {
        // The editor of a list or a spin box is read through its owner.
        if (box->isReadOnly() || qobject_cast<const QComboBox *>(box->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox *>(box->parentWidget()))
            return std::nullopt;
        if (keyfilters::IsNumberBox(box)) {
            const format::reading::Reading number = keyfilters::ReadNumberBox(box, box->text());
            if (number.IsNumber())
                return QStringLiteral("#") + QString::number(number.value, 'g', 17);
        }
        return box->text();
    }
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->isReadOnly() ? std::nullopt : std::optional<QString>(plain->toPlainText());
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->isReadOnly() ? std::nullopt : std::optional<QString>(rich->toPlainText());
    // A list's entry by its place: the same choice keeps its place when the language shown changes its words.
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->isEditable() ? list->currentText() : QString::number(list->currentIndex());
    if (qobject_cast<const QCheckBox *>(control))
        return QString::number(CheckValue(control));
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return option->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A spin box's value (its text follows it only once the box is shown).
    if (qobject_cast<const QAbstractSpinBox *>(control))
        return control->metaObject()->userProperty().read(control).toString();
    return std::nullopt;
}

} // namespace

ShownState ShownState::Of(const QList<const QWidget *> &windows)
{
    ShownState state;
    for (const QWidget *window : windows) {
        for (const QWidget *control : WindowControls(window)) {
            if (const std::optional<QString> value = ShownValue(control)) {
                state.shown_.insert(control, *value);
                state.alive_.insert(control, control);
            }
        }
    }
    return state;
}

QStringList ShownState::Differences(const ShownState &loaded) const
{
    QStringList differ;
    for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
        const auto before = loaded.shown_.constFind(it.key());
        // A control at the address of one that was destroyed is another control.
        const bool same = before != loaded.shown_.cend() && loaded.alive_.value(it.key());
        if (!same || *before != it.value())
            differ << it.key()->objectName();
    }
    for (auto it = loaded.shown_.cbegin(); it != loaded.shown_.cend(); ++it) {
        if (!shown_.contains(it.key()))
            differ << QStringLiteral("(removed)");
    }
    return differ;
}

void NotAnEdit(QWidget *control) { control->setProperty(kNotAnEdit, true); }

void CountAsEdit(QWidget *label) { label->setProperty(kCountAsEdit, true); }

void LoadedState::Include(const QWidget *window)
{
    if (window && !windows_.contains(window))
        windows_ << window;
}

void LoadedState::Note() { loaded_ = ShownState::Of(Windows()); }

QStringList LoadedState::Differences() const
{
    return loaded_ ? ShownState::Of(Windows()).Differences(*loaded_) : QStringList();
}

QList<const QWidget *> LoadedState::Windows() const
{
    QList<const QWidget *> windows;
    for (const QPointer<const QWidget> &window : windows_) {
        if (window)
            windows << window.data();
    }
    return windows;
}

} // namespace binding
