#pragma once
// The reducer editor's rules apart from its window: the two reducer types, the check of Exit, the effective ratio a save stores, and a pulley's inertia by its dimensions.
#include <QString>

#include <memory>
#include <optional>

namespace database {
struct SharedDatabases;
}
namespace dao {
class Recordset;
}

namespace mechanisms {

struct ReducerType {
    const char *name;                                                  // "Reducer 1", "Reducer 2"
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*table; // tblReducer1, tblReducer2
    const char *mechanismField;                                        // Reducer1ID, Reducer2ID
    int titleTextId;
    bool nextVisible;
};

// The type of a ReducerType text (exact), or nullptr.
const ReducerType *FindType(const QString &reducerType);

enum class ExitRefusal { None, ZeroGearRatio, ZeroPulleyDiameter };

// Whether Exit may close the editor: a gearbox needs a ratio other than 0; otherwise (pulleys, or no
// choice) neither pulley diameter may be 0. Texts that hold no number count as 0.
ExitRefusal ExitCheck(bool gearboxChosen, const QString &ratio, const QString &inputDiameter,
                      const QString &outputDiameter);

// The ratio a save stores in sngGr, from the stored row: a gearbox keeps its own ratio; pulleys and
// belt give the output over the input diameter, both in mm, or 1 for an input diameter of 0. No value
// (leave sngGr as it is) for a gearbox without a ratio, a definition that is neither choice, or an
// output pulley of 0, where no ratio exists.
std::optional<float> EffectiveRatio(dao::Recordset &row);

struct PulleyDimensions {
    QString thickness, thicknessUnits;
    QString diameter, diameterUnits;
    QString density, densityUnits;
};

// A pulley's inertia as a solid disc of its thickness, diameter and density, in kg-m^2.
float PulleyInertiaCalculate(const PulleyDimensions &pulley);

} // namespace mechanisms
