/*
 * Moves unit texts between a plain spelling ("^2", "^3", "micro", "deg ") and single signs for
 * them. StandardizedUnits takes several spellings and gives the plain one; UnitsShown goes either
 * way, sign by sign, and expects the plain spelling or the signs themselves. Both end in
 * UnitCodePad, so every result has the same width and can be compared whole.
 */
#include "common/units/UnitCodes.h"

#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"

#include <QStringList>

namespace units {

QString DefaultUnitsSection() { return QStringLiteral("Default Units 440"); }

namespace {

const QChar SuperTwo(0x00B2);
const QChar SuperThree(0x00B3);
// This and the Greek letter below look alike but are different characters: both are understood on
// reading, and only this one is put into shown units.
const QChar MicroSign(0x00B5);
const QChar GreekMu(0x03BC);
const QChar DegreeSign(0x00B0);

// Replaces the first occurrence only.
void ReplaceFirst(QString &text, const QString &find, const QString &replacement)
{
    const qsizetype at = text.indexOf(find);
    if (at >= 0)
        text.replace(at, find.size(), replacement);
}

// A "?" stands where a superscript was lost; the name before it tells which.
void RepairLostExponent(QString &text)
{
    static const QStringList cubed = {QStringLiteral("lb/in"), QStringLiteral("oz/in"), QStringLiteral("kg/m")};
    static const QStringList squared = {QStringLiteral("lb-ft-s"), QStringLiteral("lb-in-s"), QStringLiteral("oz-in-s"),
                                        QStringLiteral("kg-m"),    QStringLiteral("kg-cm"),   QStringLiteral("gm-cm"),
                                        QStringLiteral("in/s"),    QStringLiteral("ft/s"),    QStringLiteral("m/s"),
                                        QStringLiteral("mm/s"),    QStringLiteral("cm/s"),    QStringLiteral("rev/s"),
                                        QStringLiteral("deg/s"),   QStringLiteral("rad/s")};
    const qsizetype at = text.indexOf(u'?');
    if (at < 0)
        return;
    // The whole text before the mark must match: "kg/m?" becomes "kg/m^3" and "kg-m?" becomes
    // "kg-m^2", while a name in neither list keeps its "?".
    const QString before = text.left(at);
    if (cubed.contains(before))
        text.replace(at, 1, QStringLiteral("^3"));
    else if (squared.contains(before))
        text.replace(at, 1, QStringLiteral("^2"));
}

} // namespace

// Adds a full width of blanks and cuts to the width, which pads a short text and shortens one that
// is too long.
QString UnitCodePad(const QString &text) { return (text + QString(UnitCodeLength, u' ')).left(UnitCodeLength); }

QString StandardizedUnits(const QString &text)
{
    QString code = text;
    // "in/s2" becomes "in/s^2"; the test for "^2" keeps a text already in that form from turning
    // into "in/s^^2".
    if (code.contains(u'2') && !code.contains(QStringLiteral("^2")))
        ReplaceFirst(code, QStringLiteral("2"), QStringLiteral("^2"));
    if (code.contains(u'3') && !code.contains(QStringLiteral("^3")))
        ReplaceFirst(code, QStringLiteral("3"), QStringLiteral("^3"));
    ReplaceFirst(code, SuperTwo, QStringLiteral("^2"));
    ReplaceFirst(code, SuperThree, QStringLiteral("^3"));
    RepairLostExponent(code);
    if (code.contains(MicroSign))
        ReplaceFirst(code, MicroSign, QStringLiteral("micro"));
    else
        ReplaceFirst(code, GreekMu, QStringLiteral("micro"));
    ReplaceFirst(code, DegreeSign, QStringLiteral("deg "));
    // Padding comes last because the replacements lengthen the text: a code that came in padded
    // gives up trailing blanks to stay at the width.
    return UnitCodePad(code);
}

namespace {

// Each sign has its own switch. Where one is off, the sign is spelled out, so a text that already
// holds it still comes out plain.
QString UnitsShown(const QString &text, bool superscripts, bool mu, bool degrees)
{
    QString shown = text;
    if (superscripts) {
        ReplaceFirst(shown, QStringLiteral("^2"), SuperTwo);
        ReplaceFirst(shown, QStringLiteral("^3"), SuperThree);
    } else {
        ReplaceFirst(shown, SuperTwo, QStringLiteral("^2"));
        ReplaceFirst(shown, SuperThree, QStringLiteral("^3"));
    }
    if (mu)
        ReplaceFirst(shown, QStringLiteral("micro"), MicroSign);
    else
        ReplaceFirst(shown, MicroSign, QStringLiteral("micro"));
    // The blank is part of the match: "deg/s" stays in letters, and a bare "deg" turns into the
    // sign only once it is padded.
    if (degrees)
        ReplaceFirst(shown, QStringLiteral("deg "), DegreeSign);
    else
        ReplaceFirst(shown, DegreeSign, QStringLiteral("deg "));
    // A sign is shorter than its spelling, so the text is filled up to the width again.
    return UnitCodePad(shown);
}

} // namespace

QString DisplayUnits(const QString &text)
{
    // Read at each call, so units follow the flags as they are at that moment.
    const state::ModeFlags &flags = Flags();
    return UnitsShown(text, flags.SuperscriptsAvailable, flags.MuAvailable, flags.DegreesAvailable);
}

// Uses the signs whatever the flags say; those govern only DisplayUnits.
QString PrintedUnits(const QString &text) { return UnitsShown(text, true, true, true); }

QString DefaultUnitDisplay(const QString &unitType)
{
    // The setting may hold any spelling StandardizedUnits takes; an empty one comes out as blanks.
    return DisplayUnits(StandardizedUnits(settings::GetSetting(DefaultUnitsSection(), unitType)));
}

} // namespace units
