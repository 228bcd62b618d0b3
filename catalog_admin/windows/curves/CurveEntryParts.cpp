/*
 * Builds the controls of the curve-entry windows and attaches their behaviour through event
 * filters. The Make functions create named controls, and the Watch functions and OnFocusLeft then
 * hang filter objects on them, each owned by the control or window it serves and destroyed with
 * it. Order counts for keys: Qt asks the filter installed last first, so WatchWindowKeys has to
 * run after the boxes have their key filters.
 */
#include "catalog_admin/windows/curves/CurveEntryParts.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/ExitButton.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/lists/TabStops.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "curves/logic/CurveSettings.h"
#include "catalog_admin/windows/systems/OpenByName.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace curve_windows {
namespace {

// Focus and leaving of a number box.
class NumberBoxWatcher : public QObject {
public:
    explicit NumberBoxWatcher(QLineEdit *box) : QObject(box) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because WatchNumberBox installs this filter on line edits only.
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            // Delayed until the event loop runs again, because a mouse click that gives the focus
            // goes on to place the cursor and would clear the selection. With the box as context,
            // the call is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box] { windows::TextSelectAll(box); });
        } else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(box, event)) {
            // Exceptions must not travel through Qt's event delivery, so the formatting runs under
            // Guard. For a box named "txtA" the procedure name is built from "txtA_LostFocus".
            errors::Guard(errors::ProcIn(box->objectName() + QStringLiteral("_LostFocus"), box->window()),
                          [box] { binding::ControlValueFormat(box); });
        }
        return false;
    }
};

// Calls `left` from inside the filter, so it runs before the control has handled its own FocusOut.
class FocusLeftWatcher : public QObject {
public:
    FocusLeftWatcher(QWidget *control, std::function<void()> left) : QObject(control), left_(std::move(left)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Opening a drop-down list or switching to another window is not the end of an entry,
            // and the focus normally comes back afterwards.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                left_();
        }
        return false;
    }

private:
    std::function<void()> left_;
};

// Turns Escape into a click on the given button. With a null button Escape passes on like any
// other key.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget *window, QPushButton *escape) : QObject(window), escape_(escape) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape && escape_) {
            escape_->click();
            // Consumes the key, so neither the box's own filter nor the window acts on the same
            // Escape again.
            return true;
        }
        return false;
    }

private:
    QPushButton *escape_;
};

} // namespace

QLabel *MakeLabel(QWidget *parent, const char *name, int index, std::int32_t text, const QString &fixed)
{
    return windows::NamedControl<QLabel>(parent, QString::fromLatin1(name),
                                         {.index = index,
                                          .tag = text > 0 ? windows::RcTag(text) : QString(),
                                          .text = text > 0 ? texts::LoadLanguageString(text) : fixed});
}

QLineEdit *MakeBox(QWidget *parent, const char *name, const QString &tag)
{
    auto *box = windows::NamedControl<QLineEdit>(parent, QString::fromLatin1(name), {.tag = tag});
    const QFontMetrics fm(box->font());
    // Room for 9 to 13 average characters, measured with the font the box has now; a later font
    // change does not adjust these limits.
    box->setMinimumWidth(fm.averageCharWidth() * 9);
    box->setMaximumWidth(fm.averageCharWidth() * 13);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const char *name, std::int32_t text, const QString &fixed)
{
    auto *button = windows::NamedControl<QPushButton>(parent, QString::fromLatin1(name),
                                                      {.tag = text > 0 ? windows::RcTag(text) : QString(),
                                                       .text = text > 0 ? texts::LoadLanguageString(text) : fixed});
    // In a dialog an auto-default button can be pressed by Enter typed in another control, which
    // would set it off in the middle of an entry.
    button->setAutoDefault(false);
    return button;
}

