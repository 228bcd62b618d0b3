/*
 * Computes motor dimensions by adding the adders of chosen options to a base value, and joins the
 * ticked magnet-way lengths into one text.
 */
#include "catalog_admin/records/DimensionTotals.h"

#include "foundation/errors/CheckedMath.h"
#include "catalog_admin/records/MotorOptions.h"

#include <QStringList>

namespace catalog_admin {
namespace {

float Add(float total, const QString &part, bool chosen)
{
    // Adds in double and narrows after each step, so a total is rounded once per adder. With base
    // 200, brake adder 40 and only the brake chosen, MotorLength gives 240.
    return chosen ? CheckedMath::ToSingle(double(total) + ComponentValue(part)) : total;
}

} // namespace

float MotorLength(const MotorDimensionParts &parts, const MotorDimensionChoices &choices)
{
    float total = ComponentValue(parts.baseLength);
    total = Add(total, parts.brakeLengthAdder, choices.brake);
    return Add(total, parts.sineEncoderLengthAdder, choices.sineEncoder);
}

float ShaftDiameter(const MotorDimensionParts &parts, const MotorDimensionChoices &choices)
{
    return Add(ComponentValue(parts.baseShaftDiameter), parts.sineEncoderBoreAdder, choices.sineEncoder);
}

float MotorWeight(const MotorDimensionParts &parts, const MotorDimensionChoices &choices)
{
    return Add(ComponentValue(parts.baseWeight), parts.brakeWeightAdder, choices.brake);
}

QString MagnetWayLengths(const bool ticked[5])
{
    static const char *const lengths[] = {"64 mm", "128 mm", "256 mm", "512 mm", "1024 mm"};
    QStringList chosen;
    // The caller's array must hold five flags in the order of lengths; the parameter is a plain
    // pointer, so its size is not checked.
    for (int i = 0; i < 5; ++i)
        if (ticked[i])
            chosen << QString::fromLatin1(lengths[i]);
    return chosen.join(QStringLiteral(", "));
}

} // namespace catalog_admin
