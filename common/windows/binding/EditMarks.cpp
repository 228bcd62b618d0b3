#include "common/windows/binding/EditMarks.h"

#include "common/windows/keyfilters/NumberBoxes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <optional>

namespace binding {

namespace {

// The same text, or in a number box the same number in another form ("0.0", "0.000").
bool SameValue(const QLineEdit *box, const QString &a, const QString &b)
{
    if (a == b)
        return true;
    if (!keyfilters::IsNumberBox(box))
        return false;
    const format::reading::Reading first = keyfilters::ReadNumberBox(box, a);
    const format::reading::Reading second = keyfilters::ReadNumberBox(box, b);
    return first.IsNumber() && second.IsNumber() && first.value == second.value;
}

// Notes the box's text and the mark when the box is entered, and forgets them once it has been left (after
// the box's own handling of its leaving, which may put back or reformat its number): a text set later from
// code (a unit change of another control) that happens to equal it takes nothing back.
class EditWatch : public QObject {
public:
    EditWatch(QLineEdit *box, EditMark mark, std::function<bool()> quiet)
        : QObject(box), box_(box), mark_(std::move(mark)), quiet_(std::move(quiet))
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { Changed(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        // A window that loses the activation (another window, a menu, a popup) and gets it back with the box as
        // it was leaves the box being edited: what it was entered with stays what a refused text given back its
        // number is measured against.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool activation = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (activation && event->type() == QEvent::FocusOut && entered_) {
            textAway_ = box_->text();
            return false;
        }
        const bool backAsLeft = activation && entered_ && textAway_ == box_->text();
        textAway_.reset();
        if (backAsLeft)
            return false;
        if (event->type() == QEvent::FocusIn) {
            entered_ = Entered{box_->text(), mark_()};
            ++entries_;
        } else {
            QTimer::singleShot(0, this, [this, entry = entries_] {
                if (entry == entries_) // not entered again meanwhile
                    entered_.reset();
            });
        }
        return false;
    }

private:
    struct Entered {
        QString text;
        bool markedBefore = false;
    };

    void Changed()
    {
        if (quiet_ && quiet_())
            return;
        mark_() = entered_ && SameValue(box_, box_->text(), entered_->text) ? entered_->markedBefore : true;
    }

    QLineEdit *box_;
    EditMark mark_;
    std::function<bool()> quiet_;
    std::optional<Entered> entered_;
    std::optional<QString> textAway_; // the box's text when its window lost the activation
    int entries_ = 0;
};

} // namespace

void MarkEditsOf(QLineEdit *box, EditMark mark, std::function<bool()> quiet)
{
    new EditWatch(box, std::move(mark), std::move(quiet));
}

} // namespace binding
