#pragma once
// Making the controls of the part windows: each control gets its name and its tag; captions come from
// the string table by the tag's RC key when the window calls texts::FormCaptionsLoad. And the
// density pick list both part editors open.
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mechanisms {

// The layout both part editors share, in pixels: outer margin, gap between controls, width of a value box.
constexpr int kMargin = 10;
constexpr int kGap = 4;
constexpr int kBoxW = 80;

// A control's preferred width.
int HintWidth(const QWidget *control);
// A small button as wide as its caption (push buttons hint at a minimum width of their own).
int CaptionWidth(const QPushButton *button);

QLabel *NewLabel(QWidget *parent, const QString &name, int rc);
QPushButton *NewButton(QWidget *parent, const QString &name, int rc);
// A value box bound by its tag ("Field=...;Default=...;...").
QLineEdit *NewValueBox(QWidget *parent, const QString &name, const QString &tag);
// A drop-down unit list of a unit type, bound to its unit field.
QComboBox *NewUnitList(QWidget *parent, const QString &name, const QString &unitType, const QString &field);
// Element `index` of an option-button array (named "name(index)") bound to `field`; the default one
// carries DefaultRC.
QRadioButton *NewOption(QWidget *parent, const QString &name, int index, int rc, const QString &field, bool isDefault);

// Opens the density list over `editor` (raised first); a chosen density goes to `box` in the unit it sets
// in `units`.
void DensityPick(QWidget *editor, QLineEdit *box, QComboBox *units);

} // namespace mechanisms
