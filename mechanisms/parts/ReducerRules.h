#pragma once
// The reducer editor's rules apart from its window: the two reducer types, the check of Exit, the effective ratio a save stores, and a pulley's inertia by its dimensions.
#include "platform/dao/Value.h"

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
// choice) neither pulley diameter may be 0, in whatever unit it is given.
ExitRefusal ExitCheck(bool gearboxChosen, float ratio, float inputDiameter, float outputDiameter);

// The same for the editor's boxes: texts that hold no number count as 0.
ExitRefusal ExitCheck(bool gearboxChosen, const QString &ratio, const QString &inputDiameter,
                      const QString &outputDiameter);

// The same for a stored row (ReducerDefine, sngGr, sngDip, sngDop), as the editor would judge it once it has
// shown the row: the definition chooses the gearbox as the editor chooses its option (a Null definition
// chooses neither, so the pulleys are judged), and a Null figure shows an empty box, 0.
ExitRefusal StoredExitCheck(const dao::Value &define, const dao::Value &ratio, const dao::Value &inputDiameter,
                            const dao::Value &outputDiameter);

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
