#pragma once
// The candidates of a rotary search (servo, gearmotor and their simple forms) read once, whole, through one
// statement: each row's rowid and the four columns the rotary calculations read (SystemID, SystemName,
// MotorID, AmpID), as a recordset field of the column hands them back. Each row's results are written by its
// rowid (ResultWriter::RowAt). A dynaset of the same rows would keep every row packed, hash its rowid and be
// told of every result written into it, none of which the search reads.
#include "search/SearchLoop.h"
#include "search/SystemCalculations.h"

#include <QString>

#include <functional>
#include <vector>

namespace dao {
class Database;
}

namespace search {

using RotaryCalculation = std::function<CalcOutcome(RotaryRow &row)>;

class RotaryCandidates : public SearchRows {
public:
    // Reads the rows of `statement` from `catalog`: a SELECT of rowid, SystemID, SystemName, MotorID and AmpID
    // of Systems, in that order. Each row is calculated by `calculate`.
    RotaryCandidates(dao::Database &catalog, const QString &statement, RotaryCalculation calculate);
    ~RotaryCandidates() override;
    RotaryCandidates(const RotaryCandidates &) = delete;
    RotaryCandidates &operator=(const RotaryCandidates &) = delete;

    int Count() override;
    void MoveFirst() override;
    bool AtEnd() override;
    void MoveNext() override;
    CalcOutcome Calculate() override;
    void CalculationFailed() override {}
    dao::Value SystemId() override;
    dao::Value SystemName() override;
    void MarkNotEvaluated(ResultWriter &marks, ResultKind kind) override;

private:
    struct Candidate {
        qint64 rowid = -1;
        dao::Value systemId;
        dao::Value systemName;
        dao::Value motorId;
        dao::Value ampId;
    };
    class Current;
    const Candidate &At() const;

    dao::Database &catalog_;
    RotaryCalculation calculate_;
    std::vector<Candidate> rows_;
    std::size_t at_ = 0;
};

} // namespace search
