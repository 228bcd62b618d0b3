#include "profile/ProfileStorage.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Transaction.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "profile/ProfileMechanism.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

dao::Recordset &Profiles() { return RequireOpen(Databases().tblProfiles); }

dao::Recordset &Points() { return RequireOpen(Databases().tblProfilePoints); }

dao::Database &ProjectsDb() { return RequireOpen(Databases().dbMech); }

// The number a text shows (13 when it is none), read once here where the form's texts are stored.
float Number(const QString &text) { return StrictBoxNumber(ValueBox{text, {}, false}); }

// A value box's number into a number column: an empty text leaves the column as it was. A box the program
// wrote stores the full number behind its text.
void SetNumber(dao::Recordset &rs, const char *field, const ValueBox &box)
{
    if (!box.text.trimmed().isEmpty())
        rs.Set(QLatin1String(field), StrictBoxNumber(box));
}

void SetUnits(dao::Recordset &rs, const char *field, const QString &units)
{
    rs.Set(QLatin1String(field), units::StandardizedUnits(units));
}

void SetBox(dao::Recordset &rs, const ValueBox &box, const char *value, const char *units, const char *mark)
{
    SetNumber(rs, value, box);
    SetUnits(rs, units, box.units);
    if (mark)
        rs.Set(QLatin1String(mark), box.marked);
}

void WriteRow(const ProfileForm &form, std::int32_t mechId, bool valid, bool definedByDutyCycle)
{
    dao::Recordset &rs = Profiles();
    if (SeekProfile(mechId))
        rs.Edit();
    else
        rs.AddNew();
    rs.Set(QStringLiteral("ProfileType"), StoredTypeWord(form.type));
    SetBox(rs, form.speed, "NmLTri", "NmLTriUnits", "MaximumSpeed");
    SetBox(rs, form.displacement, "DispLTri", "DispLTriUnits", "Displacement");
    SetBox(rs, form.moveTime, "TmTri", "TmTriUnits", "MoveTime");
    SetBox(rs, form.acceleration, "AlTri", "AlTriUnits", "AccelerationRate");
    SetBox(rs, form.accelTime, "ALTime", "ALTimeUnits", "AccelTime");
    SetBox(rs, form.dwell, "TDwell", "TDwellUnits", nullptr);
    rs.Set(QStringLiteral("TorqueRequired"), form.dwellTorqueRequired);
    rs.Set(QStringLiteral("NmmTri"),
           form.maxMotorSpeed.trimmed().isEmpty()
               ? dao::Null()
               : dao::Value(StrictBoxNumber(ValueBox{form.maxMotorSpeed, {}, false, form.maxMotorSpeedFigure})));
    rs.Set(QStringLiteral("Caution"), form.caution);
    rs.Set(QStringLiteral("logDefinedByDutyCycle"), form.definedByDutyCycle || definedByDutyCycle);
    SetNumber(rs, "sngDutyCycle", ValueBox{form.dutyCycle, {}, false});
    rs.Set(QStringLiteral("ValidProfile"), valid);
    rs.Set(QStringLiteral("MechID"), mechId);
    rs.Update();
    rs.SetBookmark(rs.LastModified());
}

QString BoxText(const dao::Value &v, int digits)
{
    return dao::IsNull(v) ? QString() : format::SigDigsFormat(dao::ToSingle(v), static_cast<std::int16_t>(digits));
}

QString BoxUnits(const dao::Value &v)
{
    return dao::IsNull(v) ? QString() : units::DisplayUnits(units::StandardizedUnits(v.toString()));
}

// The stored number behind the text that shows it (none for Null).
std::optional<ShownFigure> StoredFigure(const dao::Value &v, const QString &text)
{
    if (dao::IsNull(v))
        return std::nullopt;
    return ShownFigure{dao::ToSingle(v), text};
}

void ReadBox(dao::Recordset &rs, ValueBox &box, const char *value, const char *units, const char *mark)
{
    const dao::Value stored = rs.Get(QLatin1String(value));
    box.text = BoxText(stored, 4);
    box.figure = StoredFigure(stored, box.text);
    box.units = BoxUnits(rs.Get(QLatin1String(units)));
    if (mark) {
        const dao::Value m = rs.Get(QLatin1String(mark));
        if (!dao::IsNull(m))
            box.marked = dao::ToBool(m);
    }
}

