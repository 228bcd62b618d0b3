/*
 * Turns the text of value boxes into numbers in the fixed working units, and solver results back
 * into box text. A solve runs through SolveInBoxes: ReadMove converts the boxes, the solver sees
 * plain numbers, and ShowMove writes what it computed in the display units. The box's figure ties
 * both directions together: ShowInDisplayUnits keeps the unrounded number beside the text, and the
 * readers prefer it while the text still matches.
 */
#include "profile/ProfileUnits.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "platform/settings/Settings.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"

namespace profile {

UnitSet WorkingUnits(bool rotary)
{
    if (rotary) {
        return {units::UnitCodePad(QStringLiteral("RPM")), units::UnitCodePad(QStringLiteral("revs")),
                units::UnitCodePad(QStringLiteral("sec")), units::UnitCodePad(QStringLiteral("rad/s^2"))};
    }
    return {units::UnitCodePad(QStringLiteral("mm/s")), units::UnitCodePad(QStringLiteral("mm")),
            units::UnitCodePad(QStringLiteral("sec")), units::UnitCodePad(QStringLiteral("m/s^2"))};
}

QString DefaultUnitOf(const QString &unitType)
{
    const QString text = settings::GetSetting(QStringLiteral("Default Units 440"), unitType);
    return units::UnitCodePad(units::StandardizedUnits(text));
}

UnitSet DefaultDisplayUnits(bool rotary)
{
    // The trailing blank is part of the setting's key ("Rotary " + "Speed"); time has one key for
    // both kinds.
    const QString kind = rotary ? QStringLiteral("Rotary ") : QStringLiteral("Linear ");
    return {DefaultUnitOf(kind + QStringLiteral("Speed")), DefaultUnitOf(kind + QStringLiteral("Displacement")),
            DefaultUnitOf(QStringLiteral("Time")), DefaultUnitOf(kind + QStringLiteral("Acceleration"))};
}

std::optional<float> FigureBehind(const QString &text, const std::optional<ShownFigure> &figure)
{
    // The texts must match exactly: "12.35" kept with 12.3456 gives 12.3456, while a retyped
    // "12.350" counts as new input.
    if (figure && figure->text == text)
        return figure->value;
    return std::nullopt;
}

void KeepFigure(ValueBox &box, const ValueBox &before)
{
    // Only the text is compared, so after a change of unit alone the full number is kept and read
    // in the new unit.
    if (FigureBehind(box.text, before.figure))
        box.figure = before.figure;
}

float BoxNumber(const ValueBox &box)
{
    if (const std::optional<float> figure = FigureBehind(box.text, box.figure))
        return *figure;
    return format::SingleFromText(box.text);
}

float LenientValue(const ValueBox &box, const QString &toUnits)
{
    const float value = BoxNumber(box);
    // An unused box may have neither number nor unit; returning here keeps the blank unit out of
    // the conversion.
    if (box.units.trimmed().isEmpty() && value == 0.0f)
        return value;
    return units::ValueConvert(value, box.units, toUnits); // a figure without its unit is told, never read in another
}

float StrictBoxNumber(const ValueBox &box)
{
    if (const std::optional<float> figure = FigureBehind(box.text, box.figure))
        return *figure;
    bool ok = false;
    const double value = format::LocaleNumber(box.text, &ok);
    if (!ok)
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    return CheckedMath::ToSingle(value);
}

float StrictValue(const ValueBox &box, const QString &toUnits)
{
    // A blank unit has no exemption here as in LenientValue: even 0 goes through the conversion.
    return units::ValueConvert(StrictBoxNumber(box), box.units, toUnits);
}

void ShowInBox(ValueBox &box, float value, const QString &fromUnits, const QString &displayUnits, int digits)
{
    // Converting before rounding makes the digits and the kept figure belong to the display unit:
    // 25.4 mm shown in inches keeps 1.
    ShowInDisplayUnits(box, units::ValueConvert(value, fromUnits, displayUnits), displayUnits, digits);
}

void ShowInDisplayUnits(ValueBox &box, float value, const QString &displayUnits, int digits)
{
    box.text = format::SigDigsFormat(value, static_cast<std::int16_t>(digits));
    // Copies the text just written, so it must follow that line; paired with the old text, the
    // figure would not be found again.
    box.figure = ShownFigure{value, box.text};
    box.units = units::DisplayUnits(displayUnits);
}

float AsShown(float value, int digits)
{
    // The temporary box carries no figure, which forces the text to be parsed: 12.3456 to 4 digits
    // comes back as 12.35.
    return StrictBoxNumber(ValueBox{format::SigDigsFormat(value, static_cast<std::int16_t>(digits)), {}, false});
}

float ShowCaption(QString &caption, float value, int digits)
{
    caption = format::SigDigsFormat(value, static_cast<std::int16_t>(digits));
    return AsShown(value, digits);
}

float ReadBox(const ValueBox &box, const QString &workingUnits, BoxReading reading)
{
    return reading == BoxReading::Lenient ? LenientValue(box, workingUnits) : StrictValue(box, workingUnits);
}

MoveInputs ReadMove(const MoveBoxes &boxes, bool rotary, BoxReading reading, bool readsAcceleration)
{
    const UnitSet work = WorkingUnits(rotary);
    MoveInputs in;
    in.speed = {ReadBox(boxes.speed, work.speed, reading), boxes.speed.marked};
    in.displacement = {ReadBox(boxes.displacement, work.displacement, reading), boxes.displacement.marked};
    in.moveTime = {ReadBox(boxes.moveTime, work.time, reading), boxes.moveTime.marked};
    in.acceleration.given = boxes.acceleration.marked;
    // A skipped box may hold text that is no number without raising 13 in a strict reading; its
    // mark is still passed on.
    if (readsAcceleration)
        in.acceleration.value = ReadBox(boxes.acceleration, work.acceleration, reading);
    if (boxes.accelTime)
        in.accelTime = {ReadBox(*boxes.accelTime, work.time, reading), boxes.accelTime->marked};
    return in;
}

UnitPair ShownUnits(MoveQuantityKind kind, const MoveSolution &solution, bool rotary, const UnitSet &display)
{
    const UnitSet work = WorkingUnits(rotary);
    switch (kind) {
    case MoveQuantityKind::Speed: return {work.speed, display.speed};
    case MoveQuantityKind::Displacement: return {work.displacement, display.displacement};
    case MoveQuantityKind::MoveTime:
    case MoveQuantityKind::AccelTime: break;
    case MoveQuantityKind::Acceleration:
        // A solver may give revs instead of the working rad/s^2; taking one for the other would be
        // wrong by a factor of 2 pi.
        return {solution.accelerationInRevs ? QStringLiteral("rev/s^2") : work.acceleration, display.acceleration};
    }
    return {work.time, display.time};
}

void ShowMove(MoveBoxes boxes, const MoveSolution &solution, bool rotary, const UnitSet &display)
{
    // `boxes` is a copy, but its members refer to the caller's boxes, so the writes reach them.
    for (const MoveSolution::Computed &c : solution.computed) {
        ValueBox *box = c.kind == MoveQuantityKind::Speed          ? &boxes.speed
                        : c.kind == MoveQuantityKind::Displacement ? &boxes.displacement
                        : c.kind == MoveQuantityKind::MoveTime     ? &boxes.moveTime
                        : c.kind == MoveQuantityKind::Acceleration ? &boxes.acceleration
                                                                   : boxes.accelTime;
        // A computed accel time is dropped when the move has no box for it.
        if (!box)
            continue;
        const UnitPair units = ShownUnits(c.kind, solution, rotary, display);
        ShowInBox(*box, c.value, units.from, units.to);
    }
}

MoveSolution SolveInBoxes(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading,
                          const std::function<MoveSolution(const MoveInputs &)> &solve, bool readsAcceleration)
{
    // All boxes are read before one is written, so an error in reading or solving leaves them
    // unchanged.
    const MoveSolution solution = solve(ReadMove(boxes, rotary, reading, readsAcceleration));
    if (!solution.outcome.rejected)
        ShowMove(boxes, solution, rotary, display);
    return solution;
}

} // namespace profile
