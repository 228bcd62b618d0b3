#pragma once
// Reading the inputs of the load models from the stored rows: the current mechanism row, the part rows
// it names and its reducer rows. Every part row is sought by the id the mechanism row keeps, so a model
// never reads a row another mechanism left current; a Null id or an id without a row counts as no part.
// The numbers of the rows are read through engineering::row_values.
#include <memory>

namespace dao {
class Recordset;
}

namespace mechanisms {

// The part row the mechanism names in `idField`, sought in `table` (which stays on it); nullptr when the
// id is Null or no row has it.
dao::Recordset *PartRow(dao::Recordset &mechanism, const char *idField, const std::unique_ptr<dao::Recordset> &table);

// The inertia of one part of that row (kg-m^2); 0 without a row.
float PartInertia(dao::Recordset &mechanism, const char *idField, const std::unique_ptr<dao::Recordset> &table);

// What the drive train between the motor and the load adds: the two reducers (ratio, efficiency as a
// fraction, inertia at their input in kg-m^2), the couplings, and the efficiency of the screw, pinion or
// conveyor (sngEffS; 0 or Null counts as 100 %). No reducer row: ratio 1, efficiency 1, inertia 0.
struct DriveTrain {
    float gr1 = 1.0f, gr2 = 1.0f;
    float e1 = 1.0f, e2 = 1.0f;
    float es = 1.0f;
    float jReducer1 = 0.0f, jReducer2 = 0.0f;
    float jCoupling1 = 0.0f, jCoupling2 = 0.0f;
    float jLoadCoupling = 0.0f;
};

// The drive train of the current mechanism row. A pulley reducer with an input pulley of 0 says so once
// and counts as ratio 1; a reducer that has no ratio (gearbox ratio 0, a definition that is neither
// choice, an output pulley of 0) raises.
DriveTrain DriveTrainRead(dao::Recordset &mechanism);

} // namespace mechanisms
