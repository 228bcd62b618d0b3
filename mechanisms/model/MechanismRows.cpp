/*
 * Reads and writes rows of the shared project and mechanism recordsets. Access to either goes
 * through Shared, which turns a recordset that is not open into an error. RowStore is the common
 * end of a write: the caller starts Edit or AddNew, and RowStore fills, updates and reselects the
 * row. The flag readers work on whatever row is current, so the recordset has to be positioned
 * first, for instance by MechanismSeek.
 */
#include "mechanisms/model/MechanismRows.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/OneLineName.h"
#include "database/Databases.h"

namespace mechanisms {

namespace {

dao::Recordset &Shared(const std::unique_ptr<dao::Recordset> &recordset, const char *name)
{
    if (!recordset)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The recordset %1 is not open.").arg(QLatin1String(name)));
    return *recordset;
}

} // namespace

void RowStore(dao::Recordset &row, const std::function<void()> &write)
{
    try {
        write();
        row.Update();
    } catch (...) {
        // The failure may come from `write` or from Update, so the edit is cancelled only if it is
        // still pending; the original error then goes on unchanged.
        if (row.EditMode() != dao::EditMode::None)
            row.CancelUpdate();
        throw;
    }
    // After an AddNew, an update does not by itself make the new row current. Moving to the last
    // modified row does, and ProjectAdd depends on it.
    row.SetBookmark(row.LastModified());
}

std::int32_t ProjectAdd(const QString &name)
{
    dao::Recordset &projects = Shared(Databases().tblProjects, "tblProjects");
    projects.AddNew();
    RowStore(projects, [&] { projects.Set(QStringLiteral("PROJECTNAME"), texts::StoredName(name)); });
    // Read only after RowStore, when the new project is the current row; earlier this would not be
    // its stored ID.
    return dao::ToLong(projects.Get(QStringLiteral("ProjectID")));
}

dao::Recordset &Mechanisms() { return Shared(Databases().tblLeadScrews, "tblLeadScrews"); }

bool MechanismSeek(std::int32_t mechId)
{
    dao::Recordset &mechanisms = Mechanisms();
    // Seek searches the index in force, so the index is chosen first. After a false result the
    // current row is not the mechanism asked for.
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {mechId});
    return !mechanisms.NoMatch();
}

bool ReducersFlag(dao::Recordset &row)
{
    const dao::Value flag = row.Get(QStringLiteral("reducersflag"));
    // Null is tested before the conversion, here and in the two readers below.
    return !dao::IsNull(flag) && dao::ToBool(flag);
}

bool ResultsCalculated(dao::Recordset &row)
{
    const dao::Value calculated = row.Get(QStringLiteral("logResultsCalculated"));
    return dao::IsNull(calculated) || dao::ToBool(calculated);
}

bool HasSelectedSystem(dao::Recordset &row)
{
    const dao::Value system = row.Get(QStringLiteral("SelectedSystem"));
    return !dao::IsNull(system) && dao::ToLong(system) != -1;
}

QString MechType(int englishText)
{
    return englishText == 0 ? QStringLiteral("ACTUATOR") : texts::LoadEnglishString(englishText);
}

} // namespace mechanisms
