/*
 * Shows the stored points of one curve and turns clicks, double-clicks and key releases into
 * changes of the curve's table. A gesture runs inside Run, checks that the system still exists,
 * changes the shared table and rebuilds the list with Fill. The item's stored point id, not its
 * position, links a list row to its table row. MakePointColumn creates the controls that a
 * PointList takes as its Parts, and an alternate-temperature list also needs SetTemperature before
 * Fill can show any points.
 */
#include "catalog_admin/windows/curves/PointList.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/texts/ShowNotice.h"
#include "catalog_lookups/SystemPresence.h"
#include "catalog_admin/curves/AltTempCurves.h"
#include "catalog_admin/windows/curves/CurveEntryParts.h"
#include "catalog_admin/windows/systems/OpenByName.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace curve_windows {

using catalog_admin::Curve;

// The window becomes the QObject parent and so owns this object. Nothing is read here: the list
// stays empty until the first Fill().
PointList::PointList(QWidget *window, const Parts &parts, const Rules &rules, std::function<std::int32_t()> systemId,
                     std::function<void()> redraw)
    : QObject(window), window_(window), parts_(parts), rules_(rules), systemId_(std::move(systemId)),
      redraw_(std::move(redraw))
{
    WatchPointBox(parts_.speedBox, rules_.positiveOnly);
    WatchPointBox(parts_.valueBox, rules_.positiveOnly);
    parts_.list->installEventFilter(this);
    // AddClick guards itself with Run, whereas EditSelected, InsertBeforeSelected and
    // DeleteSelected do not. Their callers here wrap them, and any further caller has to do the
    // same or handle the exceptions.
    connect(parts_.add, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(parts_.list, &QListWidget::itemDoubleClicked, this,
            [this] { Run(parts_.list->objectName() + QStringLiteral("_DblClick"), [this] { EditSelected(); }); });
    // A unit list shows its choice beside the new-point box.
    connect(parts_.speedUnits, &QComboBox::currentIndexChanged, this,
            [this] { parts_.speedUnitsLabel->setText(parts_.speedUnits->currentText()); });
    connect(parts_.valueUnits, &QComboBox::currentIndexChanged, this,
            [this] { parts_.valueUnitsLabel->setText(parts_.valueUnits->currentText()); });
}

QString PointList::Procedure(const QString &handler) const { return errors::ProcIn(handler, window_); }

// True means that the body ended without raising, not that something was stored: a body that
// returns early after refusing the input also counts as success.
bool PointList::Run(const QString &handler, const std::function<void()> &body)
{
    if (errors::Guard(Procedure(handler), body))
        return true;
    // Whatever the gesture had begun is not stored; the list shows the table again. The failure was
    // reported once: when the table cannot be read now either (another program still holds it), the
    // list keeps what it showed.
    try {
        Fill();
    } catch (...) {
    }
    return false;
}

int PointList::Count() const { return parts_.list->count(); }

// Gives no value when SetTemperature was not called, since calling an empty std::function would
// throw, and also when TemperatureOf finds no temperature in the text.
std::optional<std::int32_t> PointList::Temperature() const
{
    return temperature_ ? catalog_admin::TemperatureOf(temperature_()) : std::nullopt;
}

void PointList::Fill()
{
    // Read first: a read that fails leaves the list as it was.
    catalog_admin::Listing listing;
    if (rules_.curve == Curve::AltTemp) {
        // Without a valid temperature the listing keeps its default state and the code below still
        // runs, so points of a temperature chosen earlier do not stay on show.
        if (const auto temperature = Temperature())
            listing = catalog_admin::ListCurve(systemId_(), *temperature, rules_.pictures);
    } else {
        listing = catalog_admin::ListCurve(catalog_admin::SharedTable(rules_.curve), systemId_(), rules_.pictures);
    }
    parts_.list->clear();
    for (const catalog_admin::ListedPoint &point : listing.points) {
        // Constructing the item with the list as parent appends it and hands over its ownership.
        // The id stored under UserRole is what SelectedPoint returns later.
        auto *item = new QListWidgetItem(point.line, parts_.list);
        item->setData(Qt::UserRole, point.pointId);
    }
    ShowUnit(parts_.speedUnits, listing.speedUnits);
    ShowUnit(parts_.valueUnits, listing.torqueUnits);
    // Set directly as well as by the signal, because currentIndexChanged is not emitted when the
    // curve's unit was already the current one.
    parts_.speedUnitsLabel->setText(parts_.speedUnits->currentText());
    parts_.valueUnitsLabel->setText(parts_.valueUnits->currentText());
}

// The icon travels as an int so that the header does not need the dialog declarations; here it is
// cast back.
bool PointList::Refuse(const QString &text, const QString &title, int icon)
{
    ui::MsgBox(text, ui::Buttons::OK, title, static_cast<ui::Icon>(icon));
    return false;
}

// Tells the user about a missing system itself, so callers just stop on false. The flag passed to
// SystemInCatalog is true for the Step curve alone.
bool PointList::SystemStillInCatalog() const
{
    if (catalog_lookups::SystemInCatalog(systemId_(), rules_.curve == Curve::Step))
        return true;
    texts::ShowNotice(catalog_lookups::EditedSystemGone());
    return false;
}

// The checks run in a fixed order and the first that fails gives the one message: system gone,
// empty entry, missing temperature, not a number. On an alternate-temperature list, bad number
// text together with a missing temperature therefore brings up the temperature message.
void PointList::AddClick()
{
    Run(parts_.add->objectName() + QStringLiteral("_Click"), [this] {
        using texts::LoadLanguageString;
        if (!SystemStillInCatalog())
            return;
        float speed = 0, value = 0;
        const catalog_admin::Entry entry = catalog_admin::ReadEntry(parts_.speedBox->text(), parts_.valueBox->text(),
                                                                    speed, value);
        if (entry == catalog_admin::Entry::Empty) {
            const EmptyMessage &m = rules_.empty;
            // Text and title are chosen separately, but the icon follows the text: fixed text gets
            // the exclamation icon, string-table text gets none.
            Refuse(m.fixedText.isEmpty() ? LoadLanguageString(m.text) : m.fixedText,
                   m.fixedTitle.isEmpty() ? LoadLanguageString(m.title) : m.fixedTitle,
                   int(m.fixedText.isEmpty() ? ui::Icon::None : ui::Icon::Exclamation));
            return;
        }
        // Stays empty for the other curves and is passed to AddPoint in that state.
        std::optional<std::int32_t> temperature;
        if (rules_.curve == Curve::AltTemp) {
            temperature = Temperature();
            if (!temperature) {
                Refuse(QStringLiteral("A valid numeric temperature must be input before adding points ") +
                           QStringLiteral("to the alternate temperature curve."),
                       QStringLiteral("Invalid temperature"), int(ui::Icon::Exclamation));
                return;
            }
        }
        if (entry == catalog_admin::Entry::NotANumber) {
            // "You must enter a valid number." / "Invalid data"
            Refuse(LoadLanguageString(2597), LoadLanguageString(2579), int(ui::Icon::None));
            return;
        }
        // The boxes are cleared after the point is stored, so when AddPoint raises, the typed
        // numbers remain for another try.
        catalog_admin::AddPoint(catalog_admin::SharedTable(rules_.curve), systemId_(),
                                {speed, value, parts_.speedUnits->currentText(), parts_.valueUnits->currentText()},
                                temperature);
        Fill();
        parts_.valueBox->clear();
        parts_.speedBox->clear();
        redraw_();
        if (rules_.focusSpeedAfterAdd)
            parts_.speedBox->setFocus();
    });
}

// Zero stands for no selection, and callers test for it before anything else; a point id must
// therefore not be 0.
std::int32_t PointList::SelectedPoint() const
{
    const QList<QListWidgetItem *> selected = parts_.list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

// Works on whichever row the shared table stands on, so the caller must have positioned it through
// PointLookup or PointInsertion and keep that object alive during the call. True says that the
// dialog was shown, not that the user accepted it.
bool PointList::EditRowInDialog()
{
    dao::Recordset &table = catalog_admin::SharedTable(rules_.curve);
    std::unique_ptr<QWidget> dialog = catalog_admin::OpenLoaded(
        QStringLiteral("frmEditSpeedTorquePoint"),
        {{QStringLiteral("strCurve"), catalog_admin::CurveName(rules_.curve)}}, window_);
    if (!dialog || !binding::RecordToForm(table, dialog.get()))
        return false;
    ui::ShowModal(dialog.get());
    return true;
}

void PointList::EditSelected()
{
    const std::int32_t pointId = SelectedPoint();
    // The id is tested first, so a double-click without a selection brings up no notice about a
    // missing system.
    if (pointId == 0 || !SystemStillInCatalog())
        return;
    {
        catalog_admin::PointLookup lookup(catalog_admin::SharedTable(rules_.curve), pointId);
        // When the row is no longer in the table the dialog is skipped, and the Fill below removes
        // the stale line from the list.
        if (lookup.Found())
            EditRowInDialog();
    }
    Fill();
    redraw_();
}

void PointList::InsertBeforeSelected()
{
    const std::int32_t pointId = SelectedPoint();
    if (pointId == 0 || !SystemStillInCatalog())
        return;
    // Cleared before the dialog opens; a value left true by an earlier cancelled operation would
    // otherwise abandon this insertion.
    Flags().OperationCancelled = false;
    catalog_admin::PointInsertion insertion(catalog_admin::SharedTable(rules_.curve), pointId,
                                            rules_.curve == Curve::AltTemp);
    // Evaluated left to right: the dialog opens only for a point that was found, and the flag is
    // read after the dialog has closed. Leaving here skips Complete().
    if (!insertion.Found() || !EditRowInDialog() || Flags().OperationCancelled)
        return;
    insertion.Complete();
    Fill();
}

// The list is rebuilt even when nothing was deleted. Rebuilding drops the selection, so pressing
// Delete again does nothing until another point is selected.
void PointList::DeleteSelected()
{
    if (const std::int32_t pointId = SelectedPoint(); pointId != 0 && SystemStillInCatalog())
        catalog_admin::DeletePoint(catalog_admin::SharedTable(rules_.curve), pointId);
    Fill();
}

// Returns false on every path, so the list still handles its own keys and focus changes after this
// filter has seen them.
bool PointList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parts_.list)
        return false;
    switch (event->type()) {
    case QEvent::KeyRelease: {
        // Keys act when released; the releases of a key held down repeat and are passed over.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat())
            break;
        const QString handler = parts_.list->objectName() + QStringLiteral("_KeyUp");
        if (key->key() == Qt::Key_Delete)
            Run(handler, [this] { DeleteSelected(); });
        else if (key->key() == Qt::Key_Insert)
            Run(handler, [this] { InsertBeforeSelected(); });
        break;
    }
    case QEvent::FocusIn:
        // Clearing works in one direction per SetPartner call; for a pair, each list must be given
        // the other.
        if (partner_)
            partner_->parts_.list->clearSelection();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A dialog or a menu opening over the window is no leaving of the list.
        if (rules_.clearSelectionOnLeave && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            parts_.list->clearSelection();
        break;
    }
    default: break;
    }
    return false;
}

