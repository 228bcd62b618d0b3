#include "common/windows/keyfilters/NumberBoxes.h"

#include "common/format/QuantityKinds.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/tags/TagValue.h"
#include "common/texts/mdlInternational.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace keyfilters {
namespace {

const char *const QuantityProperty = "qvQuantity";
const char *const GoodTextProperty = "qvGoodText";

QString Tag(const QLineEdit *box, const char *key)
{
    return tags::TagValue(const_cast<QLineEdit *>(box), QLatin1String(key));
}

// The unit type of the box's units control, when the window names one.
QString UnitTypeOf(const QLineEdit *box)
{
    const QString unitsName = Tag(box, "UnitsControl");
    if (unitsName.isEmpty() || !box->window())
        return QString();
    const QString index = Tag(box, "UnitsControlIndex");
    for (QWidget *units : box->window()->findChildren<QWidget *>(unitsName)) {
        if (!index.isEmpty() && units->property("index").toString() != index)
            continue;
        return tags::TagValue(units, QStringLiteral("UnitType"));
    }
    return QString();
}

QString LabelText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return QString();
    QString text = label->text();
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// The label in the same row of the box's grid or form layout, left of it.
const QLabel *RowLabel(const QLineEdit *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return nullptr;
    for (const QLayout *layout : parent->findChildren<QLayout *>()) {
        if (const auto *grid = qobject_cast<const QGridLayout *>(layout)) {
            const int at = grid->indexOf(box);
            if (at < 0)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            for (int c = column - 1; c >= 0; --c) {
                if (const QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget()) {
                    if (const auto *label = qobject_cast<const QLabel *>(item->widget()); label && !LabelText(label).isEmpty())
                        return label;
                }
            }
        } else if (const auto *form = qobject_cast<const QFormLayout *>(layout)) {
            if (const auto *label = qobject_cast<const QLabel *>(form->labelForField(const_cast<QLineEdit *>(box))))
                return label;
        }
    }
    return nullptr;
}

// The caption the user reads beside the box: its buddy label, or the label before it in its row.
const QLabel *CaptionLabel(const QLineEdit *box)
{
    if (const QWidget *window = box->window()) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == box && !LabelText(label).isEmpty())
                return label;
        }
    }
    return RowLabel(box);
}

// The caption in English, whatever the language shown: its text number, else its text.
QString EnglishCaption(const QLineEdit *box)
{
    const QLabel *label = CaptionLabel(box);
    if (!label)
        return QString();
    bool numbered = false;
    const int rc = tags::TagValue(const_cast<QLabel *>(label), QStringLiteral("RC")).toInt(&numbered);
    return numbered ? texts::LoadEnglishString(rc) : LabelText(label);
}

// A box of a catalog record window (SpecProtocol marks them), or one whose value is stored in fixed units.
bool CatalogValue(const QLineEdit *box)
{
    return !Tag(box, "StoredUnits").isEmpty() || (box->window() && box->window()->property("qvCatalogRecord").toBool());
}

bool Guarded(const QLineEdit *box, format::reading::Quantity *quantity)
{
    // A box that is being hidden with its window (Cancel, Escape) is not left for another control.
    return box->isVisible() && box->isEnabled() && !box->isReadOnly()
           && !qobject_cast<const QComboBox *>(box->parentWidget()) && IsNumberBox(box, quantity);
}

class Guard : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || !Guarded(box, nullptr))
            return false;
        if (type == QEvent::FocusIn) {
            RememberGoodText(box);
        } else if (type == QEvent::FocusOut) {
            // A window that loses the activation (a message box, another program) is not a box left.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                CheckLeave(box);
        } else {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                CheckLeave(box);
        }
        return false;
    }
};

} // namespace

void SetQuantity(QLineEdit *box, format::reading::Quantity quantity)
{
    box->setProperty(QuantityProperty, static_cast<int>(quantity));
}

bool IsNumberBox(const QLineEdit *box, format::reading::Quantity *quantity)
{
    format::reading::Quantity found = format::reading::Quantity::Free;
    bool number = false;
    if (const QVariant marked = box->property(QuantityProperty); marked.isValid()) {
        found = static_cast<format::reading::Quantity>(marked.toInt());
        number = true;
    } else {
        const QString field = Tag(box, "Field");
        const QString stored = Tag(box, "StoredUnits");
        if (format::reading::IsTextField(field))
            return false;
        number = format::reading::QuantityOf({box->objectName(), field, UnitTypeOf(box), CatalogValue(box), EnglishCaption(box)},
                                           &found);
        KeyFilterKind kind = KeyFilterKind::Quote;
        if (!number && HasKeyFilter(box, &kind) && kind != KeyFilterKind::Quote)
            number = true;
        if (!number && (!Tag(box, "Digits").isEmpty() || !Tag(box, "Format").isEmpty() || !stored.isEmpty()
                        || !Tag(box, "UnitsControl").isEmpty()))
            number = true;
        if (number && HasKeyFilter(box, &kind) && found == format::reading::Quantity::Free
            && (kind == KeyFilterKind::PositiveNumber || kind == KeyFilterKind::Decimal || kind == KeyFilterKind::Integer))
            found = format::reading::Quantity::NotNegative;   // the box cannot even be typed negative
    }
    if (quantity)
        *quantity = found;
    return number;
}

QString BoxCaption(const QLineEdit *box)
{
    if (const QLabel *label = CaptionLabel(box))
        return LabelText(label);
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    QString name = box->objectName();
    if (name.startsWith(QLatin1String("txt")))
        name = name.mid(3);
    return name;
}

void RememberGoodText(QLineEdit *box)
{
    format::reading::Quantity quantity = format::reading::Quantity::Free;
    IsNumberBox(box, &quantity);
    const QString text = box->text();
    const format::reading::Reading reading = format::reading::Read(text, quantity);
    if (reading.IsNumber() || !box->property(GoodTextProperty).isValid())
        box->setProperty(GoodTextProperty, text);
}

bool CheckLeave(QLineEdit *box)
{
    format::reading::Quantity quantity = format::reading::Quantity::Free;
    if (!IsNumberBox(box, &quantity))
        return true;
    const QString typed = box->text();
    const format::reading::Reading reading = format::reading::Read(typed, quantity);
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
    if (guard)
        guard->selectAll();
    return false;
}

void InstallNumberBoxGuard()
{
    static Guard *installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new Guard;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

} // namespace keyfilters
