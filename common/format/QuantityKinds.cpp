#include "common/format/QuantityKinds.h"

#include <QRegularExpression>
#include <vector>

namespace NumberReading {
namespace {

struct NameRule {
    QRegularExpression pattern;   // on the name without its type prefix (txt, sng, int, lng, cmb)
    Quantity quantity;
};

// Read top down: the first rule that matches decides. Quantities that may be negative come first, so that
// "TcAltTemp" (a torque at another temperature) or "SlideElev" stay free.
const std::vector<NameRule> &NameRules()
{
    static const std::vector<NameRule> rules = [] {
        const auto rule = [](const char *pattern, Quantity q) {
            return NameRule{QRegularExpression(QLatin1String(pattern)), q};
        };
        return std::vector<NameRule>{
            rule("MoveTime|^Tm", Quantity::Positive),
            rule("Time$|Dwell|LineWidth", Quantity::NotNegative),
            rule("Temp|Elev|Angle|Incline|Offset|Position|Force|Thrust|Torque|^Tq|^T[cp]|Accel|^Al|^Dec", Quantity::Free),
            rule("Lead|Pitch|Dia|^OD|^ID|Radius|^Eff|Ratio|^Gr[0-9]|^sngGr|Margin|Volt|VBus|Freq|Width|Height|FontSize",
                 Quantity::Positive),
            rule("Weight|Mass|^W[A-Za-z]?$|^Wp|Inertia|^J|Speed|RPM|^N$|^Nft|^Nm|^NRange|Current|^I[cp]|^I30|Count|"
                 "Length|Thick|Density|Percent|Pct|Duty|Inductance|^Ind|Power|^Kb|^Kt|Humidity|"
                 "Friction|^Cof|Digits|^L$|Backlash|Derate",
                 Quantity::NotNegative),
        };
    }();
    return rules;
}

// Unit types, for boxes whose names say nothing.
Quantity QuantityOfUnitType(const QString &unitType, bool *known)
{
    *known = true;
    static const char *const positive[] = {"Lead"};
    static const char *const notNegative[] = {"Mass", "Inertia", "Density", "Linear Density", "Linear Speed",
                                              "Rotary Speed", "Time", "Inductance", "Power", "Torque Constant",
                                              "Force Constant", "Rotary BEMF Constant", "Linear BEMF Constant",
                                              "Viscous Damping"};
    for (const char *type : positive)
        if (unitType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return Quantity::Positive;
    for (const char *type : notNegative)
        if (unitType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return Quantity::NotNegative;
    *known = !unitType.isEmpty();
    return Quantity::Free;
}

QString WithoutPrefix(const QString &name)
{
    static const QRegularExpression prefix(QStringLiteral("^(txt|sng|int|lng|dbl)(?=[A-Z0-9])"));
    QString stripped = name;
    return stripped.remove(prefix);
}

bool QuantityOfName(const QString &name, Quantity *quantity)
{
    const QString stripped = WithoutPrefix(name);
    if (stripped.isEmpty())
        return false;
    for (const NameRule &rule : NameRules()) {
        if (rule.pattern.match(stripped).hasMatch()) {
            *quantity = rule.quantity;
            return true;
        }
    }
    return false;
}

} // namespace

bool QuantityOf(const BoxNames &names, Quantity *quantity)
{
    if (QuantityOfName(names.field, quantity) || QuantityOfName(names.box, quantity)) {
        // A catalog rating is never negative, torques and forces included; its temperatures may be.
        if (names.catalogValue && *quantity == Quantity::Free
            && names.unitType.compare(QLatin1String("Temperature"), Qt::CaseInsensitive) != 0)
            *quantity = Quantity::NotNegative;
        return true;
    }
    bool known = false;
    const Quantity byUnits = QuantityOfUnitType(names.unitType, &known);
    if (known) {
        *quantity = byUnits;
        return true;
    }
    if (names.catalogValue) {   // a catalog value whose name says nothing is a rating: never negative
        *quantity = Quantity::NotNegative;
        return true;
    }
    return false;
}

} // namespace NumberReading
