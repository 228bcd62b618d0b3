#pragma once
// Recomputing the stored load of one mechanism from its stored rows, without its window: the load model of
// the mechanism's kind (by its MechType) runs on its row and stores the results, as the window's save
// would. The exchange import calls it for every mechanism it reads.
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>

namespace mechanisms {

// True when the mechanism was recalculated (the shared mechanism recordset opened afresh and standing on
// it, logResultsCalculated True), or when its kind computes no load of its own ("ACTUATOR": nothing
// done). False for -1, for an id no row has, when a figure of its rows is one the rule of its field
// refuses (database/StoredFigures.h: the results are marked not calculated, and `tell` says so as the
// window's save does), when the model refused a drive train it cannot use (the user was told why), or
// after an error, which is reported once under "MechanismRecalculate"; the row then keeps what it held.
// Messages of the calculation itself (a lead of 0, a pulley of 0)
// and the refusal are told through `tell`, as in the window.
bool MechanismRecalculate(std::int32_t mechId, const texts::Tell &tell);

// Whether the figures of a mechanism's rows were judged by the rules of their fields before they were stored.
enum class StoredFigures {
    Unjudged, // judged before the calculation, as above
    Judged,   // by the one road that stores none a rule refuses (the exchange import): not judged again
};

// The same for a caller that gathers the failures of many mechanisms into one message: an error is not
// reported but its description is put into `failure` (left empty when no error happened).
bool MechanismRecalculate(std::int32_t mechId, const texts::Tell &tell, QString *failure, StoredFigures figures);

} // namespace mechanisms
