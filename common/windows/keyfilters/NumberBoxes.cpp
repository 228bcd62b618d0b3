#include "common/windows/keyfilters/NumberBoxes.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/ApplicationFilter.h"
#include "common/format/QuantityKinds.h"
#include "common/format/StoredFieldRules.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/ActivationHandOver.h"
#include "common/windows/keyfilters/BoxCaption.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <cstdint>
#include <limits>
#include <optional>

namespace keyfilters {
namespace {

const char *const QuantityProperty = "qvQuantity";
const char *const GoodTextProperty = "qvGoodText";
const char *const OverRefusedTextProperty = "qvRunsOverRefusedText";

// The pairs of a box's tag, read from the box once.
class BoxTags {
public:
    explicit BoxTags(const QLineEdit *box) : tag_(TagOf(box)) {}
    QString operator()(const char *key) const
    {
        QString tag = tag_;
        return tags::TagValueIn(tag, QLatin1String(key));
    }

private:
    QString tag_;
};

// The unit type of the box's units control, when the window names one.
QString UnitTypeOf(const QLineEdit *box, const BoxTags &tag)
{
    const QString unitsName = tag("UnitsControl");
    if (unitsName.isEmpty() || !box->window())
        return QString();
    const QString index = tag("UnitsControlIndex");
    for (QWidget *units : box->window()->findChildren<QWidget *>(unitsName)) {
        if (!index.isEmpty() && units->property("index").toString() != index)
            continue;
        return tags::TagValue(units, QStringLiteral("UnitType"));
    }
    return QString();
}

// The caption in English, whatever the language shown: its text number, else its text.
QString EnglishCaption(const QLineEdit *box)
{
    // The edit of a combo box is a number box by its key filter alone: a list's caption ("Alt. Temp") says
    // nothing of what may be typed.
    if (qobject_cast<const QComboBox *>(box->parentWidget()))
        return QString();
    const QWidget *caption = CaptionWidget(box);
    if (!caption)
        return QString();
    bool numbered = false;
    const int rc = tags::TagValue(const_cast<QWidget *>(caption), QStringLiteral("RC")).toInt(&numbered);
    return numbered ? texts::LoadEnglishString(rc) : CaptionText(caption);
}

// A box of a catalog record window (SpecProtocol marks them), or one whose value is stored in fixed units.
bool CatalogValue(const QLineEdit *box, const BoxTags &tag)
{
    return !tag("StoredUnits").isEmpty() || (box->window() && box->window()->property("qvCatalogRecord").toBool());
}

// The rule of the typed figure of the projects file the box is bound to (StoredFieldRules.h), by its field and,
// where two tables hold a field of that name with different rules, the table its tag names; none for a
// catalog record's box and a box bound to nothing the projects file stores as typed.
std::optional<format::reading::Rule> StoredRuleOf(const QLineEdit *box, const BoxTags &tag)
{
    const QString field = tag("Field");
    if (field.isEmpty() || CatalogValue(box, tag))
        return std::nullopt;
    const QString table = tag("Table");
    return table.isEmpty() ? format::reading::StoredFieldRule(field) : format::reading::StoredFieldRule(table, field);
}

// The largest number a box of whole numbers takes: the range of the field it goes to (a long field, or an
// integer field, which counts, orders and sizes are).
bool WholeNumberBox(const QLineEdit *box, const BoxTags &tag, double *largest)
{
    const QString field = tag("Field");
    KeyFilterKind kind = KeyFilterKind::Number;
    const QString format = tag("Format");
    const bool whole = field.startsWith(QLatin1String("int")) || field.startsWith(QLatin1String("lng")) ||
                       (HasKeyFilter(box, &kind) && kind == KeyFilterKind::Integer) ||
                       (!format.isEmpty() && !format.contains(u'.') && tag("Digits").isEmpty());
    *largest = field.startsWith(QLatin1String("lng")) ? std::numeric_limits<std::int32_t>::max()
                                                      : std::numeric_limits<std::int16_t>::max();
    if (field.startsWith(QLatin1String("sng")) || field.startsWith(QLatin1String("dbl")))
        *largest = std::numeric_limits<float>::max(); // a count kept in a real field
    return whole;
}

// What a box is: whether it holds a number, and the rule its texts are read by (its quantity, range, whole
// numbers, the 0 of a new record).
struct Classification {
    bool number = false;
    format::reading::Rule rule;
};

// Whether the box holds a number, and which quantity: by its marked quantity, else by the rule of the stored
// figure it is bound to, else by its names, caption and units, its key filter and binding tags.
bool NumberOf(const QLineEdit *box, const BoxTags &tag, const std::optional<format::reading::Rule> &stored,
              format::reading::Quantity *quantity)
{
    if (const QVariant marked = box->property(QuantityProperty); marked.isValid()) {
        *quantity = static_cast<format::reading::Quantity>(marked.toInt());
        return true;
    }
    const QString field = tag("Field");
    if (format::reading::IsTextField(field))
        return false;
    if (stored) {
        *quantity = stored->quantity;
        return true;
    }
    bool number = format::reading::QuantityOf(
        {box->objectName(), field, UnitTypeOf(box, tag), CatalogValue(box, tag), EnglishCaption(box)}, quantity);
    KeyFilterKind kind = KeyFilterKind::Quote;
    if (!number && HasKeyFilter(box, &kind) && kind != KeyFilterKind::Quote)
        number = true;
    if (!number && (!tag("Digits").isEmpty() || !tag("Format").isEmpty() || !tag("StoredUnits").isEmpty() ||
                    !tag("UnitsControl").isEmpty()))
        number = true;
    if (number && HasKeyFilter(box, &kind) && *quantity == format::reading::Quantity::Free &&
        (kind == KeyFilterKind::PositiveNumber || kind == KeyFilterKind::Decimal || kind == KeyFilterKind::Integer))
        *quantity = format::reading::Quantity::NotNegative; // the box cannot even be typed negative
    return number;
}

Classification Classify(const QLineEdit *box)
{
    const BoxTags tag(box);
    Classification c;
    const std::optional<format::reading::Rule> stored = box->property(QuantityProperty).isValid()
                                                            ? std::nullopt
                                                            : StoredRuleOf(box, tag);
    format::reading::Rule &rule = c.rule;
    c.number = NumberOf(box, tag, stored, &rule.quantity);
    if (stored) {
        rule = *stored;
        // A record's 0 stands for a figure not given yet, which the model reads as its neutral value (an
        // efficiency of 0 as 100 %). A box whose window shows another value for a new record (an efficiency's
        // 90 %) refuses a typed 0: the user meant a figure, and would get the neutral one without a word.
        const QString given = tag("Default");
        rule.zeroTaken = rule.zeroTaken && (given.isEmpty() || given.toDouble() == 0.0);
    } else {
        rule.range = format::reading::RangeOf({box->objectName(), tag("Field"), QString(), CatalogValue(box, tag), {}});
        // A box its window fills with 0 for a new record (a step angle, a move time not given yet) takes 0 back.
        bool number = false;
        rule.zeroTaken = tag("Default").toDouble(&number) == 0.0 && number;
    }
    double largest = 0.0;
    if (WholeNumberBox(box, tag, &largest)) {
        rule.whole = true;
        rule.largest = largest;
    }
    return c;
}

// The box the user is editing, with what it was classified as when entered: the guard keeps it from the box's
// focus in until it has judged the box left, so that the keys typed into it do not classify it anew, each several
// times (the guard, the window's edit marks, the reading of the text). Whatever could change what a box is classified by drops it: a
// property changed (a tag, a quantity, a window's catalog mark), a child added or removed (a key filter), a parent
// changed, a control shown, hidden, moved or resized.
struct Edited {
    QPointer<const QLineEdit> box;
    QString name;
    Classification classification;
};

std::optional<Edited> &EditedBox()
{
    static std::optional<Edited> edited;
    return edited;
}

Classification ClassificationOf(const QLineEdit *box)
{
    // Its name, which no event tells changed, is compared.
    const std::optional<Edited> &edited = EditedBox();
    if (edited && edited->box == box && edited->name == box->objectName())
        return edited->classification;
    return Classify(box);
}

bool Guarded(const QLineEdit *box, format::reading::Quantity *quantity)
{
    // A box that is being hidden with its window (Cancel, Escape) is not left for another control.
    return box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
           !qobject_cast<const QComboBox *>(box->parentWidget()) && IsNumberBox(box, quantity);
}

// Whether judging the box now would refuse its text with a message (an emptied box is given back its number
// silently and holds nothing up).
bool Refuses(const QLineEdit *box)
{
    if (!Guarded(box, nullptr) || !box->isModified())
        return false;
    const format::reading::Reading reading = ReadNumberBox(box, box->text());
    return !reading.IsNumber() && reading.verdict != format::reading::Verdict::Empty;
}

// The same for the box being edited in the window.
bool FocusBoxRefuses(const QWidget *window)
{
    const auto *box = window ? qobject_cast<const QLineEdit *>(window->focusWidget()) : nullptr;
    return box && box->window() == window && Refuses(box);
}

// The window a menu's commands act on: the one that owns its menu bar, or that it pops up over.
QWidget *MenuOwner(QWidget *menu)
{
    QWidget *owner = menu->parentWidget();
    while (owner && qobject_cast<QMenu *>(owner->window()))
        owner = owner->window()->parentWidget();
    return owner ? owner->window() : QApplication::activeWindow();
}

// The command a press of the key in an open menu runs: its highlighted entry, or the entry whose underlined
// letter it is.
QAction *MenuKeyAction(QMenu *menu, const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select: return menu->activeAction();
    default: break;
    }
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return nullptr;
    for (QAction *action : menu->actions())
        if (QKeySequence::mnemonic(action->text()) ==
            QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key->key()))))
            return action;
    return nullptr;
}

