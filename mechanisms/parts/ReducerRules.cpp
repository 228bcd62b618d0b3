/*
 * Tells the two reducer types apart, decides whether the editor may be left, and works out the
 * ratio to store and the inertia of a pulley. The checks for boxes and for a stored row both
 * reduce their values to floats and end in the numeric ExitCheck, so one judgement serves both.
 * EffectiveRatio and PulleyInertiaCalculate convert their figures to fixed units before they
 * calculate.
 */
#include "mechanisms/parts/ReducerRules.h"

#include "platform/dao/Recordset.h"
#include "common/texts/ResStringMatches.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/Reducers.h"
#include "mechanisms/parts/PartInertiaInputs.h"

#include <array>

namespace mechanisms {

namespace {

using D = database::SharedDatabases;

const std::array<ReducerType, 2> kTypes{{
    {"Reducer 1", &D::tblReducer1, "Reducer1ID", 3027, true},
    {"Reducer 2", &D::tblReducer2, "Reducer2ID", 3029, false},
}};

float Number(const QString &text) { return mechanisms::part_inertia::BoxNumber(text); }

float StoredMm(dao::Recordset &row, const char *value, const char *units)
{
    return units::ValueConvert(row.Get(QLatin1String(value)), row.Get(QLatin1String(units)), QStringLiteral("mm"));
}

} // namespace

const ReducerType *FindType(const QString &reducerType)
{
    for (const ReducerType &type : kTypes) {
        if (reducerType == QLatin1String(type.name))
            return &type;
    }
    return nullptr;
}

ExitRefusal ExitCheck(bool gearboxChosen, float ratio, float inputDiameter, float outputDiameter)
{
    // With a gearbox the pulley diameters are not looked at, so zeros left in them do not hold up
    // Exit.
    if (gearboxChosen)
        return ratio == 0.0f ? ExitRefusal::ZeroGearRatio : ExitRefusal::None;
    // No units are needed here, because a length of 0 is 0 in mm and in inches alike.
    if (inputDiameter == 0.0f || outputDiameter == 0.0f)
        return ExitRefusal::ZeroPulleyDiameter;
    return ExitRefusal::None;
}

ExitRefusal ExitCheck(bool gearboxChosen, const QString &ratio, const QString &inputDiameter,
                      const QString &outputDiameter)
{
    return ExitCheck(gearboxChosen, Number(ratio), Number(inputDiameter), Number(outputDiameter));
}

ExitRefusal StoredExitCheck(const dao::Value &define, const dao::Value &ratio, const dao::Value &inputDiameter,
                            const dao::Value &outputDiameter)
{
    const auto figure = [](const dao::Value &value) { return dao::IsNull(value) ? 0.0f : dao::ToSingle(value); };
    // Null is tested before the text is taken. A Null definition falls through to the pulley
    // check, so a row with Null diameters gives ZeroPulleyDiameter.
    const bool gearbox = !dao::IsNull(define) && texts::ResStringMatches(define.toString(), 1976);
    return ExitCheck(gearbox, figure(ratio), figure(inputDiameter), figure(outputDiameter));
}

std::optional<float> EffectiveRatio(dao::Recordset &row)
{
    const dao::Value define = row.Get(QStringLiteral("ReducerDefine"));
    const QString text = dao::IsNull(define) ? QString() : define.toString();
    if (texts::ResStringMatches(text, 1976)) {
        const dao::Value ratio = row.Get(QStringLiteral("sngGr"));
        if (dao::IsNull(ratio))
            return std::nullopt;
        return dao::ToSingle(ratio);
    }
    if (texts::ResStringMatches(text, 1975)) {
        const float input = StoredMm(row, "sngDip", "strDipUnits");
        const float output = StoredMm(row, "sngDop", "strDopUnits");
        // The input is tested before the output, so two diameters of 0 give 1 and not an empty
        // result.
        if (input == 0.0f)
            return 1.0f;
        if (output == 0.0f)
            return std::nullopt;
        // An output pulley of 200 mm with an input pulley of 50 mm gives 4.
        return engineering::PulleyRatio(output, input);
    }
    return std::nullopt;
}

float PulleyInertiaCalculate(const PulleyDimensions &pulley)
{
    engineering::Pulley disc;
    disc.inertiaBy = engineering::PulleyInertiaBy::Dimensions;
    // Each figure is brought to the unit its field of the disc is named for: a thickness of 2.5 cm
    // goes in as 25.
    disc.thicknessMm = units::ValueConvert(Number(pulley.thickness), pulley.thicknessUnits.trimmed(),
                                           QStringLiteral("mm"));
    disc.diameterMm = units::ValueConvert(Number(pulley.diameter), pulley.diameterUnits.trimmed(),
                                          QStringLiteral("mm"));
    disc.densityKgM3 = units::ValueConvert(Number(pulley.density), pulley.densityUnits.trimmed(),
                                           QStringLiteral("kg/m^3"));
    return engineering::PulleyInertia(disc);
}

} // namespace mechanisms