// The widgets belong to parent, but the returned layout has no owner yet: the caller must add it
// to a layout of the window.
Column MakePointColumn(QWidget *parent, const ColumnNames &n)
{
    Column c;
    c.layout = new QVBoxLayout;
    if (n.headingIndex >= 0) {
        c.heading = MakeLabel(parent, n.heading, n.headingIndex, n.headingText);
        QFont bold = c.heading->font();
        bold.setBold(true);
        c.heading->setFont(bold);
        c.layout->addWidget(c.heading);
        c.all.push_back(c.heading);
    }
    c.parts.speedUnits = MakeUnitList(parent, n.speedUnits, n.speedType);
    c.parts.valueUnits = MakeUnitList(parent, n.valueUnits, n.valueType);
    c.unitLists = new QGridLayout;
    c.unitLists->addWidget(c.parts.speedUnits, 0, 0);
    c.unitLists->addWidget(c.parts.valueUnits, 0, 1);
    c.layout->addLayout(c.unitLists);
    c.parts.list = MakePointList(parent, n.list);
    c.layout->addWidget(c.parts.list, 1);

    // An index of 0 or more makes an element of Label1 and ignores the name; -1 makes a label
    // under its own name. Index 2, for example, gives Label1 element 2.
    const auto caption = [&](int index, const char *name, std::int32_t text) {
        return index >= 0 ? MakeLabel(parent, "Label1", index, text) : MakeLabel(parent, name, -1, text);
    };
    auto *boxes = new QGridLayout;
    QLabel *speedCaption = caption(n.speedCaptionIndex, n.speedCaption, n.speedText);
    c.parts.speedBox = MakeBox(parent, n.speedBox);
    c.parts.speedUnitsLabel = MakeLabel(parent, n.speedUnitsLabel, -1, 0);
    QLabel *valueCaption = caption(n.valueCaptionIndex, n.valueCaption, n.valueText);
    c.parts.valueBox = MakeBox(parent, n.valueBox);
    c.parts.valueUnitsLabel = MakeLabel(parent, n.valueUnitsLabel, -1, 0);
    boxes->addWidget(speedCaption, 0, 0);
    boxes->addWidget(c.parts.speedBox, 0, 1);
    boxes->addWidget(c.parts.speedUnitsLabel, 0, 2);
    boxes->addWidget(valueCaption, 1, 0);
    boxes->addWidget(c.parts.valueBox, 1, 1);
    boxes->addWidget(c.parts.valueUnitsLabel, 1, 2);
    const QFontMetrics fm(parent->font());
    // The units labels are still empty here; the minimum keeps space for about nine characters of
    // unit text.
    boxes->setColumnMinimumWidth(2, fm.averageCharWidth() * 9);
    boxes->setColumnStretch(2, 1);
    c.layout->addLayout(boxes);
    c.parts.add = MakeButton(parent, n.add, n.addText);
    auto *addRow = new QHBoxLayout;
    addRow->addStretch();
    addRow->addWidget(c.parts.add);
    c.layout->addLayout(addRow);

    // Holds just the controls that take input, in an order fit for ChainTabOrder; captions and
    // units labels appear only in all.
    c.focusOrder = {c.parts.speedUnits, c.parts.valueUnits, c.parts.list,
                    c.parts.speedBox,   c.parts.valueBox,   c.parts.add};
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{
             c.parts.speedUnits, c.parts.valueUnits, c.parts.list, speedCaption, c.parts.speedBox,
             c.parts.speedUnitsLabel, valueCaption, c.parts.valueBox, c.parts.valueUnitsLabel, c.parts.add})
        c.all.push_back(w);
    return c;
}

void ChainTabOrder(const std::vector<QWidget *> &widgets)
{
    // Starting at 1 makes each step link a widget to its predecessor: A, B, C gives A to B, then B
    // to C. An empty or one-element vector links nothing.
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace curve_windows
