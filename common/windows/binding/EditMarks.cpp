#include "common/windows/binding/EditMarks.h"

#include "common/windows/keyfilters/NumberBoxes.h"

#include <QEvent>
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
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            entered_ = Entered{box_->text(), mark_()};
            ++entries_;
        } else if (watched == box_ && event->type() == QEvent::FocusOut) {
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
    int entries_ = 0;
};

} // namespace

void MarkEditsOf(QLineEdit *box, EditMark mark, std::function<bool()> quiet)
{
    new EditWatch(box, std::move(mark), std::move(quiet));
}

} // namespace binding
