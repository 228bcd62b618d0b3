/*
 * Answers questions about a system by seeking the shared recordsets from its row to its type,
 * drive, motor, slide or actuator. The three kind questions share SystemKind; the four finders and
 * MotorRead share Find and differ in the values they put in a Finder. Seeks run on the index a
 * recordset already has, except in SystemNameFromID, which selects its own. Rows reached by a seek
 * stay current after the call, so the order of calls decides which row a later reader sees.
 */
#include "catalog_lookups/CatalogLookups.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Value.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "catalog/SavedPosition.h"
#include "catalog_lookups/CurrentSystem.h"
#include "catalog_lookups/MotorRow.h"

#include <functional>

namespace catalog_lookups {
namespace {

// Goes from system to type and reads the yes/no field named by `flag`. A missing row, a Null flag
// and an error all give no, so a caller cannot tell them from a flag that is off.
bool SystemKind(std::int32_t systemId, const char *flag, const char *procedure)
{
    try {
        if (systemId <= 0)
            return false;
        database::SharedDatabases &d = Databases();
        d.tblSystems->Seek(QStringLiteral("="), {systemId});
        if (d.tblSystems->NoMatch())
            return false;
        // A Null type becomes -1, which is then sought like any other id; without a type row of
        // that id the answer is no.
        const std::int32_t typeId = dao::ToLong(
            database::NullCheck(d.tblSystems->Fields(QStringLiteral("SystemTypeID")), -1));
        d.tblSystemTypes->Seek(QStringLiteral("="), {typeId});
        if (d.tblSystemTypes->NoMatch())
            return false;
        return dao::ToBool(database::NullCheck(d.tblSystemTypes->Fields(QString::fromLatin1(flag)), false));
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(procedure));
        return false;
    }
}

// What differs between the four finders.
struct Finder {
    // The finders fill these members by position and some neighbours are both bool, so swapping
    // two of them here would still compile and change the answers.
    dao::Recordset &systems;
    dao::Recordset &products;
    bool answerWithoutSystem;
    bool reportGoneSystem; // message 2602 when the system row is missing
    const char *identifierField;
    bool minusOneIsNone; // the identifier is read with the default -1, and -1 means none
    QString productMissingText;
    bool answerAfterMissingProduct;
    const char *procedure;
};

// The system's product: sought on the product recordset, or handed by its identifier to `product`.
bool Find(const Finder &f, std::int32_t systemId, const texts::Tell &tell,
          const std::function<bool(const dao::Value &id)> &product = {})
{
    try {
        if (systemId <= 0)
            return f.answerWithoutSystem;
        f.systems.Seek(QStringLiteral("="), {systemId});
        if (f.systems.NoMatch()) {
            if (f.reportGoneSystem)
                tell(DatabaseNotice(kSystemGone));
            return false;
        }
        const QString field = QString::fromLatin1(f.identifierField);
        dao::Value id;
        if (f.minusOneIsNone) {
            // Null and a stored -1 come out the same: no product, answered no without a message.
            id = database::NullCheck(f.systems.Fields(field), -1);
            if (dao::ToLong(id) == -1)
                return false;
        } else {
            // A Null identifier raises 94, which the catch below reports and answers no. An
            // identifier that is set but has no row gets the message and the finder's own answer
            // instead.
            id = catalog_lookups::StoredIdentifier(f.systems, f.identifierField);
        }
        // With a callback `f.products` is neither sought nor moved here, and the callback's answer
        // is final.
        if (product)
            return product(id);
        f.products.Seek(QStringLiteral("="), {id});
        if (f.products.NoMatch()) {
            tell(DatabaseNotice(f.productMissingText));
            // Comes after the message, so while `tell` runs the recordset is not yet on a row that
            // can be shown.
            f.products.MoveFirst();
            return f.answerAfterMissingProduct;
        }
        return true;
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(f.procedure));
        return false;
    }
}

} // namespace

