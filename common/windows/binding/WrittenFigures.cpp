/*
 * Judges the texts of number boxes by the boxes' own reading and leads the user back to a refused
 * one. ShownFigureRefused finds the first refusal, and RefusalTold shows it and returns whether
 * the save must stop. FigureRefusedError carries the same message for code that stops by throwing.
 */
#include "common/windows/binding/WrittenFigures.h"

#include "platform/ui/Dialogs.h"
#include "common/format/NumberReading.h"
#include "common/windows/keyfilters/NumberBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace binding {

std::optional<FigureRefusal> FigureRefusedIn(QLineEdit *box, const QString &text)
{
    if (!keyfilters::IsNumberBox(box) || qobject_cast<const QComboBox *>(box->parentWidget()))
        return std::nullopt;
    const format::reading::Reading reading = keyfilters::ReadNumberBox(box, text);
    if (reading.IsNumber() || reading.verdict == format::reading::Verdict::Empty)
        return std::nullopt;
    return FigureRefusal{box, format::reading::RefusalText(reading, text, keyfilters::BoxCaption(box))};
}

std::optional<FigureRefusal> ShownFigureRefused(QWidget *window)
{
    // First means first in the window's tree of children, which need not be the tab order.
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // isVisibleTo asks whether the box would show if the window did, so the boxes of a window
        // hidden at the moment are still judged, while those on a hidden page are not.
        if (!box->isVisibleTo(window) || !box->isEnabled() || box->isReadOnly())
            continue;
        if (std::optional<FigureRefusal> refused = FigureRefusedIn(box, box->text()))
            return refused;
    }
    return std::nullopt;
}

void RefusalTell(const FigureRefusal &refusal)
{
    ui::MsgBox(refusal.message, ui::Buttons::OK, QString(), ui::Icon::Exclamation);
    // Events can run while the message is open and the box may be destroyed by them, so the
    // guarded pointer is tested only after it.
    const QPointer<QLineEdit> box = refusal.box;
    if (!box)
        return;
    QWidget *window = box->window();
    if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // Once the focus changes under way (the message's own) have ended, the box has the focus and its text is
    // selected, as after a box's own refusal.
    QTimer::singleShot(0, box.data(), [box] {
        // Qt drops this call when the box is destroyed first, as the box is the timer's context; a
        // box hidden in the meantime is left alone.
        if (!box || !box->isVisible())
            return;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    });
}

bool RefusalTold(const std::optional<FigureRefusal> &refusal)
{
    if (refusal)
        RefusalTell(*refusal);
    return refusal.has_value();
}

FigureRefusedError::FigureRefusedError(const FigureRefusal &refusal)
    : errors::ToldError(ErrorNumbers::InvalidProcedureCall, refusal.message)
{}

} // namespace binding
