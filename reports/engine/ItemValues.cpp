/*
 * Turns the value part of a template item into the text a report prints. Fields of the current
 * record are read through RecordAccess, which takes a worked value before the stored one, and the
 * results are formatted by DatabaseValueText or format::General. Lookups of part rows and system
 * names move recordsets that are shared through Databases(), so each holds a KeptPosition around
 * its Seek. ProfileTorqueText instead reads tblLeadScrews on the row it already stands on, so that
 * row must be chosen before the call. A recordset that is not there throws ObjectNotSet.
 */
#include "reports/engine/ItemValues.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/binding/FieldText.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "reports/engine/Formulas.h"
#include "reports/engine/TemplateText.h"

#include <QDateTime>
#include <QLocale>


namespace reports {
namespace {

// Part tables a field reaches through a link field of the record.
struct PartTable {
    const char *prefix;
    const char *linkField;
    // A pointer to member, because this table is constant while the recordset is taken from
    // Databases() at each lookup.
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*recordset;
};
const PartTable kPartTables[] = {
    {"Reducer1", "Reducer1ID", &database::SharedDatabases::tblReducer1},
    {"Reducer2", "Reducer2ID", &database::SharedDatabases::tblReducer2},
    {"Coupling1", "Coupling1ID", &database::SharedDatabases::tblCoupling1},
    {"Coupling2", "Coupling2ID", &database::SharedDatabases::tblCoupling2},
    {"DrivenRolls", "DrivenRollsID", &database::SharedDatabases::tblDrivenRolls},
    {"DriveRolls", "DriveRollsID", &database::SharedDatabases::tblDriveRolls},
    {"Type1Rolls", "Type1RollsID", &database::SharedDatabases::tblType1Rolls},
    {"Type2Rolls", "Type2RollsID", &database::SharedDatabases::tblType2Rolls},
};

// The match is exact and case-sensitive; nullptr tells FieldText to hand the whole dotted name to
// the record.
const PartTable *PartTableOf(const QString &prefix)
{
    for (const PartTable &table : kPartTables) {
        if (prefix == QLatin1String(table.prefix))
            return &table;
    }
    return nullptr;
}

errors::AppError NotSet(const QString &what)
{
    return errors::AppError(ErrorNumbers::ObjectNotSet,
                            QStringLiteral("Object variable or With block variable not set (%1)").arg(what));
}

dao::Recordset &Shared(std::unique_ptr<dao::Recordset> &recordset, const QString &name)
{
    if (!recordset)
        throw NotSet(name);
    return *recordset;
}

// A named value wins over a field of the same name. A Null field counts as 0, which makes the
// whole product 0.
float FormulaOrField(const Formulas &formulas, const RecordAccess &record, const QString &name)
{
    QString text;
    if (formulas.Find(name, &text))
        return static_cast<float>(LeadingDecimal(text));
    const dao::Value value = record.Field(name);
    return dao::IsNull(value) ? 0.0f : dao::ToSingle(value);
}

QString PartFieldText(const PartTable &part, const RecordAccess &record, const QString &field,
                      std::optional<double> *shown)
{
    // The link is read through RecordAccess, so a worked link value also decides which part row is
    // printed.
    const dao::Value link = record.Field(QLatin1String(part.linkField));
    if (dao::IsNull(link))
        return QString();
    dao::Recordset &rs = Shared(Databases().*(part.recordset), QLatin1String(part.prefix));
    // Must exist before the Seek and outlive the read below: the position goes back only after the
    // field's text has been built.
    const catalog::KeptPosition kept(rs);
    rs.Seek(QStringLiteral("="), {link});
    return rs.NoMatch() ? QString() : DatabaseValueText(rs.Get(field), shown);
}

} // namespace

// A second value for the same key and field replaces the first. A Null value is kept too, and Find
// returns it as a worked value, so it hides the stored one.
void WorkedFields::Set(qint64 key, const QString &field, const dao::Value &value)
{
    values_[key].insert(field.toLower(), value);
}

std::optional<dao::Value> WorkedFields::Find(const dao::Recordset &record, const QString &field) const
{
    // With nothing worked, the key field is not even read, so the record source need not have it.
    if (values_.isEmpty())
        return std::nullopt;
    const dao::Value key = record.Get(keyField_);
    if (dao::IsNull(key))
        return std::nullopt;
    const auto fields = values_.constFind(key.toLongLong());
    if (fields == values_.constEnd())
        return std::nullopt;
    const auto value = fields->constFind(field.toLower());
    if (value == fields->constEnd())
        return std::nullopt;
    return *value;
}

dao::Value RecordAccess::Field(const QString &name) const
{
    if (!record_)
        throw NotSet(QStringLiteral("no record source"));
    // The name is looked up as the template writes it: for "Projects.PROJECTNAME" the value must
    // have been Set under that dotted name.
    if (worked_) {
        if (std::optional<dao::Value> value = worked_->Find(*record_, name))
            return *std::move(value);
    }
    return record_->Get(name);
}

QString DatabaseValueText(const dao::Value &value, std::optional<double> *shown)
{
    return binding::GeneralValueText(value, shown);
}

QString EquationText(const Formulas &formulas, const RecordAccess &record, const QString &value)
{
    // Only the first star splits, and nothing is trimmed: "A*B*C" looks for a second operand named
    // "B*C". With A a named value "2.5 kg" and B a field holding 4, the result is "10".
    const qsizetype star = value.indexOf(QLatin1Char('*'));
    if (star < 0)
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    return format::General(FormulaOrField(formulas, record, value.left(star)) *
                           FormulaOrField(formulas, record, value.mid(star + 1)));
}

QString FieldText(const RecordAccess &record, const QString &value, std::optional<double> *shown)
{
    QString text;
    QString fieldName = value;
    const qsizetype dot = value.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        fieldName = value.mid(dot + 1);
        const PartTable *part = PartTableOf(value.left(dot));
        // Any other prefix names a field of a joined record source: "Projects.PROJECTNAME".
        text = part ? PartFieldText(*part, record, fieldName, shown) : DatabaseValueText(record.Field(value), shown);
    } else {
        text = DatabaseValueText(record.Field(value), shown);
    }
    // Only the part after the dot is tested, so a table name containing "UNITS" does not count.
    // The number is dropped because the text is now a unit, which a Format or Digits must not lay
    // out as a number.
    if (fieldName.contains(QLatin1String("UNITS"), Qt::CaseInsensitive)) {
        text = units::PrintedUnits(text).trimmed();
        if (shown)
            shown->reset();
    }
    return text;
}