// The mechanism's Profiles row and points as stored, one text per row, the points in their stored order. Left
// out: the torques an evaluation of the selected system writes into the points, and the unit of a quantity
// that is 0 (a point without load takes the load list's default unit); the type counts as a type, in whichever
// language its word was stored, and a custom profile's boxes, which hold the segment last shown.
QStringList StoredProfileContent(std::int32_t mechId)
{
    static const QHash<QString, QString> unitOf = {
        {QStringLiteral("sngSpeedUnits"), QStringLiteral("sngSpeed")},
        {QStringLiteral("sngTimeUnits"), QStringLiteral("sngTime")},
        {QStringLiteral("sngDispLUnits"), QStringLiteral("sngDispL")},
        {QStringLiteral("sngALUnits"), QStringLiteral("sngAl")},
        {QStringLiteral("strLoadTorqueValueUnits"), QStringLiteral("sngLoadTorqueValue")}};
    // A custom profile's row holds in its boxes the segment last shown; its segments are the points.
    static const QStringList segmentShown = {
        QStringLiteral("NmLTri"),   QStringLiteral("NmLTriUnits"),   QStringLiteral("MaximumSpeed"),
        QStringLiteral("DispLTri"), QStringLiteral("DispLTriUnits"), QStringLiteral("Displacement"),
        QStringLiteral("TmTri"),    QStringLiteral("TmTriUnits"),    QStringLiteral("MoveTime"),
        QStringLiteral("AlTri"),    QStringLiteral("AlTriUnits"),    QStringLiteral("AccelerationRate"),
        QStringLiteral("ALTime"),   QStringLiteral("ALTimeUnits"),   QStringLiteral("AccelTime")};
    QStringList content;
    const auto read = [&](const QString &sql) {
        auto rs = ProjectsDb().OpenRecordset(sql, dao::RecordsetType::Snapshot, {mechId});
        const QStringList names = rs->FieldNames();
        for (; !rs->Eof(); rs->MoveNext()) {
            const int typeColumn = static_cast<int>(names.indexOf(QStringLiteral("ProfileType")));
            const bool custom = typeColumn >= 0 &&
                                TypeFromStored(rs->Get(typeColumn).toString()) == ProfileType::Custom;
            QStringList row;
            for (int i = 0; i < names.size(); ++i) {
                if (names[i] == QLatin1String("sngTqRequired") || names[i] == QLatin1String("strTqRequiredUnits") ||
                    (custom && segmentShown.contains(names[i])))
                    continue;
                if (const auto quantity = unitOf.constFind(names[i]); quantity != unitOf.constEnd()) {
                    const dao::Value value = rs->Get(*quantity);
                    if (dao::IsNull(value) || dao::ToSingle(value) == 0.0f)
                        continue;
                }
                const dao::Value v = rs->Get(i);
                if (names[i] == QLatin1String("ProfileType")) { // the type, in whichever language it was stored
                    row << names[i] + u'=' + QString::number(static_cast<int>(TypeFromStored(v.toString())));
                    continue;
                }
                row << names[i] + u'=' + (dao::IsNull(v) ? QStringLiteral("<Null>") : v.toString());
            }
            content << row.join(u'|');
        }
    };
    read(QStringLiteral("SELECT * FROM Profiles WHERE MechID = ?"));
    read(QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = ? ORDER BY rowid"));
    return content;
}

// Whether a stored field holds the same after a profile was solved again: the same text, or numbers that
// differ only within the rounding earlier versions stored figures with (the digits their box showed, 4
// significant ones; the maximum motor speed's caption, 3), so that a profile of such a version opened and left
// is not written again for digits nobody asked for.
bool SameStoredField(const QString &field, const QString &before, const QString &after)
{
    if (before == after)
        return true;
    bool beforeIsNumber = false;
    bool afterIsNumber = false;
    const double x = before.toDouble(&beforeIsNumber);
    const double y = after.toDouble(&afterIsNumber);
    if (!beforeIsNumber || !afterIsNumber)
        return false;
    const double shownRounding = field == QLatin1String("NmmTri") ? 5e-3 : 5e-4;
    return std::abs(x - y) <= shownRounding * std::max(std::abs(x), std::abs(y));
}

// Whether two contents of StoredProfileContent are one profile (SameStoredField, field by field).
bool SameStoredProfile(const QStringList &before, const QStringList &after)
{
    if (before.size() != after.size())
        return false;
    for (qsizetype row = 0; row < before.size(); ++row) {
        const QStringList was = before[row].split(u'|');
        const QStringList is = after[row].split(u'|');
        if (was.size() != is.size())
            return false;
        for (qsizetype i = 0; i < was.size(); ++i) {
            const QString field = was[i].section(u'=', 0, 0);
            if (field != is[i].section(u'=', 0, 0) ||
                !SameStoredField(field, was[i].section(u'=', 1), is[i].section(u'=', 1)))
                return false;
        }
    }
    return true;
}

} // namespace

template <typename T>
T &SharedOpen(const std::unique_ptr<T> &object)
{
    if (!object || !object->IsOpen())
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    return *object;
}

dao::Recordset &RequireOpen(const std::unique_ptr<dao::Recordset> &recordset) { return SharedOpen(recordset); }

dao::Database &RequireOpen(const std::unique_ptr<dao::Database> &database) { return SharedOpen(database); }

bool SeekProfile(std::int32_t mechId)
{
    dao::Recordset &rs = Profiles();
    rs.Seek(QStringLiteral("="), {mechId});
    return !rs.NoMatch();
}