QComboBox *MakeUnitList(QWidget *parent, const char *name, const char *unitType)
{
    // For "Torque" the tag reads "UnitType=Torque;". No units are added to the list here.
    auto *list = windows::NamedControl<QComboBox>(
        parent, QString::fromLatin1(name), {.tag = QStringLiteral("UnitType=%1;").arg(QString::fromLatin1(unitType))});
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QListWidget *MakePointList(QWidget *parent, const char *name)
{
    auto *list = windows::NamedControl<QListWidget>(parent, QString::fromLatin1(name));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    list->setFont(fixed);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fm(fixed);
    // With a style margin of 2, characters 7 pixels wide and a scroll bar of 16, margin is 5 and
    // column is 70. The tab stop then falls at 75 and the minimum width is 170.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 3;
    const int column = fm.averageCharWidth() * 10;
    // Captured by value, so the function stays valid after the locals here are gone.
    lists::SetTabStops(list, [margin, column] { return QList<int>{margin + column}; });
    // A speed column, then a value of up to 9 characters, and the scroll bar.
    list->setMinimumWidth(margin * 2 + column + fm.averageCharWidth() * 10 +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    list->setMinimumHeight(fm.height() * 8);
    return list;
}

QPushButton *MakeExitPicture(QWidget *window)
{
    auto *exit = windows::NamedControl<QPushButton>(window, QStringLiteral("cmdExit"));
    exit->setFlat(true);
    exit->setAutoDefault(false);
    windows::ReturnIgnoredSet(exit); // the Exit picture takes no keys
    exit->setIconSize(QSize(60, 36));
    exit->setToolTip(QStringLiteral("Exit"));
    // Uses pressed and released instead of clicked because the picture differs while the button is
    // held down. The window is the context, so both connections end with it.
    QObject::connect(exit, &QPushButton::pressed, window, [window] { windows::ExitButtonDown(window); });
    QObject::connect(exit, &QPushButton::released, window, [window] { windows::ExitButtonUp(window); });
    texts::PictureLoad(186, exit);
    return exit;
}

// Compares standardized codes on both sides, so another spelling of a unit still finds its entry.
// Selecting a different entry emits the list's change signals, so handlers already connected will
// run.
void ShowUnit(QComboBox *list, const QString &units)
{
    if (units.trimmed().isEmpty())
        return;
    const QString code = units::StandardizedUnits(units);
    for (int i = 0; i < list->count(); ++i)
        if (units::StandardizedUnits(list->itemText(i)).compare(code, Qt::CaseInsensitive) == 0) {
            list->setCurrentIndex(i);
            return;
        }
    list->addItem(units::DisplayUnits(code));
    list->setCurrentIndex(list->count() - 1);
}

// Call it once per box: each call adds another watcher, and the text would then be formatted once
// per watcher on leaving.
void WatchNumberBox(QLineEdit *box, bool positiveOnly)
{
    InstallKeyFilter(box, positiveOnly ? keyfilters::KeyFilterKind::PositiveNumber : keyfilters::KeyFilterKind::Number);
    box->installEventFilter(new NumberBoxWatcher(box));
}

// `positiveOnly` affects only the key filter; the NotNegative rule is set in either case.
void WatchPointBox(QLineEdit *box, bool positiveOnly)
{
    WatchNumberBox(box, positiveOnly);
    keyfilters::SetQuantity(box, format::reading::Quantity::NotNegative);
}

// Calls add up: a second one for the same control does not replace the first, and both functions
// run.
void OnFocusLeft(QWidget *control, std::function<void()> left)
{
    control->installEventFilter(new FocusLeftWatcher(control, std::move(left)));
}

void WatchWindowKeys(QWidget *window, QPushButton *escape)
{
    auto *keys = new WindowKeys(window, escape);
    // Other controls get no filter of their own; a key they leave unhandled travels up to the
    // window and is caught there. Line edits created after this call are not covered.
    window->installEventFilter(keys);
    // Before the boxes' key filters, which would take Escape and Enter for typing.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(keys);
}

// The window is destroyed before this returns, so nothing can be read from it afterwards. True
// means only that it was shown, not that the user confirmed anything.
bool ShowModalWindow(const QString &name, const QVariantMap &properties, QWidget *parent)
{
    std::unique_ptr<QWidget> window = catalog_admin::OpenLoaded(name, properties, parent);
    if (!window)
        return false;
    ui::ShowModal(window.get());
    return true;
}

bool SpeedOnX() { return curves::SpeedOnXSetting(); }

} // namespace curve_windows
