/*
 * Walks the mechanisms of one project in the shared tblLeadScrews and reads fields with a fallback
 * for Null. The visitor gets the shared recordset itself, standing on the row in question, and can
 * pass it to the field readers here. A guard object puts the recordset back where it stood, also
 * when a visitor throws.
 */
#include "power/ProjectMechanisms.h"

#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "engineering/RowValues.h"

namespace power {

namespace {

// Where tblLeadScrews stood, put back when the walk ends, however it ends; a recordset before its first or
// after its last row is put back on its first.
class LeadScrewsPlace {
public:
    // The move to a first row has to come before kept_ notes the position, which is why it happens
    // inside the initializer.
    explicit LeadScrewsPlace(dao::Recordset &rs) : kept_(FirstRowWhenOnNone(rs)) {}

private:
    static dao::Recordset &FirstRowWhenOnNone(dao::Recordset &rs)
    {
        if ((rs.Bof() || rs.Eof()) && rs.RecordCount() > 0)
            rs.MoveFirst();
        return rs;
    }

    catalog::KeptPosition kept_;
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
    // Seek searches the current index, so this must come first, and after the guard has noted the
    // old place.
    mechanisms.SetIndex(QStringLiteral("ProjectID"));
    mechanisms.Seek(QStringLiteral("="), {projectId});
    if (mechanisms.NoMatch())
        return;
    // The index keeps a project's rows together, so the first row of another project ends the
    // walk. A visitor must leave the recordset on its row and index, since MoveNext goes on from
    // there.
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

// The table must already be on the index of its identifier. A Null id answers false without moving
// the table.
bool SeekId(dao::Recordset &table, const dao::Value &id)
{
    if (dao::IsNull(id))
        return false;
    table.Seek(QStringLiteral("="), {dao::ToLong(id)});
    return !table.NoMatch();
}

// Compared with the English text, so the answer does not depend on the language in use.
bool IsLinearMechType(const QString &mechType) { return mechType == texts::LoadEnglishString(3048); }

bool IsSpindleMechType(const QString &mechType) { return mechType == texts::LoadEnglishString(3052); }

bool IsActuatorMechType(const QString &mechType) { return mechType == QLatin1String("ACTUATOR"); }

} // namespace power