QString SpecialText(const RecordAccess &record, const QString &value)
{
    // Read once, so that both halves of "DateTime" come from the same moment even around midnight.
    // The time is in 24-hour form in every language.
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = ReportLocale().toString(now.date(), QLocale::ShortFormat);
    const QString time = now.toString(QStringLiteral("HH:mm"));
    if (value == QLatin1String("Date"))
        return date;
    if (value == QLatin1String("Time"))
        return time;
    if (value == QLatin1String("DateTime"))
        return date + QLatin1Char(' ') + time;
    if (value == QLatin1String("LinkedSystem"))
        return LinkedSystemName(dao::ToLong(record.Field(QStringLiteral("SelectedSystem"))));
    return value;
}

QLocale ReportLocale()
{
    QLocale::Language language = QLocale::English;
    if (Flags().LanguageOffset == 20000)
        language = QLocale::German;
    else if (Flags().LanguageOffset == 10000)
        language = QLocale::French;
    const QLocale system;
    // With offset 20000, an Austrian default locale is kept, since its language is German, while a
    // British one gives way to QLocale(German).
    return system.language() == language ? system : QLocale(language);
}

QString LinkedSystemName(std::int32_t systemId)
{
    dao::Recordset &systems = Shared(Databases().tblSystems, QStringLiteral("tblSystems"));
    // Taken before SetIndex, so that what it keeps is the index and row from before this lookup.
    const catalog::KeptPosition kept(systems);
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    return systems.NoMatch() ? QString() : DatabaseValueText(systems.Get(QStringLiteral("SystemName")));
}

QString ProfileTorqueText(const RecordAccess &record, QString *displayUnit, const ProfileTorque *worked)
{
    // Checked even when `worked` is given, since in that case no field is read and
    // RecordAccess::Field would not throw.
    if (!record.HasSource())
        throw NotSet(QStringLiteral("no record source"));
    dao::Recordset &mechanisms = Shared(Databases().tblLeadScrews, QStringLiteral("tblLeadScrews"));
    const dao::Value kindValue = mechanisms.Get(QStringLiteral("MechType"));
    const QString kind = dao::IsNull(kindValue) ? texts::LoadLanguageString(3046) : kindValue.toString();
    // The mechanism type is compared with a text in the program's language, but "ACTUATOR" is
    // matched literally. A Null type was given text 3046 above.
    const bool force = kind == texts::LoadLanguageString(3048) || kind == QLatin1String("ACTUATOR");
    *displayUnit = settings::GetSetting(QStringLiteral("Default Units 440"),
                                        force ? QStringLiteral("Force") : QStringLiteral("Torque"));
    const dao::Value torque = worked ? worked->torque : record.Field(QStringLiteral("sngTqRequired"));
    // Torque and unit come from the same source, so a worked torque is not converted from the
    // record's stored unit.
    const dao::Value stored = worked ? worked->unit : record.Field(QStringLiteral("strTqRequiredUnits"));
    // A point saved without a required torque (no system evaluated it: none selected, or one gone from the
    // catalog) has a blank or Null unit: nothing is printed for it, never a 0 as if it had been computed.
    if (dao::IsNull(torque) || dao::IsNull(stored) || stored.toString().trimmed().isEmpty()) {
        // The unit was already filled from the settings; clearing it keeps a unit from being
        // printed without a number.
        displayUnit->clear();
        return QString();
    }
    return format::General(units::ValueConvert(dao::ToSingle(torque), stored, *displayUnit));
}

} // namespace reports
