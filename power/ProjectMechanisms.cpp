#include "power/ProjectMechanisms.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"

namespace power {

namespace {

// Where tblLeadScrews stood; put back when the walk ends, however it ends.
class LeadScrewsPlace {
public:
    explicit LeadScrewsPlace(dao::Recordset &rs) : rs_(rs)
    {
        if ((rs_.Bof() || rs_.Eof()) && rs_.RecordCount() > 0)
            rs_.MoveFirst();
        index_ = rs_.Index();
        if (!rs_.Bof() && !rs_.Eof() && !rs_.NoMatch()) {
            // A row deleted since (Delete Mechanism leaves the recordset on it) has no place to go back to.
            try {
                bookmark_ = rs_.Bookmark();
            } catch (const dao::DaoError &e) {
                if (e.Number() != dao::Err::RecordDeleted)
                    throw;
            }
        }
    }
    ~LeadScrewsPlace()
    {
        // The remembered row was deleted meanwhile: the recordset stays where the walk left it.
        errors::BestEffort([&] {
            rs_.SetIndex(index_);
            if (bookmark_ >= 0)
                rs_.SetBookmark(bookmark_);
        });
    }
    LeadScrewsPlace(const LeadScrewsPlace &) = delete;
    LeadScrewsPlace &operator=(const LeadScrewsPlace &) = delete;

private:
    dao::Recordset &rs_;
    QString index_;
    qint64 bookmark_ = -1;
};

} // namespace

dao::Recordset &SharedTable(const std::unique_ptr<dao::Recordset> &recordset)
{
    return engineering::row_values::Shared(recordset);
}

void ForEachProjectMechanism(std::int32_t projectId, const std::function<void(dao::Recordset &)> &visit)
{
    dao::Recordset &mechanisms = SharedTable(Databases().tblLeadScrews);
    LeadScrewsPlace place(mechanisms);
    mechanisms.SetIndex(QStringLiteral("ProjectID"));
    mechanisms.Seek(QStringLiteral("="), {projectId});
    if (mechanisms.NoMatch())
        return;
    while (!mechanisms.Eof() && dao::ToLong(mechanisms.Get(QStringLiteral("ProjectID"))) == projectId) {
        visit(mechanisms);
        mechanisms.MoveNext();
    }
}

float NumberOr0(const dao::Recordset &row, const char *field)
{
    return engineering::row_values::Single(row, field, 0.0f);
}

bool FlagOrNo(const dao::Recordset &row, const char *field) { return engineering::row_values::Flag(row, field); }

QString TextOrEmpty(const dao::Recordset &row, const char *field)
{
    const dao::Value v = row.Get(QLatin1String(field));
    return dao::IsNull(v) ? QString() : v.toString();
}

float QuantityIn(const dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits)
{
    return engineering::row_values::QuantityOr(row, valueField, unitField, toUnits, toUnits);
}

bool SeekId(dao::Recordset &table, const dao::Value &id)
{
    if (dao::IsNull(id))
        return false;
    table.Seek(QStringLiteral("="), {dao::ToLong(id)});
    return !table.NoMatch();
}

bool IsLinearMechType(const QString &mechType) { return mechType == texts::LoadEnglishString(3048); }

bool IsSpindleMechType(const QString &mechType) { return mechType == texts::LoadEnglishString(3052); }

bool IsActuatorMechType(const QString &mechType) { return mechType == QLatin1String("ACTUATOR"); }

} // namespace power
