/*
 * Checks what was entered for a catalog system and writes it as rows. The save functions do not
 * run the checks themselves, so a caller has to do that first and can turn the problem found into
 * text numbers with MessageOf. SaveSystem writes one system row; SaveCustomSystem also writes the
 * motor and drive rows that row refers to. Both open a transaction before they move or write
 * anything and commit only after the last StoreRow, so the early returns leave without a commit.
 */
#include "catalog_admin/systems/DefinitionSave.h"

#include "foundation/errors/CheckedMath.h"
#include "foundation/text/WholeCharacters.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "catalog_admin/systems/RowStore.h"

namespace catalog_admin {
namespace {

constexpr int kPlaceholderNameLength = 20;

// Keeps a recordset together with its table's name, because the row is written through the one and
// the next identifier is asked for by the other.
struct FamilyTables {
    dao::Recordset &systems;
    QString systemsTable;
};

FamilyTables TablesOf(Family family)
{
    database::SharedDatabases &d = Databases();
    if (family == Family::Step)
        return {*d.tblStepSystems, QStringLiteral("StepSystems")};
    return {*d.tblSystems, QStringLiteral("Systems")};
}

// Puts the systems recordset on the row being edited; false when it is no longer stored.
bool SeekEdited(dao::Recordset &systems, std::int32_t systemId)
{
    // Seek searches through the recordset's current index, so the index on the identifier has to
    // be chosen first.
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    return !systems.NoMatch();
}

} // namespace

EntryProblem CheckEntry(const DefinitionEntry &entry, bool motorAndDriveRequired)
{
    if (entry.name.isEmpty())
        return EntryProblem::NoName;
    // Presence is tested, not the number: an identifier of 0 counts as chosen.
    if (motorAndDriveRequired && !entry.motorId)
        return EntryProblem::NoMotor;
    if (motorAndDriveRequired && !entry.ampId)
        return EntryProblem::NoDrive;
    return EntryProblem::None;
}

EntryProblem CheckCustomFigures(const CustomFigures &figures)
{
    // Any text counts as filled in here. LeadingNumber decides the number later, so "abc" gets
    // past this check and is stored as 0.
    if (figures.inertia.isEmpty() || figures.ratedPower.isEmpty() || figures.maxSpeed.isEmpty())
        return EntryProblem::MotorFiguresMissing;
    return EntryProblem::None;
}

ProblemMessage MessageOf(EntryProblem problem)
{
    switch (problem) {
    case EntryProblem::NoName: return {2629, 2579};              // "You must enter a system name." / "Invalid data"
    case EntryProblem::NoMotor: return {2630, 2631};             // "You must select a motor." / "Incomplete entry"
    case EntryProblem::NoDrive: return {2632, 2631};             // "You must select an amplifier."
    case EntryProblem::MotorFiguresMissing: return {2633, 2631}; // "All motor fields must be completed."
    case EntryProblem::None: break;
    }
    // EntryProblem::None gives text and title 0.
    return {};
}

float LeadingNumber(const QString &text)
{
    const QChar localSeparator = format::DecimalSeparator();
    QString number;
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // QChar::isDigit also accepts digits of other scripts; the bound of 128 keeps the number
        // to 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (!separator && (c == QLatin1Char('.') || c == localSeparator)) {
            number += QLatin1Char('.');
            separator = true;
        } else {
            // A second separator ends the number too, so "1.2.3" is read as 1.2.
            break;
        }
    }
    if (!digits)
        return 0.0f;
    // An exponent, as the window shows a small figure ("4.0031e-05"): taken only with its digits.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int at = i + 1;
        QString exponent = QStringLiteral("e");
        if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
            exponent += text.at(at++);
        const int firstDigit = at;
        for (; at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128; ++at)
            exponent += text.at(at);
        if (at > firstDigit)
            number += exponent;
    }
    return CheckedMath::ToSingle(number.toDouble());
}

SaveResult SaveSystem(Family family, const DefinitionEntry &entry, bool adding, std::int32_t systemId,
                      std::int32_t *savedId)
{
    FamilyTables tables = TablesOf(family);
    dao::Recordset &systems = tables.systems;
    dao::Transaction transaction(*Databases().dbSystems);
    if (!adding && !SeekEdited(systems, systemId))
        return SaveResult::SystemGone;
    // The function runs while StoreRow holds the row open for adding or editing; its result
    // decides between Update and CancelUpdate.
    const bool stored = StoreRow(systems, adding, [&] {
        systems.Set(QStringLiteral("SystemName"), entry.name);
        systems.Set(QStringLiteral("MotorID"), entry.motorId.value_or(0));
        systems.Set(QStringLiteral("AmpID"), entry.ampId.value_or(0));
        if (!entry.productField.isEmpty())
            systems.Set(entry.productField, entry.productId.value_or(-1));
        systems.Set(QStringLiteral("SystemTypeID"), entry.systemTypeId);
        systems.Set(QStringLiteral("SystemType"), entry.systemTypeText);
        // A flag without a value is not written, so an edit keeps what the row already holds.
        if (entry.legacy)
            systems.Set(QStringLiteral("logLegacy"), *entry.legacy);
        if (entry.obsolete)
            systems.Set(QStringLiteral("logObsolete"), *entry.obsolete);
        // An edit keeps its SystemID and asks for none. A new row takes one last, and a failure
        // there makes StoreRow cancel the fields set above.
        return !adding || TakeNewIdentifier(systems, tables.systemsTable, QStringLiteral("SystemID"), nullptr);
    });
    if (!stored)
        return SaveResult::NoIdentifier;
    transaction.Commit();
    // StoreRow leaves the recordset on the row just written, so this reads the right SystemID
    // after an add and after an edit alike.
    if (savedId)
        *savedId = dao::ToLong(systems.Get(QStringLiteral("SystemID")));
    return SaveResult::Saved;
}