bool IsSlideSystem(std::int32_t systemId) { return SystemKind(systemId, "logSlideSystem", "IsSlideSystem"); }
bool IsRodlessSystem(std::int32_t systemId) { return SystemKind(systemId, "logRodlessSystem", "IsRodlessSystem"); }
bool IsActuatorSystem(std::int32_t systemId) { return SystemKind(systemId, "logActuatorSystem", "IsActuatorSystem"); }

bool SlideFind(std::int32_t systemId, const texts::Tell &tell)
{
    database::SharedDatabases &d = Databases();
    return Find({*d.tblSystems, *d.tblSlides, false, false, "lngSlideID", true,
                 QStringLiteral("Slide record for selected system is missing."), false, "SlideFind"},
                systemId, tell);
}

bool ActuatorFind(std::int32_t systemId, const texts::Tell &tell)
{
    database::SharedDatabases &d = Databases();
    return Find({*d.tblSystems, *d.tblActuators, false, false, "lngActuatorID", true,
                 QStringLiteral("Actuator record for selected system is missing."), false, "ActuatorFind"},
                systemId, tell);
}

bool AmpFind(bool stepper, std::int32_t systemId, const texts::Tell &tell)
{
    database::SharedDatabases &d = Databases();
    return Find({stepper ? *d.tblStepSystems : *d.tblSystems, stepper ? *d.tblStepAmps : *d.tblAmps, true, true,
                 "AmpID", false, texts::LoadLanguageString(kAmpNotFound), true, "AmpFind"},
                systemId, tell);
}

bool MotorFind(bool stepper, std::int32_t systemId, const texts::Tell &tell)
{
    database::SharedDatabases &d = Databases();
    // Unlike AmpFind, a system row that is gone answers no without a message.
    return Find({stepper ? *d.tblStepSystems : *d.tblSystems, stepper ? *d.tblStepMotors : *d.tblMotors, true, false,
                 "MotorID", false, texts::LoadLanguageString(kMotorNotFound), true, "MotorFind in mdlCode"},
                systemId, tell);
}

bool MotorRead(std::int32_t systemId, const texts::Tell &tell, std::optional<MotorRow> *motor)
{
    database::SharedDatabases &d = Databases();
    // Emptied before anything can fail, so no early return leaves the motor of a previous call
    // behind.
    motor->reset();
    const QString missing = texts::LoadLanguageString(kMotorNotFound);
    return Find({*d.tblSystems, *d.tblMotors, true, false, "MotorID", false, missing, true, "MotorFind in mdlCode"},
                systemId, tell, [&](const dao::Value &id) {
                    *motor = MotorRow::Read(*d.tblMotors, id);
                    if (!*motor)
                        tell(DatabaseNotice(missing));
                    // Yes even when no motor was read, so callers must test `motor` as well as the
                    // answer.
                    return true;
                });
}

QString SystemNameFromID(std::int32_t systemId)
{
    try {
        dao::Recordset &systems = *Databases().tblSystems;
        // Saved before the index changes, and restored only after the name is read, because Fields
        // reads the current row.
        catalog::SavedPosition saved(systems);
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {systemId});
        QString name;
        if (!systems.NoMatch())
            name = dao::ToText(database::NullCheck(systems.Fields(QStringLiteral("SystemName")), QString()));
        saved.Restore();
        return name;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("SystemNameFromID"));
        return QString();
    }
}

bool ProfileExists(std::int32_t mechId)
{
    try {
        dao::Recordset &profiles = *Databases().tblProfiles;
        profiles.Seek(QStringLiteral("="), {mechId});
        return !profiles.NoMatch();
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ProfileExists"));
        return false;
    }
}

bool SixStepDataExists() { return SixStepDataExists(MotorRow::Current(*Databases().tblMotors)); }

bool MotorFieldNonZero(const QString &fieldName)
{
    const dao::Value value = Databases().tblMotors->Get(fieldName);
    // Null is tested before the conversion. A negative value counts too: -0.5 gives yes, 0 and
    // Null give no.
    return !dao::IsNull(value) && dao::ToSingle(value) != 0.0f;
}

} // namespace catalog_lookups
