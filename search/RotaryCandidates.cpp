/*
 * Reads the candidates of a search into memory in one pass and then serves them through a cursor.
 * The constructor runs the statement to its end; afterwards at_ alone decides which row the ids,
 * the name, the calculation and the marking refer to. Calculate hands the calculation a view of
 * the current row, and results go back to the catalog by rowid without changing what was read.
 */
#include "search/RotaryCandidates.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/PreparedStatement.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace search {

// The current candidate as the rotary calculations read it.
class RotaryCandidates::Current : public RotaryRow {
public:
    explicit Current(RotaryCandidates &rows) : rows_(rows) {}
    dao::Value SystemId() override { return rows_.IdAt(SystemIdColumn); }
    dao::Value SystemName() override { return rows_.SystemName(); }
    dao::Value MotorId() override { return rows_.IdAt(MotorIdColumn); }
    dao::Value AmpId() override { return rows_.IdAt(AmpIdColumn); }
    void Write(ResultWriter &writer, const ServoResults &results, ServoColumns columns) override
    {
        writer.Servo({rows_.catalog_, rows_.At().rowid}, results, columns);
    }

private:
    RotaryCandidates &rows_;
};

RotaryCandidates::RotaryCandidates(dao::Database &catalog, const QString &statement, RotaryCalculation calculate)
    : catalog_(catalog), calculate_(std::move(calculate))
{
    dao::PreparedStatement rows(catalog, statement);
    rows.Run();
    while (rows.Next()) {
        Candidate candidate;
        candidate.rowid = rows.Get(0).toLongLong();
        for (const Id id : {SystemIdColumn, MotorIdColumn, AmpIdColumn}) {
            // The statement's columns are rowid 0, SystemID 1, name 2, MotorID 3 and AmpID 4, so
            // the name has to be skipped: MotorID is 1 + 2 and AmpID 1 + 3.
            const int column = 1 + (id == SystemIdColumn ? 0 : id == MotorIdColumn ? 2 : 3);
            const std::uint8_t bit = static_cast<std::uint8_t>(1u << id);
            std::optional<double> number;
            try {
                number = rows.Number(column);
            } catch (const errors::AppError &) {
                // The row is not in rows_ yet, so size() is its index: AmpID of the third row gets
                // key 2 x 3 + 2 = 8. Keys rise as rows are read, which the binary search in IdAt
                // needs.
                odd_.emplace_back(rows_.size() * 3 + id, rows.Get(column));
                candidate.oddIds |= bit;
                continue;
            }
            if (number)
                candidate.ids[id] = *number;
            else
                candidate.nullIds |= bit;
        }
        const QByteArrayView name = rows.Utf8(2);
        if (!name.isNull()) {
            // An offset, not a pointer, since names_ may move its bytes as it grows. An empty name
            // gets length 0 and so stays distinct from Null.
            candidate.nameAt = static_cast<std::size_t>(names_.size());
            candidate.nameBytes = static_cast<std::int32_t>(name.size());
            names_.append(name);
        }
        rows_.push_back(candidate);
    }
}

RotaryCandidates::~RotaryCandidates() = default;

const RotaryCandidates::Candidate &RotaryCandidates::At() const
{
    if (at_ >= rows_.size())
        dao::Raise(dao::Err::NoCurrentRecord, QStringLiteral("No current record."));
    return rows_[at_];
}

// An id as the column reads: the number as a Double (which reads as the same whole number), Null, or the
// value kept as read.
dao::Value RotaryCandidates::IdAt(Id id) const
{
    const Candidate &candidate = At();
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << id);
    if (candidate.nullIds & bit)
        return dao::Value();
    if (candidate.oddIds & bit) {
        const std::size_t key = at_ * 3 + id;
        // The bit in oddIds is set together with the entry, so the search lands on exactly this
        // key.
        const auto kept = std::lower_bound(odd_.begin(), odd_.end(), key,
                                           [](const auto &entry, std::size_t k) { return entry.first < k; });
        return kept->second;
    }
    return dao::Value(candidate.ids[id]);
}

int RotaryCandidates::Count() { return static_cast<int>(rows_.size()); }

void RotaryCandidates::MoveFirst() { at_ = 0; }

bool RotaryCandidates::AtEnd() { return at_ >= rows_.size(); }

void RotaryCandidates::MoveNext()
{
    if (AtEnd())
        dao::Raise(dao::Err::NoCurrentRecord, QStringLiteral("No current record."));
    ++at_;
}

CalcOutcome RotaryCandidates::Calculate()
{
    // The view holds no row of its own but reads through at_, so the cursor must not move while
    // the calculation runs.
    Current row(*this);
    return calculate_(row);
}

dao::Value RotaryCandidates::SystemId() { return IdAt(SystemIdColumn); }

dao::Value RotaryCandidates::SystemName()
{
    const Candidate &candidate = At();
    if (candidate.nameBytes < 0)
        return dao::Value();
    return QString::fromUtf8(names_.constData() + candidate.nameAt, candidate.nameBytes);
}

void RotaryCandidates::MarkNotEvaluated(ResultWriter &marks, ResultKind kind)
{
    marks.NotEvaluated({catalog_, At().rowid}, kind);
}

} // namespace search
