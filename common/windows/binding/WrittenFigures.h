#pragma once
// The rule of a figure kept where a window writes it, whatever road led to the save. A number box judges what
// it is left with (keyfilters/NumberBoxes.h), but a save can be reached without leaving the box in any way the
// box sees (the window lost the activation, a command ran from elsewhere): the save judges again, with the
// box's own judge (the one table of rules, StoredFieldRules.h, and the names of the box for the rest, a catalog
// record's box by the catalog's ranges), every figure it is about to write. A refused figure stops the save
// before anything is written, with the box's message naming its caption, and leaves the window on that box:
//
//     if (binding::RefusalTold(binding::ShownFigureRefused(this)))
//         return false;                          // nothing written, the window stays on the box
//
// FormToRecord judges the bound boxes it writes in the same way and throws FigureRefusedError (after telling)
// on a refused figure, so a save that reaches it by any road writes nothing of the record: the caller's
// transaction or CancelUpdate takes back what the save had begun.
#include "foundation/errors/ToldError.h"

#include <QPointer>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;
namespace dao {
class Recordset;
}

namespace binding {

// A figure a save must not write: the box that holds it and its message, in the language shown.
struct FigureRefusal {
    QPointer<QLineEdit> box;
    QString message;
};

// The refusal of `text` in `box` by the box's rule; none for a text the rule takes, an empty text (no figure
// given) and a box that holds no number.
std::optional<FigureRefusal> FigureRefusedIn(QLineEdit *box, const QString &text);

// The first box of the window bound by `bindingKey` whose figure a write into `rs` would store (FormToRecord: a
// new row takes every box, an edited row the boxes that no longer show what is stored) and the box's rule
// refuses; only the boxes of `rs`'s number fields, when given. Before the write has begun (no `rs`, or `rs` in
// no edit), a box that still shows what loading put there is taken as not written.
std::optional<FigureRefusal> BoundFigureRefused(QWidget *window, dao::Recordset *rs = nullptr,
                                                const QString &bindingKey = QStringLiteral("Field"));

// The first number box the window has for typing (not hidden in it, enabled, not read-only) whose text the box's
// rule refuses: the figures of a window whose save reads its boxes itself.
std::optional<FigureRefusal> ShownFigureRefused(QWidget *window);

// Tells the refusal as the box does when it is left: its message, then the box's window shown and active with
// the focus in the box and its text selected.
void RefusalTell(const FigureRefusal &refusal);
// Tells the refusal when there is one (RefusalTell); true then.
bool RefusalTold(const std::optional<FigureRefusal> &refusal);

// The error FormToRecord throws after telling a refused figure: whoever catches it writes nothing more and
// shows nothing more.
class FigureRefusedError : public errors::ToldError {
public:
    explicit FigureRefusedError(const FigureRefusal &refusal);
};

} // namespace binding
