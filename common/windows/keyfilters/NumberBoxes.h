#pragma once
// Every number box of the program reads what it is left with through one reader (NumberReading) before the
// window's own handling sees it: a text that is no number, too large or too small to hold, negative or 0 where
// the quantity cannot be, a decimal in a box of whole numbers, or outside the box's range (format::reading::
// RangeOf), gets the box's message, and the box goes back to its last good text with the focus; an emptied box
// goes back to it silently (its field stays as it was). A window's handlers therefore only ever see a good
// number.
//
// The guard is one application event filter (InstallNumberBoxGuard), installed at start-up. It knows a number
// box by its key filter, its binding tag (Digits, Format, StoredUnits, UnitsControl), its names (QuantityKinds.h)
// or an explicit SetQuantity; read-only and disabled boxes are left alone. A window closed while its focus box
// holds a refused text (the close box, a close from code) stays open after the box's message, as Exit does.
// A window that loses the activation (another window, a menu, a popup) leaves its box as it is: a refused text
// stays as typed, edited, and is judged when the user leaves the box or runs a command.
// An Alt+letter that runs no command types nothing into any text box.
#include "common/format/NumberReading.h"

#include <QString>

class QAction;
class QEvent;
class QLineEdit;
class QWidget;

namespace keyfilters {

// Marks a box as a number box of that quantity, whatever its names say.
void SetQuantity(QLineEdit *box, format::reading::Quantity quantity);

// Whether the box holds a number, and which quantity.
bool IsNumberBox(const QLineEdit *box, format::reading::Quantity *quantity = nullptr);

// What a text means in the box: read for its quantity and, in a box of whole numbers (a count's key filter,
// an integer field, a format without decimals), refused as a decimal. A 0 that the stored figure's rule takes as
// "not given yet" is taken only where the window shows 0 for a new record: typed into an efficiency (90 %), a
// ratio (1) or a duty cycle (50 %), it is refused.
format::reading::Reading ReadNumberBox(const QLineEdit *box, const QString &text);

// The box as the user knows it, in the language shown: the caption beside it (its buddy label, or the label or
// mark box before it on its row), else the title of the frame it stands in, else its name.
QString BoxCaption(const QLineEdit *box);

// Checks the text the box is left with, when the user has typed into it (a text the window put there is the
// window's to judge when it computes or saves).
// A refused text is reported with the box's message and replaced by the last good text, and the box takes the
// focus back with its text selected; an empty text is replaced silently. False when the text was replaced.
bool CheckLeave(QLineEdit *box);

// Whether a window's own handling of a box being left may act on its text (format its number, put its default
// into it, store it): not while it holds a text the user typed that the box refuses, or emptied it. The window
// has then lost the activation with the box (to another window, a menu or a popup), which left nothing: the
// text stays as typed, with its edited mark, until the user comes back to it; leaving the box for another
// control has already given it back its last good number.
bool HoldsTakenText(const QLineEdit *box);

// The same for a window's handling of the box's focus out: a box left for another control has been judged
// already (a refused text has its last good number back), one whose window lost the activation has not, and
// its text is acted on only when taken.
bool MayActOnFocusOut(const QLineEdit *box, const QEvent *focusOut);

// Whether the focus out leaves the box for another control of its window (Tab, a click, a mnemonic), not for
// another window, a menu or a popup as the window loses the activation. A window's own rule with a message of its
// own (a range the box itself does not know) judges a box only then, and otherwise when the user comes back to it
// and leaves it or runs a command.
bool LeftForAnotherControl(const QEvent *focusOut);

// Whether the box being edited in the window (its focus box) holds a taken text (HoldsTakenText); true where the
// focus is in no number box. A window's own handling of its showing or its activation (shown anew, restored from
// minimised, activated) moves the focus, refills or reads its boxes only while it does: a refused text stays as
// typed, with its edited mark, and keeps the focus until the user leaves the box or runs a command.
bool FocusBoxHoldsTakenText(const QWidget *window);

// Lets a command that changes neither a box nor anything stored (Copy) run while the box being edited holds a
// text it refuses; every other command of a menu, a tool bar or a key waits for the box to be mended.
void RunsOverRefusedText(QAction *command);

// Judges the box as leaving it for another control does, before a command reads it: a refused text the user typed
// gets the box's message and its last good text, and the box the focus; an emptied box gets its number back
// silently and holds nothing up. False when a refused text was replaced.
bool CheckBeforeCommand(QLineEdit *box);

// The same for the box being edited in the window (its focus box), before the window is left by a way that moves
// no focus (the close box, a close from code). False when a refused text was replaced: the window stays, the box
// has the focus again.
bool CheckFocusedBox(QWidget *window);

// The text the box held when the user last entered it (what a refused text is replaced by). The guard takes it
// again as the user starts typing over a text the window put there, so a box shown anew while it kept the focus
// gives that back.
void RememberGoodText(QLineEdit *box);

// Installs the guard on the application (once; a second call does nothing).
void InstallNumberBoxGuard();
// Takes it off again (a test of a window's own handling without it).
void RemoveNumberBoxGuard();

} // namespace keyfilters
