/*
 * Builds a small catalog database and an identical copy of it, the starting point for comparing an
 * original catalog with a changed one. Callers then alter either file by path, hand the four file
 * names to the mods tool, and read the results back as text rows, counts or raw bytes. The helpers
 * that touch a database open it anew on every call and keep nothing open in between, so state
 * passes between them only through the files.
 */
#include "ModsCatalogs.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog_mods/ModsTemplate.h"
#include "catalog_mods/ModsTool.h"
#include "fixtures/Rows.h"

#include <QFile>

namespace {

QString Rpm() { return fixtures::UnitCode(QStringLiteral("RPM")); }
QString Nm() { return fixtures::UnitCode(QStringLiteral("N-m")); }

// Adds one speed and torque point in fixed units; the table name decides whether it belongs to the
// peak or the continuous curve.
void AddPoint(dao::Database &db, const QString &table, int systemId, float speed, float torque)
{
    fixtures::AddRow(db, table,
                     {{QStringLiteral("SystemID"), systemId},
                      {QStringLiteral("sngSpeed"), speed},
                      {QStringLiteral("sngSpeedUnits"), Rpm()},
                      {QStringLiteral("sngTorque"), torque},
                      {QStringLiteral("sngTorqueUnits"), Nm()}});
}

} // namespace

// The order matters: the schema makes the tables, the rows go in, and only the filled file is
// copied. The mods and transformed databases are only named by this class, not created here.
ModsCatalogs::ModsCatalogs()
{
    const QString data = fixtures::SourceDataFolder();
    catalog_mods::TemplateCreateMissing(data);
    dao::Database::Create(Orig(), {data + QStringLiteral("/schema/systems.sql")});
    {
        // Lives in its own block so that the database is released before the file is copied below.
        auto db = dao::Database::Open(Orig());
        auto add = [&](const char *table, const QVariantMap &values) {
            fixtures::AddRow(*db, QString::fromLatin1(table), values);
        };
        add("SystemTypes", {{"SystemTypeID", 1}, {"SystemType", "(0)Servo(1)Servo DE"}, {"DisplayOrder", 1}});
        add("SystemTypes", {{"SystemTypeID", 2}, {"SystemType", "(0)Custom Servo(1)Kunden"}, {"DisplayOrder", 2}});
        add("AmpTypes", {{"AmpType", "LMYZ"}, {"AmpTypeDesc", "Servo drives"}, {"DisplayOrder", 1}});
        add("AmpTypes", {{"AmpType", "GW"}, {"AmpTypeDesc", "Gearmotor drives"}, {"DisplayOrder", 2}});
        add("Densities", {{"DensityID", 1}, {"sngDensity", 7800.0}, {"strDesc", "Steel"}});
        add("Frictions", {{"FrictionID", 1}, {"sngFriction", 0.1}, {"strDesc", "Steel on steel"}});
        for (int id : {7, 8, 9})
            add("Motors", {{"lngMotorID", id},
                           {"strMName", QStringLiteral("M%1").arg(id)},
                           {"strMType", "Brushless Servo"},
                           {"sngTc", 1.5 * id}});
        for (int id : {3, 4})
            add("Amps", {{"lngAmpID", id}, {"strAmpName", QStringLiteral("A%1").arg(id)}, {"strAmpType", "LMYZ"}});
        // Motor 8 and amp 3 each serve two systems, while motor 9 serves none, so shared and
        // unused products both occur.
        add("Systems", {{"SystemID", 100}, {"SystemName", "S100"}, {"SystemTypeID", 1}, {"MotorID", 7}, {"AmpID", 3}});
        add("Systems", {{"SystemID", 101}, {"SystemName", "C101"}, {"SystemTypeID", 2}, {"MotorID", 8}, {"AmpID", 4}});
        add("Systems", {{"SystemID", 102}, {"SystemName", "S102"}, {"SystemTypeID", 1}, {"MotorID", 8}, {"AmpID", 3}});
        // System 100 has both curves, 102 only a peak curve, and 101 no points at all.
        AddPoint(*db, QStringLiteral("PeakCurves"), 100, 0, 10);
        AddPoint(*db, QStringLiteral("PeakCurves"), 100, 3000, 8);
        AddPoint(*db, QStringLiteral("PeakCurves"), 102, 0, 5);
        AddPoint(*db, QStringLiteral("PeakCurves"), 102, 2000, 4);
        AddPoint(*db, QStringLiteral("ContinuousCurves"), 100, 0, 6);
        AddPoint(*db, QStringLiteral("ContinuousCurves"), 100, 3000, 5);
        add("System", {{"DataVersion", "1.0"}});
        add("UnitTypes", {{"UnitType", "Torque"}});
        add("Conversions", {{"UnitsFrom", Nm()}, {"UnitsTo", Nm()}, {"xfactor", 1.0}});
    }
    // QFile::copy does not overwrite, so New() must not exist before this. From here on the two
    // files differ only by what callers change.
    QFile::copy(Orig(), New());
}

// Passes on the paths only; no file is opened or checked here.
void ModsCatalogs::SetNames(catalog_mods::ModsTool &mods) const
{
    mods.setOriginalDatabaseFilename(Orig());
    mods.setNewDatabaseFilename(New());
    mods.setModsDatabaseFilename(Mods());
    mods.setTransformedDatabaseFilename(Tran());
}

// Changes just the file at `path`, which is how one catalog is made to differ from its twin.
void ModsCatalogs::Execute(const QString &path, const QString &sql, const QVariantList &params)
{
    auto db = dao::Database::Open(path);
    db->Execute(sql, params);
}

void ModsCatalogs::AddRow(const QString &path, const QString &table, const QVariantMap &values)
{
    auto db = dao::Database::Open(path);
    fixtures::AddRow(*db, table, values);
}

// Turns a table into one string per row, such as "DensityID=1;" followed by the other fields, so
// that two files can be compared as lists. `orderBy` goes into the SQL as written and may name
// several columns; it should tell the rows apart, since SQL leaves the order of ties open.
QStringList ModsCatalogs::Dump(const QString &path, const QString &table, const QString &orderBy)
{
    auto db = dao::Database::Open(path);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY %2").arg(table, orderBy),
                                dao::RecordsetType::Snapshot);
    QStringList rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        QString row;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QString name = rs->Fields(i).Name();
            // Skipped so that curve points with the same content compare equal whatever number
            // they carry.
            if (name == QStringLiteral("PointID"))
                continue;
            const dao::Value v = rs->Get(i);
            // Null gets its own marker, otherwise it would look the same as an empty text.
            row += name + QLatin1Char('=') + (dao::IsNull(v) ? QStringLiteral("<null>") : v.toString()) +
                   QLatin1Char(';');
        }
        rows << row;
    }
    return rows;
}

int ModsCatalogs::Count(const QString &path, const QString &table)
{
    auto db = dao::Database::Open(path);
    return db->OpenRecordset(table)->RecordCount();
}

// A file that cannot be opened gives "<missing>", which keeps it distinct from an existing empty
// file.
QByteArray ModsCatalogs::Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
