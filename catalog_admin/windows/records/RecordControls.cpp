/*
 * Makes the labels, boxes and buttons of a record window and carries drop-down texts between the
 * controls and a recordset. The control tags link the two halves: the builders put them on, and
 * the later functions read keys such as "Field", "List" and "ListDefault" from them to find the
 * field or entry meant. Names and element numbers given at creation are what Element later looks
 * up. For a save, NonNumericEntry is to run first, as ListFieldWrite changes the recordset at
 * once.
 */
#include "catalog_admin/windows/records/RecordControls.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/ExitButton.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace record_controls {
namespace {

// One filter object serves any number of labels and tells the callback which one was clicked. It
// reacts to the release of the left button, and being a child of its owner it is deleted with it.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *owner, std::function<void(QLabel *)> clicked) : QObject(owner), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is tested before the cast, as other events are not QMouseEvent objects.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                clicked_(label);
        }
        // The base returns false, so the label still receives the event after the callback has
        // run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QLabel *)> clicked_;
};


} // namespace

// Several controls may share a name and differ by number, so the index must be the one given when
// the control was made.
QWidget *Element(const QWidget *window, const char *name, int index)
{
    return binding::FindControl(window, QString::fromLatin1(name), QString::number(index));
}

// A text number other than 0 decides both the tag and the caption, and `fixed` is then ignored.
// With 0 the label shows `fixed` and gets an empty tag.
QLabel *MakeLabel(QWidget *parent, const char *name, int index, std::int32_t text, const QString &fixed)
{
    return windows::NamedControl<QLabel>(parent, QString::fromLatin1(name),
                                         {.index = index,
                                          .tag = text ? windows::RcTag(text) : QString(),
                                          .text = text ? texts::LoadLanguageString(text) : fixed});
}

// The widths of a value box, in average characters: a number's, and a text's beside its unit ("0.3 A to
// 2.5 A per phase").
constexpr int kNumberBoxChars = 16;
constexpr int kTextBoxChars = 26;

// The minimum width follows the box's own font: at an average character width of 7 pixels it is 16
// * 7 = 112.
QLineEdit *MakeBox(QWidget *parent, const char *name, int index, const QString &tag)
{
    auto *box = windows::NamedControl<QLineEdit>(parent, QString::fromLatin1(name), {.index = index, .tag = tag});
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * kNumberBoxChars);
    return box;
}

// A part whose name is null is left out, but the others keep their columns, so rows with and
// without a caption or unit still line up.
MadeRow MakeRow(QWidget *parent, QGridLayout *grid, int gridRow, int column, const Row &row)
{
    MadeRow made;
    if (row.captionName) {
        made.caption = MakeLabel(parent, row.captionName, row.captionIndex, row.captionText,
                                 QString::fromUtf8(row.fixedCaption ? row.fixedCaption : ""));
        grid->addWidget(made.caption, gridRow, column);
    }
    if (row.valueName) {
        // The tag has to be on the box already here, because the format test below reads it back.
        made.value = MakeBox(parent, row.valueName, row.valueIndex, QString::fromUtf8(row.valueTag));
        // A text (no number format: a standard, a type name, a range with its units) is longer than a number.
        // Without a unit it has the empty units column too; a number without a unit keeps to its column, as
        // rows that take turns on one line may put their unit there. With a unit, its box is wider.
        const bool text = tags::TagValue(made.value, QStringLiteral("Format")).isEmpty() &&
                          tags::TagValue(made.value, QStringLiteral("Digits")).isEmpty();
        if (text && row.unitsName)
            made.value->setMinimumWidth(made.value->fontMetrics().averageCharWidth() * kTextBoxChars);
        // With `column` 0, a text without a unit covers grid columns 1 and 2; any other value
        // stays in column 1 and leaves 2 to the unit.
        grid->addWidget(made.value, gridRow, column + 1, 1, text && !row.unitsName ? 2 : 1);
        // As buddy, the box takes the focus when the caption's shortcut letter, if it has one, is
        // pressed.
        if (made.caption)
            made.caption->setBuddy(made.value);
    }
    if (row.unitsName) {
        made.units = MakeLabel(parent, row.unitsName, row.unitsIndex, row.unitsText,
                               QString::fromUtf8(row.unitsFixed ? row.unitsFixed : ""));
        if (row.unitsTag)
            SetTag(made.units, QString::fromUtf8(row.unitsTag));
        grid->addWidget(made.units, gridRow, column + 2);
    }
    return made;
}