// A command that changes nothing (Copy), which a refused text in the box being edited does not hold up.
bool ChangesNothing(const QAction *action) { return action && action->property(OverRefusedTextProperty).toBool(); }

// Whether the action runs a command a refused text holds up (an entry that opens a submenu, a separator and a
// disabled entry run none).
bool Runs(const QAction *action)
{
    return action && action->isEnabled() && !action->isSeparator() && !action->menu() && !ChangesNothing(action);
}

// An Alt+letter or Alt+digit that reaches a text box as a key ran no command: no button, menu or action of the
// window has that underlined letter. It types nothing either, as a command key should not: the box would take the
// letter or digit as typed ("1.0" and Alt+5 became 1.05, a name took an "s" for a save that was never run).
// AltGr is no Alt: it types the third sign of a key.
bool CommandKeyTypingNothing(const QObject *watched, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return qobject_cast<const QLineEdit *>(watched) && (modifiers & Qt::AltModifier) &&
           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty() &&
           key->text().at(0).isPrint();
}

class Guard : public QObject {
public:
    ~Guard() override { EditedBox().reset(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DynamicPropertyChange:
            // The good text the guard notes itself classifies nothing.
            if (static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == GoodTextProperty)
                return false;
            [[fallthrough]];
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ParentChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize: EditedBox().reset(); return false;
        case QEvent::Close: {
            // The close box and a close from code leave the box being edited as surely as Exit does: a refused
            // text keeps the window open, with the box's message and its last good text.
            auto *window = qobject_cast<QWidget *>(watched);
            if (!window || !window->isWindow() || CheckFocusedBox(window))
                return false;
            event->ignore();
            return true;
        }
        case QEvent::Shortcut: {
            // A button's Alt+letter, a menu's or a tool bar's key runs its command with the focus still in the
            // box being edited: the box is judged first, and a refused text stops the command.
            QWidget *focus = QApplication::focusWidget();
            if (ChangesNothing(qobject_cast<QAction *>(watched)))
                return false;
            return focus && !CheckFocusedBox(focus->window());
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return PressStopped(watched);
        case QEvent::Wheel: return ToRefusedControl(watched);
        case QEvent::MouseButtonRelease:
            if (auto *menu = qobject_cast<QMenu *>(watched))
                return MenuCommandStopped(menu,
                                          menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            if (auto *bar = qobject_cast<QMenuBar *>(watched))
                return MenuCommandStopped(bar, bar->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            return false;
        case QEvent::KeyPress:
            if (auto *menu = qobject_cast<QMenu *>(watched))
                return MenuCommandStopped(menu, MenuKeyAction(menu, static_cast<QKeyEvent *>(event)));
            if (CommandKeyTypingNothing(watched, static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: break;
        default: return false;
        }
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        if (event->type() == QEvent::FocusIn)
            EditedBox() = Edited{box, box->objectName(), Classify(box)};
        // A box left is classified anew once the guard has judged it: what its window does then is the window's.
        const auto judged = qScopeGuard([box, event] {
            if (event->type() == QEvent::FocusOut && EditedBox() && EditedBox()->box == box)
                EditedBox().reset();
        });
        if (!Guarded(box, nullptr))
            return false;
        if (event->type() == QEvent::FocusIn) {
            RememberGoodText(box);
        } else if (event->type() == QEvent::FocusOut) {
            // A window that loses the activation (a message box, another program) is not a box left.
            if (!LeftForAnotherControl(event))
                return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // A click (or a turn of the mouse wheel over a list) that takes the focus from the box gives it to the
            // control before that control sees the press or the turn: a refused text stops that too, so the click
            // runs no command and the turn chooses nothing.
            QPointer<QWidget> clicked = reason == Qt::MouseFocusReason ? QApplication::focusWidget() : nullptr;
            const bool refuses = Refuses(box);
            if (!CheckLeave(box) && refuses && clicked) {
                refusedPress_ = clicked;
                QTimer::singleShot(0, this, [this] { refusedPress_.clear(); });
            }
        } else {
            // A box the window showed anew while it kept the focus (a save by Alt+letter formats what it stored)
            // is good as the user starts typing over it: a refused text gets that back, not what was entered.
            if (!box->isModified())
                RememberGoodText(box);
            // Enter and Escape leave the box as surely as a click elsewhere (Escape runs the window's Exit, which
            // keeps what the boxes hold). A refused text keeps the key from the window: the user mends the box
            // first; an emptied box given back its number does not hold Escape up.
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (enter || key == Qt::Key_Escape) {
                const format::reading::Verdict verdict = ReadNumberBox(box, box->text()).verdict;
                const bool emptied = verdict == format::reading::Verdict::Empty;
                if (!CheckLeave(box) && (enter || !emptied))
                    return true;
            }
        }
        return false;
    }

private:
    // A press on a button runs its command at the release: the box being edited is judged first. A button that
    // takes the focus on a click had it judged as the focus went (and the press is stopped when refused); a
    // tool button or a button that takes no focus moves none.
    bool PressStopped(QObject *watched)
    {
        if (ToRefusedControl(watched)) {
            refusedPress_.clear();
            return true;
        }
        auto *button = qobject_cast<QAbstractButton *>(watched);
        return button && button->isEnabled() && !CheckFocusedBox(button->window());
    }

    // Whether the event goes to the control whose taking of the focus was just refused: the press of that click,
    // or the turn of the mouse wheel over a list that took the focus so (it would choose another entry).
    bool ToRefusedControl(QObject *watched) const
    {
        auto *target = qobject_cast<QWidget *>(watched);
        return refusedPress_ && target && (target == refusedPress_ || refusedPress_->isAncestorOf(target));
    }

    // An entry of a menu or menu bar chosen by a click or a key: the menus close before the box's message, and
    // a refused text stops the command.
    static bool MenuCommandStopped(QWidget *menu, QAction *action)
    {
        if (!Runs(action))
            return false;
        QWidget *owner = MenuOwner(menu);
        if (!FocusBoxRefuses(owner))
            return !CheckFocusedBox(owner); // an emptied box gets its number back and the command runs
        while (QWidget *popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
        CheckFocusedBox(owner);
        return true;
    }

    QPointer<QWidget> refusedPress_;
};

} // namespace

void SetQuantity(QLineEdit *box, format::reading::Quantity quantity)
{
    box->setProperty(QuantityProperty, static_cast<int>(quantity));
}

bool IsNumberBox(const QLineEdit *box, format::reading::Quantity *quantity)
{
    const Classification c = ClassificationOf(box);
    if (quantity)
        *quantity = c.rule.quantity;
    return c.number;
}

QString BoxCaption(const QLineEdit *box)
{
    if (const QWidget *caption = CaptionWidget(box))
        return CaptionText(caption);
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    QString name = box->objectName();
    if (name.startsWith(QLatin1String("txt")))
        name = name.mid(3);
    return name;
}

format::reading::Reading ReadNumberBox(const QLineEdit *box, const QString &text)
{
    return format::reading::Read(text, ClassificationOf(box).rule);
}

bool HoldsTakenText(const QLineEdit *box)
{
    return !box->isModified() || !IsNumberBox(box) || ReadNumberBox(box, box->text()).IsNumber();
}

bool LeftForAnotherControl(const QEvent *focusOut)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(focusOut)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool MayActOnFocusOut(const QLineEdit *box, const QEvent *focusOut)
{
    return LeftForAnotherControl(focusOut) || HoldsTakenText(box);
}

bool FocusBoxHoldsTakenText(const QWidget *window)
{
    const auto *box = window ? qobject_cast<const QLineEdit *>(window->focusWidget()) : nullptr;
    return !box || HoldsTakenText(box);
}

void RunsOverRefusedText(QAction *command) { command->setProperty(OverRefusedTextProperty, true); }

void RememberGoodText(QLineEdit *box)
{
    const QString text = box->text();
    const format::reading::Reading reading = ReadNumberBox(box, text);
    if (reading.IsNumber() || !box->property(GoodTextProperty).isValid())
        box->setProperty(GoodTextProperty, text);
}

bool CheckLeave(QLineEdit *box)
{
    if (!IsNumberBox(box))
        return true;
    const QString typed = box->text();
    // A box the user has not typed into is judged when the window computes or saves, not here: a new window's
    // 0 in a required box, or a record's empty size, is no refusal while the user passes through.
    if (!box->isModified())
        return true;
    const format::reading::Reading reading = ReadNumberBox(box, typed);
    if (reading.IsNumber())
        return true;
    const QVariant good = box->property(GoodTextProperty);
    if (reading.verdict == format::reading::Verdict::Empty) {
        if (good.isValid() && !good.toString().trimmed().isEmpty())
            box->setText(good.toString());
        return false;
    }
    QPointer<QLineEdit> guard(box);
    box->setText(good.isValid() ? good.toString() : QString());
    ui::MsgBox(format::reading::RefusalText(reading, typed, BoxCaption(box)), ui::Buttons::OK, QString(),
               ui::Icon::Exclamation);
    // The correction goes into the refused box, not into the control the focus was going to (nor the window's
    // first box). Once the focus change under way has ended: the box's own handling of its focus out would
    // undo the selection. A window that is not active keeps the box as its focus for its next activation.
    if (guard && guard->isVisible()) {
        guard->selectAll();
        // The message took the activation; without a window manager nothing gives it back, and the box's window
        // would take keys without knowing its boxes are left.
        windows::ActivationAsk(guard->window());
        QTimer::singleShot(0, guard.data(), [guard] {
            if (!guard || !guard->isVisible())
                return;
            guard->setFocus(Qt::OtherFocusReason);
            guard->selectAll();
        });
    }
    return false;
}

bool CheckBeforeCommand(QLineEdit *box)
{
    if (!Guarded(box, nullptr))
        return true;
    // An emptied box given back its number holds nothing up.
    const bool emptied = ReadNumberBox(box, box->text()).verdict == format::reading::Verdict::Empty;
    return CheckLeave(box) || emptied;
}

bool CheckFocusedBox(QWidget *window)
{
    auto *box = qobject_cast<QLineEdit *>(window->focusWidget());
    return !box || box->window() != window || CheckBeforeCommand(box);
}

void InstallNumberBoxGuard() { ui::ApplicationFilterInstall<Guard>(); }

void RemoveNumberBoxGuard() { delete ui::ApplicationFilter<Guard>().data(); }

} // namespace keyfilters
