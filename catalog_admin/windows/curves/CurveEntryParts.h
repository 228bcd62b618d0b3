#pragma once
// Controls and behaviours the curve-entry windows share: the fixed-pitch point lists, the unit lists, the
// test-speed box, the exit picture, Escape, and opening another window of the program modal.
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace curve_windows {

// A label; `text` > 0 takes its caption from the string table ("RC"), else `fixed` is its caption.
QLabel *MakeLabel(QWidget *parent, const char *name, int index, std::int32_t text, const QString &fixed = QString());
QLineEdit *MakeBox(QWidget *parent, const char *name, const QString &tag = QString());
QPushButton *MakeButton(QWidget *parent, const char *name, std::int32_t text, const QString &fixed = QString());
// A drop-down list of the units of a unit type ("Rotary Speed", "Torque", "Linear Speed", "Force").
QComboBox *MakeUnitList(QWidget *parent, const char *name, const char *unitType);
// A point list: fixed-pitch font, one tab stop ten average characters in, wide enough for a speed and a
// value of the list's format.
QListWidget *MakePointList(QWidget *parent, const char *name);
// The picture button that closes the window (pictures 186, and 185 while pressed).
QPushButton *MakeExitPicture(QWidget *window);

// Shows a curve's stored unit in a unit list: the entry of that unit, or for a unit the list does not
// offer an entry added for it. An empty unit leaves the list as it is.
void ShowUnit(QComboBox *list, const QString &units);

// A number box: its whole text selected when it takes the focus, keys through the number filter (no
// minus sign with `positiveOnly`), and on leaving the box re-shown by its tag (Default, Digits, Format):
// a lone "-" is emptied, or becomes the Default.
void WatchNumberBox(QLineEdit *box, bool positiveOnly = false);

// A box of a curve point's speed or value: a number box as above that takes no negative number, whatever the
// curve's kind (torque, force, speed), so every curve entry and the point dialog hold the same rule.
void WatchPointBox(QLineEdit *box, bool positiveOnly = false);

// Runs `left` when the control loses the focus to another control of the program (not when a popup or
// another window takes it).
void OnFocusLeft(QWidget *control, std::function<void()> left);

// Escape presses `escape`. Called when the window's boxes are made (their key filters installed).
void WatchWindowKeys(QWidget *window, QPushButton *escape);

// Opens a window of the program by name with its properties, loads it and shows it modal; false when it
// is not available.
bool ShowModalWindow(const QString &name, const QVariantMap &properties, QWidget *parent);

// The reading of the setting "FlipAxes": only "True" puts speed on the horizontal axis.
bool SpeedOnX();

} // namespace curve_windows
