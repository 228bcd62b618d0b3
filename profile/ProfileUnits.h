#pragma once
// Units of the profile calculations: the fixed working units the formulas take, the user's display
// units (settings section "Default Units 440") in which computed values are shown, the value boxes that
// carry a window's text, unit and mark, and the box functions (ReadBox, ShowInBox, ...): the one place
// where a box's text becomes a number for the solvers and a solver's number becomes a box's text.
#include "profile/MoveSolution.h"

#include <QString>

#include <functional>
#include <optional>

namespace profile {

// Unit codes of one kind of mechanism: rotary (RPM, revs, sec, rad/s^2) or linear (mm/s, mm, sec, m/s^2).
struct UnitSet {
    QString speed;
    QString displacement;
    QString time;
    QString acceleration;
};

UnitSet WorkingUnits(bool rotary);

// The user's default units of the four quantities as 10-character codes; a missing setting gives
// 10 blanks (converting to it then fails with the conversion's own error).
UnitSet DefaultDisplayUnits(bool rotary);

// The user's default unit of one unit type ("Time", "Rotary Speed" ...), as a 10-character code.
QString DefaultUnitOf(const QString &unitType);

// A number the program wrote into a text to fewer digits than it has (a solver's result, a stored figure),
// with that text: while the text is unchanged the number is the full one, so that what is stored and
// computed from it is never the rounded text.
struct ShownFigure {
    float value = 0.0f;
    QString text;
};

// One input row of a profile window or block dialog: what its value box shows, what its unit list
// shows and whether its mark box is ticked.
struct ValueBox {
    QString text;
    QString units;
    bool marked = false;
    std::optional<ShownFigure> figure = std::nullopt; // the number behind `text` when the program wrote it
};

// The full number behind a text: the figure while the text is the one written with it.
std::optional<float> FigureBehind(const QString &text, const std::optional<ShownFigure> &figure);

// A box read again from its controls keeps the figure of the box it had shown, while its text is the same.
void KeepFigure(ValueBox &box, const ValueBox &before);

// How a solver's boxes are read: the profile window takes a blank or wrong number as 0 (in any unit); the block dialog and the segment list convert the text directly, and text that is no
// number raises 13.
enum class BoxReading { Lenient, Strict };

// The boxes of a move (speed, displacement, move time, acceleration; the accel time of a variable
// trapezoid).
struct MoveBoxes {
    ValueBox &speed;
    ValueBox &displacement;
    ValueBox &moveTime;
    ValueBox &acceleration;
    ValueBox *accelTime = nullptr;
};

// The number in a box as the profile window reads it: blank or not a number gives 0. Converted from the
// box's unit to `toUnits`; a figure other than 0 whose box has no unit raises the conversion's error (told plainly):
// it is never read in another unit.
float LenientValue(const ValueBox &box, const QString &toUnits);

// The number in a box converted from its unit to `toUnits`; text that is not a number raises 13.
float StrictValue(const ValueBox &box, const QString &toUnits);

// The plain number in the box (no conversion): blank or not a number gives 0. A box the program wrote
// gives the full number behind its text.
float BoxNumber(const ValueBox &box);
// The plain number in the box; text that is no number raises 13. The full number as with BoxNumber.
float StrictBoxNumber(const ValueBox &box);

// Shows a computed value: converted from `fromUnits` to `displayUnits`, written to `digits` significant
// digits (the full number kept behind the text), the unit list set to the display form of `displayUnits`.
void ShowInBox(ValueBox &box, float value, const QString &fromUnits, const QString &displayUnits, int digits = 4);
// Shows a value that is in `displayUnits` already.
void ShowInDisplayUnits(ValueBox &box, float value, const QString &displayUnits, int digits = 4);

// The value as shown: the number a text that shows `value` to `digits` significant digits holds when it is
// read as text. What is stored and computed further keeps the full number; this is only what a caption says.
float AsShown(float value, int digits = 4);
// Shows a computed value in a caption to `digits` significant digits and gives the value as shown.
float ShowCaption(QString &caption, float value, int digits);

// A box's value in a working unit by the reading rule.
float ReadBox(const ValueBox &box, const QString &workingUnits, BoxReading reading);

// The boxes read into numbers in the working units, in the order speed, displacement, move time,
// acceleration (only when `readsAcceleration`), accel time (when there is its box).
MoveInputs ReadMove(const MoveBoxes &boxes, bool rotary, BoxReading reading, bool readsAcceleration = true);
// The unit a solver computed a quantity in and the display unit it is shown in.
struct UnitPair {
    QString from;
    QString to;
};
UnitPair ShownUnits(MoveQuantityKind kind, const MoveSolution &solution, bool rotary, const UnitSet &display);

// The quantities a solver computed shown in the `display` units, in the order it computed them.
void ShowMove(MoveBoxes boxes, const MoveSolution &solution, bool rotary, const UnitSet &display);

// Solving a move in its boxes: ReadMove, `solve`, and ShowMove of an accepted solution (a refusal
// changes no box).
MoveSolution SolveInBoxes(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading,
                          const std::function<MoveSolution(const MoveInputs &)> &solve, bool readsAcceleration = true);

} // namespace profile