SaveResult SaveCustomSystem(const DefinitionEntry &entry, const CustomFigures &figures, bool adding,
                            std::int32_t systemId, std::int32_t *savedId)
{
    database::SharedDatabases &d = Databases();
    dao::Recordset &systems = *d.tblSystems;
    dao::Recordset &motors = *d.tblMotors;
    dao::Recordset &amps = *d.tblAmps;
    dao::Transaction transaction(*d.dbSystems);
    auto writeFigures = [&] {
        motors.Set(QStringLiteral("sngJm"), LeadingNumber(figures.inertia));
        motors.Set(QStringLiteral("sngRatedPower"), LeadingNumber(figures.ratedPower));
        motors.Set(QStringLiteral("sngNMax"), LeadingNumber(figures.maxSpeed));
    };

    if (!adding) {
        if (!SeekEdited(systems, systemId))
            return SaveResult::SystemGone;
        // The motor is found through the system row, so the systems recordset must already stand
        // on the edited system.
        motors.Seek(QStringLiteral("="), {systems.Get(QStringLiteral("MotorID"))});
        if (motors.NoMatch())
            return SaveResult::MotorMissing;
        StoreRow(motors, false, [&] {
            writeFigures();
            return true;
        });
        SeekEdited(systems, systemId); // found above, in this transaction
        StoreRow(systems, false, [&] {
            systems.Set(QStringLiteral("SystemName"), entry.name);
            return true;
        });
        transaction.Commit();
        if (savedId)
            *savedId = systemId;
        return SaveResult::Saved;
    }

    // A failed add leaves the motor and drive recordsets where they stood.
    catalog::SavedPosition motorPosition(motors);
    catalog::SavedPosition ampPosition(amps);
    auto putBack = [&] {
        // The rollback comes before the positions are restored, so the placeholder rows are gone
        // by the time the recordsets move back.
        transaction.Rollback();
        motorPosition.Restore();
        ampPosition.Restore();
    };
    std::int32_t motorId = 0;
    std::int32_t ampId = 0;
    auto placeholderMotor = [&] {
        motors.Set(QStringLiteral("strMName"),
                   text::CutToWidth(QStringLiteral("Motor For ") + entry.name, kPlaceholderNameLength));
        motors.Set(QStringLiteral("sngRatedPower"), LeadingNumber(figures.ratedPower));
        motors.Set(QStringLiteral("sngNMax"), LeadingNumber(figures.maxSpeed));
        motors.Set(QStringLiteral("sngJm"), LeadingNumber(figures.inertia));
        motors.Set(QStringLiteral("strMType"),
                   figures.linear ? QStringLiteral("Linear") : QStringLiteral("Brushless Servo"));
        return TakeNewIdentifier(motors, QStringLiteral("Motors"), QStringLiteral("lngMotorID"), &motorId);
    };
    auto placeholderDrive = [&] {
        amps.Set(QStringLiteral("strAmpName"), QStringLiteral("Custom"));
        return TakeNewIdentifier(amps, QStringLiteral("Amps"), QStringLiteral("lngAmpID"), &ampId);
    };
    auto systemRow = [&] {
        systems.Set(QStringLiteral("SystemName"), entry.name);
        systems.Set(QStringLiteral("MotorID"), motorId);
        systems.Set(QStringLiteral("AmpID"), ampId);
        systems.Set(QStringLiteral("SystemTypeID"), entry.systemTypeId);
        // savedId is filled as soon as the identifier is taken, before the row is updated, so its
        // value counts only when the result is Saved.
        return TakeNewIdentifier(systems, QStringLiteral("Systems"), QStringLiteral("SystemID"), savedId);
    };
    bool stored = false;
    try {
        // The order matters: the first two stores fill motorId and ampId, which systemRow then
        // writes as its links. The && stops at the first row that gets no identifier, so no system
        // row is written without both partners.
        stored = StoreRow(motors, true, placeholderMotor) && StoreRow(amps, true, placeholderDrive) &&
                 StoreRow(systems, true, systemRow);
    } catch (...) {
        putBack();
        throw;
    }
    if (!stored) {
        putBack();
        return SaveResult::NoIdentifier;
    }
    transaction.Commit();
    return SaveResult::Saved;
}

} // namespace catalog_admin
