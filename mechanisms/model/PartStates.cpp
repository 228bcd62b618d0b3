/*
 * Translates between a part's state and the letter stored for it. The two functions undo each
 * other for the three named states, and anything else ends as Default in both directions.
 */
#include "mechanisms/model/PartStates.h"

namespace mechanisms {

QString Letter(const QString &state)
{
    if (state == Valid)
        return QStringLiteral("V");
    if (state == Invalid)
        return QStringLiteral("I");
    return QStringLiteral("D");
}

QString FromLetter(const dao::Value &letter)
{
    if (dao::IsNull(letter))
        return Default;
    const QString text = letter.toString();
    if (text == QLatin1String("V"))
        return Valid;
    if (text == QLatin1String("I"))
        return Invalid;
    return Default;
}

} // namespace mechanisms
