/*
 * Builds the database messages and reads product identifiers for the lookups, raising an error
 * rather than handing on a Null.
 */
#include "catalog_lookups/CurrentSystem.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"

namespace catalog_lookups {

texts::Notice DatabaseNotice(const QString &text) { return {0, text, texts::LoadLanguageString(kDatabaseErrorTitle)}; }

texts::Notice DatabaseNotice(std::int32_t number) { return texts::TableNotice(number, kDatabaseErrorTitle); }

dao::Value StoredIdentifier(dao::Recordset &systems, const char *field)
{
    const dao::Value id = systems.Get(QString::fromLatin1(field));
    // A Null MotorID on system 12 gives "Invalid use of Null (MotorID of system 12)"; `systems`
    // must therefore have a SystemID field too.
    if (dao::IsNull(id))
        throw errors::AppError(94, QStringLiteral("Invalid use of Null (%1 of system %2)")
                                       .arg(QString::fromLatin1(field))
                                       .arg(dao::ToText(systems.Get(QStringLiteral("SystemID")))));
    return id;
}

} // namespace catalog_lookups
