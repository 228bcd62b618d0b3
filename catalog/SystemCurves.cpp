/*
 * Tells whether a system is a custom one by going from its row to the row of its type and testing
 * the type's name. Both seeks use the index current at that moment, so the tables must be set and
 * indexed before the call.
 */
#include "catalog/SystemCurves.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace catalog {

namespace {

dao::Recordset &Required(dao::Recordset *table)
{
    // Raised inside the try block of IsCustomSystem, so a table that was not set ends as a report
    // and false.
    if (!table)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    return *table;
}

// The first-language piece of a type name: the text after "(0)" up to the next "(", or the whole name
// when it has no "(0)".
QString FirstLanguagePiece(QString name)
{
    // For example, "(0)Custom(1)Other" becomes "Custom(1)Other" and is then cut at the next "(" to
    // "Custom".
    const int marker = name.indexOf(QStringLiteral("(0)"));
    if (marker >= 0) {
        name = name.mid(marker + 3);
        const int next = name.indexOf(QLatin1Char('('));
        if (next >= 0)
            name = name.left(next);
    }
    return name;
}

} // namespace

bool SystemCurves::IsCustomSystem()
{
    try {
        dao::Recordset &systems = Required(systemTable_);
        systems.Seek(QStringLiteral("="), {systemId_});
        if (systems.NoMatch())
            return false;
        const dao::Value typeId = systems.Get(QStringLiteral("SystemTypeID"));
        if (dao::IsNull(typeId)) {
            // Only a Null type writes -1; when the system is not found, the earlier type number
            // stays.
            systemTypeId_ = -1;
            return false;
        }
        systemTypeId_ = dao::ToLong(typeId);
        dao::Recordset &types = Required(systemTypeTable_);
        types.Seek(QStringLiteral("="), {systemTypeId_});
        if (types.NoMatch())
            return false;
        const QString name = dao::ToText(types.Get(QStringLiteral("SystemType")));
        // Comparing six characters also accepts longer names such as "Custom motor", while
        // "custom" or a leading blank fails.
        return FirstLanguagePiece(name).left(6) == QStringLiteral("Custom");
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("IsCustomSystem"));
        return false;
    }
}

void SystemCurves::setSystemID(std::int32_t value)
{
    systemId_ = value;
    contCurve_.setSystemID(systemId_);
    peakCurve_.setSystemID(systemId_);
}

} // namespace catalog
