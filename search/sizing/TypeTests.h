#pragma once
// Whether systems of one catalog type can meet the window's filters: the tests that thin out the family
// lists. Each works on the type row's values already read, so it needs no recordset.
#include "search/sizing/SizingState.h"

#include <QVariant>

#include <array>

namespace dao {
class Recordset;
}

namespace search {

// A row of SystemTypes or StepSystemTypes as the lists and the tests read it; yes/no columns read Null as no.
struct TypeRow {
    std::int32_t id = 0;
    QString name;      // SystemType, the multilingual text
    QVariant voltage;  // may be Null
    QString motorType; // Null as ""
    bool push = false, active = false, legacy = false, obsolete = false, qtv = false;
    bool adProduct = false, actuator = false, slide = false, rodless = false, qtw = false;
    bool brake = false, shaftSeal = false;
    std::array<bool, 6> feedback{};  // by feedback code 1 to 5 (logResolver ... logBiSS); [0] unused
    std::array<bool, 4> frameSize{}; // step: logSize17, 23, 34, 42
    std::array<bool, 4> driveMode{}; // step: logStepDir, logOSC, logIndexer, logProgram
};

// Reads the current row; a Null type name is an error (94).
TypeRow ReadSystemTypeRow(const dao::Recordset &row);
TypeRow ReadStepSystemTypeRow(const dao::Recordset &row);

// The voltage match of the servo and gearmotor tests: "A/B" matches a voltage text containing A or B,
// "A or B" one containing A or "or B", anything else one containing the whole choice; case counts. A Null
// voltage always matches.
bool VoltageMatches(const QString &choice, const QVariant &voltage);

bool SystemMatchesFilter(const SearchFilters &f, const FamilyState &family, const TypeRow &type);
bool GearmotorMatchesFilter(const SearchFilters &f, const TypeRow &type);
bool StepSystemMatchesFilter(const SearchFilters &f, const TypeRow &type);

} // namespace search