void SaveProfile(const ProfileForm &form, std::int32_t mechId, bool valid, const engineering::ProfilePoints &points)
{
    dao::Transaction transaction(ProjectsDb());
    WriteRow(form, mechId, valid, false);
    engineering::ProfilePoints stored;
    stored.setParentID(mechId);
    for (const auto &entry : points) {
        auto copy = std::make_shared<engineering::ProfilePoint>();
        copy->CopyFrom(*entry.point);
        copy->setProfileID(mechId);
        stored.Add(copy);
    }
    if (!stored.SaveTo(ProjectsDb(), Points()))
        throw AlreadyReported{};
    transaction.Commit();
}

void SaveProfileRow(const ProfileForm &form, std::int32_t mechId, bool valid, bool definedByDutyCycle)
{
    dao::Transaction transaction(ProjectsDb());
    WriteRow(form, mechId, valid, definedByDutyCycle);
    transaction.Commit();
}

void SaveDutyCycle(const ProfileForm &form, std::int32_t mechId, bool valid)
{
    ProfileForm stored = form;
    stored.dutyCycle = CorrectedDutyCycle(form.dutyCycle);
    stored.definedByDutyCycle = true;
    dao::Transaction transaction(ProjectsDb());
    WriteRow(stored, mechId, valid, true);
    SeekMechanism(mechId); // a mechanism that is gone fails its edit below
    dao::Recordset &mechanism = CurrentMechanismRow();
    const ValueBox &speed = form.maxSpeedAtAppliedForce;
    const float figure = speed.text.trimmed().isEmpty() ? 0.0f : Number(speed.text);
    const bool unitShown = !speed.units.trimmed().isEmpty();
    if (figure != 0.0f && !unitShown)
        units::ValueConvert(figure, speed.units, QStringLiteral("m/s")); // told plainly: never stored without its unit
    mechanism.Edit();
    mechanism.Set(QStringLiteral("sngNft"), figure);
    if (unitShown) // an empty list leaves the unit stored as it is
        mechanism.Set(QStringLiteral("strNftUnits"), units::StandardizedUnits(speed.units));
    mechanism.Update();
    mechanism.SetBookmark(mechanism.LastModified());
    transaction.Commit();
}

void ReadStoredProfile(ProfileForm &form)
{
    dao::Recordset &rs = Profiles();
    form.type = TypeFromStored(rs.Get(QStringLiteral("ProfileType")).toString());
    ReadBox(rs, form.speed, "NmLTri", "NmLTriUnits", "MaximumSpeed");
    ReadBox(rs, form.displacement, "DispLTri", "DispLTriUnits", "Displacement");
    ReadBox(rs, form.moveTime, "TmTri", "TmTriUnits", "MoveTime");
    ReadBox(rs, form.acceleration, "AlTri", "AlTriUnits", "AccelerationRate");
    ReadBox(rs, form.accelTime, "ALTime", "ALTimeUnits", "AccelTime");
    ReadBox(rs, form.dwell, "TDwell", "TDwellUnits", nullptr);
    const dao::Value torque = rs.Get(QStringLiteral("TorqueRequired"));
    if (!dao::IsNull(torque))
        form.dwellTorqueRequired = dao::ToBool(torque);
    const dao::Value motorSpeed = rs.Get(QStringLiteral("NmmTri"));
    form.maxMotorSpeed = BoxText(motorSpeed, 3);
    form.maxMotorSpeedFigure = StoredFigure(motorSpeed, form.maxMotorSpeed);
    const dao::Value caution = rs.Get(QStringLiteral("Caution"));
    form.caution = dao::IsNull(caution) ? QString() : caution.toString();
    form.definedByDutyCycle = StoredProfileFlag("logDefinedByDutyCycle");
    const dao::Value duty = rs.Get(QStringLiteral("sngDutyCycle"));
    if (!dao::IsNull(duty))
        form.dutyCycle = format::Picture(dao::ToSingle(duty), QStringLiteral("#0"));
}

bool StoredProfileFlag(const char *field)
{
    const dao::Value v = Profiles().Get(QLatin1String(field));
    return !dao::IsNull(v) && dao::ToBool(v);
}

void KeptWhenProfileChanged(std::int32_t mechId, const std::function<void()> &resolve)
{
    const QStringList before = StoredProfileContent(mechId);
    dao::Transaction transaction(ProjectsDb());
    resolve();
    if (SameStoredProfile(before, StoredProfileContent(mechId)))
        transaction.Rollback();
    else
        transaction.Commit();
}

void DeleteProfile(std::int32_t mechId)
{
    dao::Transaction transaction(ProjectsDb());
    engineering::ProfilePoints none;
    none.setParentID(mechId);
    if (!none.PointsClear(Points()))
        throw AlreadyReported{};
    if (SeekProfile(mechId))
        Profiles().Delete();
    transaction.Commit();
}

} // namespace profile