// Only the exit button is connected here; the caller connects the others. `dimensions` stays null
// when its text number is 0, so test it before use.
CommandRow MakeCommandRow(QWidget *window, const char *printName, const QString &printCaption,
                          std::int32_t dimensionsText, const QString &addCaption)
{
    CommandRow row;
    auto button = [window](const char *name, std::int32_t text, const QString &fixed = QString()) {
        auto *b = windows::NamedControl<QPushButton>(
            window, QString::fromLatin1(name),
            {.tag = text ? windows::RcTag(text) : QString(), .text = text ? texts::LoadLanguageString(text) : fixed});
        // In a dialog, push buttons are auto-default, and Return in a text box could press one of
        // them.
        b->setAutoDefault(false);
        return b;
    };
    row.top = button("cmdTop", 2211);
    row.previous = button("cmdPrevious", 2210);
    row.next = button("cmdNext", 2209);
    row.bottom = button("cmdBottom", 2208);
    // A caption of the caller's own goes in with text number 0, so the button carries no text tag.
    row.add = addCaption.isEmpty() ? button("cmdAdd", 2213) : button("cmdAdd", 0, addCaption);
    row.save = button("cmdSave", 2212);
    for (QPushButton *b : row.DeveloperOnly())
        b->setVisible(false);
    row.print = button(printName, 0, printCaption);
    if (dimensionsText)
        row.dimensions = button("cmdDimensions", dimensionsText);
    // Made without NamedControl, so the object name is set by hand.
    row.exit = new QPushButton(window);
    row.exit->setObjectName(QStringLiteral("cmdExit"));
    row.exit->setFlat(true);
    row.exit->setAutoDefault(false);
    windows::ReturnIgnoredSet(row.exit); // the Exit picture takes no keys
    row.exit->setIconSize(QSize(60, 36));
    row.exit->setToolTip(QStringLiteral("Exit"));
    QObject::connect(row.exit, &QPushButton::pressed, window, [window] { windows::ExitButtonDown(window); });
    QObject::connect(row.exit, &QPushButton::released, window, [window] { windows::ExitButtonUp(window); });
    texts::PictureLoad(186, row.exit);
    row.layout = new QHBoxLayout;
    // Hidden buttons take no room in the layout, so they can be placed now and appear on the left
    // once shown; the stretch keeps the rest at the right edge.
    for (QPushButton *b : row.DeveloperOnly())
        row.layout->addWidget(b);
    row.layout->addStretch(1);
    row.layout->addWidget(row.print);
    if (row.dimensions)
        row.layout->addWidget(row.dimensions);
    row.layout->addWidget(row.exit);
    return row;
}

// The owner, not this object, owns the filter, so Watch must not be called after the owner is
// gone.
LabelClicks::LabelClicks(QObject *owner, std::function<void(QLabel *)> clicked)
    : filter_(new ClickFilter(owner, std::move(clicked)))
{}

// Watching a label twice does no harm: Qt keeps one installation of a filter per object.
void LabelClicks::Watch(QLabel *label) { label->installEventFilter(filter_); }

// An entry is found whatever its case: a stored "nema" selects "NEMA". A text not in the list
// gives -1, which clears the selection, while the return value still holds the stored text.
QString ListFieldShow(dao::Recordset &rs, QComboBox *list)
{
    const QString stored = dao::ValueOr(rs.Get(tags::TagValue(list, QStringLiteral("List"))), QString()).toString();
    int entry = list->findText(stored, Qt::MatchFixedString); // without regard to case
    // A blank text could match a blank entry of the list; it is to count as no choice.
    if (stored.trimmed().isEmpty())
        entry = -1;
    list->setCurrentIndex(entry);
    return stored;
}

void ListFieldWrite(dao::Recordset &rs, QComboBox *list)
{
    // No selection may mean that the stored text is not in the list, and writing then would erase
    // it. A match in another case is written in the list's spelling: "nema" becomes "NEMA".
    if (list->currentIndex() >= 0)
        rs.Set(tags::TagValue(list, QStringLiteral("List")), list->currentText());
}

void ListDefaultSet(QComboBox *list)
{
    const QString value = tags::TagValue(list, QStringLiteral("ListDefault"));
    // An empty default is tested first, so that it does not select an empty entry.
    list->setCurrentIndex(value.isEmpty() ? -1 : list->findText(value, Qt::MatchFixedString));
}

// The boxes are tested in the order WindowControls gives, which decides the one returned when
// several are wrong.
QLineEdit *NonNumericEntry(QWidget *window, dao::Recordset &rs)
{
    for (QWidget *control : binding::WindowControls(window)) {
        auto *box = qobject_cast<QLineEdit *>(control);
        if (!box)
            continue;
        const QString field = tags::TagValue(box, QStringLiteral("Field"));
        // The field index is tested before Fields is asked, so a box bound to a field that this
        // recordset lacks is skipped.
        if (field.isEmpty() || rs.FieldIndex(field) < 0 || !dao::FieldType::IsNumberType(rs.Fields(field).Type()))
            continue;
        const QString text = box->text().trimmed();
        bool ok = false;
        format::LocaleNumber(text, &ok);
        // "12a" is no number and holds a letter, so its box is returned; "-" is no number either
        // but holds nothing outside the set, so it passes. The minus stands first in the set to
        // mean itself and not a range.
        if (!ok && text.contains(QRegularExpression(QStringLiteral("[^-+.,]"))))
            return box; // a lone sign or separator reads as empty, as everywhere
    }
    return nullptr;
}

} // namespace record_controls
