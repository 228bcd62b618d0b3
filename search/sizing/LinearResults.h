#pragma once
// The linear-motor results list: every candidate's required bus voltage and coil temperature rise computed
// from its row, tested against the sizing window's two linear filters; the force and speed margins; the
// hidden sort-key columns the list sorts on; and the band of each row.
#include "search/sizing/ServoResults.h"

namespace dao {
class Recordset;
}

namespace search {

// A ratio passes when the ratio times 100, rounded, is at least 100 (0.995 and above); Null fails.
bool LinearRatioPasses(const QVariant &ratio);

// The sort key of a column value: value + 100000 as six digits, so the texts sort as the numbers do.
QString LinearSortKey(double value);

struct LinearResultOptions {
    bool includeObsolete = false;
    bool preferredOnly = true;
    bool busVoltageFilter = false;
    int busVoltsLimit = 0;
    bool tempRiseFilter = false;
    int tempRiseLimit = 0;
    bool showAllRecords = false; // rows failing a filter are listed (blue)
    bool showAll = false;        // rows failing a ratio are listed (red)
};

// The band: green when the three ratios pass and no filter failed, blue when only a filter failed, red when a
// ratio failed; empty (not listed) when the options leave the row out.
std::optional<ResultClass> LinearClassOf(bool ratiosPass, bool filterFailed, const LinearResultOptions &options);

// The bus voltage the system's motor needs (engineering::eqnLinearBusVoltageReqd); empty when the motor's
// figures give none that can be computed (a force constant so small that the voltage is beyond the single
// range), shown as an empty text as a margin that cannot be computed is. Such a row cannot be shown to
// meet the bus voltage filter, so it fails it.
std::optional<float> LinearBusVoltageOf(dao::Recordset &systemRow);

// Opens rsSearchResults on the search's statement (unordered) and reads the rows kept, ten cells each: bus
// voltage, temperature rise, Fc, Fp, Nmax margins, then their five sort keys. A row the search could not
// evaluate is kept as failing (with "Show all systems"), every cell empty.
std::vector<ResultRow> ReadLinearResults(const QString &searchSql, const LinearResultOptions &options);

// The hidden sort-key column of a visible column (the system name for column 0): the column's position + 5.
int LinearSortColumn(int visibleColumn);

} // namespace search
