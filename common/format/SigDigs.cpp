#include "common/format/SigDigs.h"

#include "foundation/errors/CheckedMath.h"
#include "common/format/DecimalDigits.h"
#include "common/format/NumberFormat.h"

#include <cmath>
#include <cstdlib>

namespace format {
namespace {

// The exponent the value shows in scientific notation with six significant digits.
int DecimalExponent(float value) { return format::RoundedToSignificant(format::DigitsOf(value), 6).Exponent(); }

// value x 10^power, with the division by an exact power of ten for negative powers.
double Scaled(double value, int power)
{
    return power >= 0 ? value * std::pow(10.0, power) : value / std::pow(10.0, -power);
}

} // namespace

QString SigDigsFormat(float value, std::int16_t digits)
{
    const int exponent = DecimalExponent(value);
    const int power = digits - 1 - exponent;
    const std::int32_t scaled = CheckedMath::RoundToLong(Scaled(value, power));

    // The text is the whole number `scaled` with its decimal point moved `power` places left.
    QString number = QString::number(std::abs(static_cast<std::int64_t>(scaled)));
    const QChar separator = format::DecimalSeparator();
    QString text;
    if (exponent <= -5 || exponent >= 7) {
        const int shownExponent = scaled == 0 ? 0 : static_cast<int>(number.size()) - 1 - power;
        const int decimals = std::max(digits - 1, 0);
        text = number.left(1) + separator + number.mid(1).leftJustified(decimals, u'0', true) + u'E' +
               (shownExponent < 0 ? QStringLiteral("-") : QString()) +
               QString::number(std::abs(shownExponent)).rightJustified(2, u'0');
    } else if (power > 0) {
        number = number.rightJustified(power + 1, u'0');
        text = number.left(number.size() - power) + separator + number.right(power);
    } else {
        text = scaled == 0 ? number : number + QString(-power, u'0');
    }
    return scaled < 0 ? u'-' + text : text;
}

} // namespace format
