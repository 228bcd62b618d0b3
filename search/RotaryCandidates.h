#pragma once
// The candidates of a rotary search (servo, gearmotor and their simple forms) read once, whole, through one
// statement: each row's rowid and the four columns the rotary calculations read (SystemID, SystemName,
// MotorID, AmpID), as a recordset field of the column hands them back. Each row's results are written by its
// rowid (ResultWriter::RowAt). A dynaset of the same rows would keep every row packed, hash its rowid and be
// told of every result written into it, none of which the search reads.
#include "search/SearchLoop.h"
#include "search/SystemCalculations.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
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
    // A candidate as plain figures: its three ids as the numbers they read as, its name's bytes in names_.
    // An id that does not read as a number is kept as read (odd_), to raise its error when it is used.
    struct Candidate {
        qint64 rowid = -1;
        std::array<double, 3> ids{}; // SystemID, MotorID, AmpID
        std::uint8_t nullIds = 0;    // a bit for each id that is Null
        std::uint8_t oddIds = 0;     // a bit for each id kept as read
        std::int32_t nameBytes = -1; // Null: -1
        std::size_t nameAt = 0;
    };
    enum Id { SystemIdColumn, MotorIdColumn, AmpIdColumn };
    class Current;
    const Candidate &At() const;
    dao::Value IdAt(Id id) const;

    dao::Database &catalog_;
    RotaryCalculation calculate_;
    std::vector<Candidate> rows_;
    QByteArray names_;
    std::vector<std::pair<std::size_t, dao::Value>> odd_; // by row x 3 + id, in row order
    std::size_t at_ = 0;
};

} // namespace search
