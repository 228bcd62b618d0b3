#pragma once
// The controls of a window as the binding procedures see them.
//
// Order: a window's controls are visited in the order the window created them, depth first (a
// container's controls follow the container). That is the order of QObject::findChildren, so it is
// fixed by the window's constructor; where several controls match, the last one visited wins.
// Widgets that a composite control makes for itself (a combo box's line edit, a spin box's editor)
// carry no tag and are passed over by every tag-driven procedure.
//
// Control arrays: several controls share one objectName and each holds its element number in the
// dynamic property "index" (SetControlIndex). A control without the property is no array element.
//
// Kinds and their main value:
//   text box    QLineEdit, QPlainTextEdit, QTextEdit      its text
//   label       QLabel                                    its caption
//   combo box   QComboBox                                 its current text (index -1: empty)
//   check box   QCheckBox                                 0 unchecked, 1 checked, 2 greyed
//   option      QRadioButton                              selected or not
//   other       any widget with a USER property           that property (QSpinBox: value ...)
#include <QList>
#include <QString>
#include <QVariant>

class QRadioButton;
class QWidget;

namespace binding {

enum class ControlKind { TextBox, Label, ComboBox, CheckBox, OptionButton, Other };

inline constexpr char ControlIndexProperty[] = "index";

ControlKind KindOf(const QWidget *control);

// The window's controls in their visiting order.
QList<QWidget *> WindowControls(const QWidget *window);

void SetControlIndex(QWidget *control, int index);
// The element number, or -1 for a control that is no array element.
int ControlIndex(const QWidget *control);

// The first control of the window with this name and, when `indexText` is not empty, whose element
// number equals it as a number; nullptr when none. An index text that is no number finds nothing.
QWidget *FindControl(const QWidget *window, const QString &name, const QString &indexText = QString());

// The main value as text (check box "0"/"1"/"2", option button "True"/"False").
QString MainText(const QWidget *control);
// Sets the main value from a text. A drop-down list selects its equal entry (exact, else without
// regard to case) and raises 383 when it has none; other kinds take the text as it is.
void SetMainText(QWidget *control, const QString &text);

// Text boxes, labels and combo boxes: their text; other kinds: the empty text.
QString TextOf(const QWidget *control);

// What a control showed when its field's value was shown (binding::ShowValue notes it): a save in edit mode
// leaves the field of a control that still shows it untouched, so an untouched field keeps its stored value
// exactly (never rounded to the control's digits, a Null never made 0 or No).
void RememberShown(QWidget *control);
bool StillShown(const QWidget *control, const QString &textToStore);

// A box may show a typed number with fewer digits than typed, but what is stored is the number typed:
// RememberTypedText notes the typed text behind the text shown, and TextToStore gives the typed text while
// the box still shows that text (its own text once it shows anything else).
void RememberTypedText(QWidget *control, const QString &typed, const QString &shown);
QString TextToStore(const QWidget *control);

// Selects or deselects an option button. Deselecting works also on the checked button of an
// exclusive group, which Qt would otherwise refuse.
void SetOptionSelected(QRadioButton *option, bool selected);

// A check box's state as the numbers the tags and records use: 0, 1 or 2 (greyed).
int CheckValue(const QWidget *checkBox);
void SetCheckValue(QWidget *checkBox, int value);

} // namespace binding
