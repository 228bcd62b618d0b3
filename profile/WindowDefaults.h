#pragma once
// Tag-driven helpers of the profile window: the user's default unit in every unit list, the tag defaults
// in every control, and the value format a value box takes when it is left.
class QWidget;
class QLineEdit;

namespace ProfileWindowDefaults {

// Every unit list (tag UnitType) shows the user's default unit of its type (settings section
// "Default Units 440"); a list without a default shows its first entry.
void DefaultUnitsApply(QWidget *window);

// Every value box and label takes its tag Default (a "." in a number default becomes the user's decimal
// separator), check boxes are ticked when the default is "True".
void FormDefaultsSet(QWidget *window);

// A box left empty or holding "-" shows its tag Default; otherwise its number is written again to the
// tag's Digits significant digits.
void ControlValueFormat(QLineEdit *box);

} // namespace ProfileWindowDefaults
