#include "search/RotaryCandidates.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/PreparedStatement.h"

#include <utility>

namespace search {

// The current candidate as the rotary calculations read it.
class RotaryCandidates::Current : public RotaryRow {
public:
    explicit Current(RotaryCandidates &rows) : rows_(rows) {}
    dao::Value SystemId() override { return rows_.At().systemId; }
    dao::Value SystemName() override { return rows_.At().systemName; }
    dao::Value MotorId() override { return rows_.At().motorId; }
    dao::Value AmpId() override { return rows_.At().ampId; }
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
    while (rows.Next())
        rows_.push_back({rows.Get(0).toLongLong(), rows.Get(1), rows.Get(2), rows.Get(3), rows.Get(4)});
}

RotaryCandidates::~RotaryCandidates() = default;

const RotaryCandidates::Candidate &RotaryCandidates::At() const
{
    if (at_ >= rows_.size())
        dao::Raise(dao::Err::NoCurrentRecord, QStringLiteral("No current record."));
    return rows_[at_];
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
    Current row(*this);
    return calculate_(row);
}

dao::Value RotaryCandidates::SystemId() { return At().systemId; }

dao::Value RotaryCandidates::SystemName() { return At().systemName; }

void RotaryCandidates::MarkNotEvaluated(ResultWriter &marks, ResultKind kind)
{
    marks.NotEvaluated({catalog_, At().rowid}, kind);
}

} // namespace search
