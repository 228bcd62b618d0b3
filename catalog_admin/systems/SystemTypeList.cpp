/*
 * Turns the rows of a system-type recordset into the browser's list and reads the row of one
 * chosen type. The walk needs the index "DisplayOrder" and the seek needs "SystemTypeID" on the
 * same recordset, so the walk switches the index and a guard object switches it back. A row goes
 * through the voltage test, for servo types the kind test, and the status test before its name is
 * cut to the language and handed on.
 */
#include "catalog_admin/systems/SystemTypeList.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog_admin/systems/TypeNames.h"

namespace catalog_admin {
namespace {

bool TypeFlag(dao::Recordset &rs, const char *field)
{
    const dao::Value v = rs.Get(QString::fromLatin1(field));
    return !dao::IsNull(v) && dao::ToBool(v);
}

QString Text(dao::Recordset &rs, const char *field)
{
    return dao::ValueOr(rs.Get(QString::fromLatin1(field)), QString()).toString();
}

TypeFlags ReadFlags(dao::Recordset &rs, bool stepFamily)
{
    TypeFlags f;
    f.push = TypeFlag(rs, "logPush");
    f.active = TypeFlag(rs, "logActive");
    f.legacy = TypeFlag(rs, "logLegacy");
    f.obsolete = TypeFlag(rs, "logObsolete");
    f.adProduct = TypeFlag(rs, "logADProduct");
    f.qtv = TypeFlag(rs, "logQTV");
    // Step types carry no kind fields and a missing field is an error, so these members keep their
    // default of false.
    if (!stepFamily) {
        f.actuatorSystem = TypeFlag(rs, "logActuatorSystem");
        f.slideSystem = TypeFlag(rs, "logSlideSystem");
        f.rodlessSystem = TypeFlag(rs, "logRodlessSystem");
        f.qtw = TypeFlag(rs, "logQTW");
    }
    return f;
}

// Puts the recordset back on its seek index however the walk ends.
class IndexRestore {
public:
    explicit IndexRestore(dao::Recordset &rs) : rs_(rs) {}
    ~IndexRestore()
    {
        // A destructor must not throw, least of all while an error from the walk is unwinding, so
        // the index change goes through BestEffort.
        errors::BestEffort([&] { rs_.SetIndex(QStringLiteral("SystemTypeID")); });
    }
    IndexRestore(const IndexRestore &) = delete;
    IndexRestore &operator=(const IndexRestore &) = delete;

private:
    dao::Recordset &rs_;
};

} // namespace

void AdmittedTypes(dao::Recordset &types, bool stepFamily, const TypeFilters &filters, const QString &voltageChoice,
                   std::int32_t languageOffset, const std::function<void(const TypeEntry &)> &add)
{
    // Stands before the index change so that the early return for an empty table and an error
    // thrown by `add` restore the index too.
    IndexRestore restore(types);
    types.SetIndex(QStringLiteral("DisplayOrder"));
    if (types.RecordCount() == 0)
        return;
    for (types.MoveFirst(); !types.Eof(); types.MoveNext()) {
        const TypeFlags flags = ReadFlags(types, stepFamily);
        const QString name = Text(types, "SystemType");
        if (!VoltageMatches(voltageChoice, types.Get(QStringLiteral("Voltage")), name, stepFamily))
            continue;
        if (!stepFamily && !KindMatches(filters.kind, flags))
            continue;
        if (!Admitted(flags, filters))
            continue;
        add({ShownTypeName(name, languageOffset), dao::ToLong(types.Get(QStringLiteral("SystemTypeID")))});
    }
}

// Sets no index itself. Calling it from the `add` callback of AdmittedTypes would seek on
// "DisplayOrder" and also move the row the walk stands on.
std::optional<ChosenType> ReadChosenType(dao::Recordset &types, std::int32_t systemTypeId, std::int32_t languageOffset)
{
    types.Seek(QStringLiteral("="), {systemTypeId});
    if (types.NoMatch())
        return std::nullopt;
    ChosenType chosen;
    chosen.systemTypeId = dao::ToLong(types.Get(QStringLiteral("SystemTypeID")));
    chosen.storedName = Text(types, "SystemType");
    chosen.englishName = EnglishTypeName(chosen.storedName);
    bool numeric = false;
    // " 12 " gives 12. Empty or non-numeric text leaves the picture unset, which keeps it distinct
    // from a stored 0.
    const int picture = Text(types, "SystemPicture").trimmed().toInt(&numeric);
    if (numeric)
        chosen.picture = picture;
    chosen.description = DescriptionPiece(Text(types, "ProductDescription"), languageOffset);
    chosen.adProduct = TypeFlag(types, "logADProduct");
    return chosen;
}

} // namespace catalog_admin
