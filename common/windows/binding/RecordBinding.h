#pragma once
// Loading a window from the current row of a recordset and saving it back, by the keys of its
// controls' tags ("Field=sngLead;Digits=3;UnitType=Length;Default=0.0;").
//
//     if (!binding::RecordToForm(*Databases().tblLeadScrews, this))
//         return;                                   // the user saw why; abandon the window
//     ...
//     rs.Edit();
//     binding::FormToRecord(rs, this);
//     rs.Update();
//
// The controls are visited in the window's control order (binding/Controls.h). The binding key is
// "Field" unless the caller names another, so one window can be filled from several rows.
// Setting a value raises the control's own change signals (textChanged, toggled,
// currentIndexChanged, ...), as a user's edit would: a window that must not react while it loads
// keeps a loading flag.
#include <QString>

class QWidget;
namespace dao {
class Recordset;
}

namespace binding {

// Shows the current row in the window's bound controls. Text fields read Null as the empty text;
// a `UnitType` control shows the unit in display form; a text box or label prints the value by its
// `Digits` or `Format`; a combo box without `Format` shows nothing for a blank value; a check box
// keeps its state for Null; an option button is selected when the value is a leading part of its
// caption (any case), or with `RC` of that text in English or German.
// On a failure (a field the recordset lacks, no current row, a value no number where `Digits` asks
// for one, a value a drop-down list does not hold) shows one message box with the error, the
// control's name and the value read last, and returns false: the caller abandons the window.
// Controls filled before the failure stay filled.
bool RecordToForm(dao::Recordset &rs, QWidget *window, const QString &bindingKey = QStringLiteral("Field"));

// Writes the bound controls into the row the caller put into edit or add-new state; the caller
// updates the row afterwards. An empty text box, or one whose text is no number (a lone sign or
// decimal separator), leaves a single or 16-bit integer field unchanged;
// a text box on a date field writes the date it reads as, else Null; a check box writes True only
// when checked; the selected option button writes its caption in English (by its `RC`) whatever the
// language shown, cut to the field's size, without blanks around it, unless the stored text already names
// it (in either language, as an earlier version stored it) and no other option of the field. Unit texts
// are written as unit codes. In edit mode a control that still shows what showing the row put there
// (binding::RememberShown), or a text box that shows what its field's stored value shows as, is not
// written: an untouched field keeps its stored value exactly, a Null stays Null. A box that shows a typed
// number with fewer digits (ControlValueFormat) writes the number typed. A new row takes every control.
// Failures pass to the caller; fields written before stay in the edit.
void FormToRecord(dao::Recordset &rs, QWidget *window, const QString &bindingKey = QStringLiteral("Field"));

// Puts each control's `Default` in (a number written with "." in the user's decimal separator; a
// check box checked only for "True"; an option button selected when it is its caption), or
// selects an option button by `DefaultRC`. Controls with neither key keep their values.
void FormDefaultsSet(QWidget *window);

// Re-prints a value control after an edit: an empty text or a lone "-" becomes its `Default` as
// written, and so does a text that is no number (a lone decimal separator) in a control with `Digits`
// or `Format`; otherwise the number by `Digits`, else by `Format` (the box keeps the typed number to
// be stored: binding::TextToStore). Printing a number again changes nothing stored, so a text box
// raises no change signal for it: a window's change flag counts only what changed.
void ControlValueFormat(QWidget *control);

// Empties the bound text boxes and labels that have neither `Default` nor `DefaultRC`. Reports a
// failure under "RecordClear" and returns false.
bool RecordClear(QWidget *window);

} // namespace binding
