#pragma once
// Putting one field value into a bound control, the part that loading a window from a record and
// showing a catalog record share.
#include "platform/dao/Value.h"

class QRadioButton;
class QWidget;

namespace binding {

// `optionsByRc`: an option button with `RC` matches the value by that text in either language.
void ShowValue(QWidget *control, const dao::Value &value, bool optionsByRc);

// Whether a stored text names the option as loading a window reads it: by the option's `RC` text in either
// language, else by its caption.
bool OptionNames(QRadioButton *option, const QString &value);

// The value as text for messages and unit codes: Null gives the empty text.
QString PlainText(const dao::Value &value);

} // namespace binding
