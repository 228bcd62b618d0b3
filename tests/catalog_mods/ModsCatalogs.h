#pragma once
// Two small catalogs for the mods tool: "orig.mdb" and "new.mdb" (a copy of it, changed by each test),
// in a temporary program folder that also holds the mods template. The mods file is "mods.mdb", the
// transformed file "tran.mdb".
//
// Rows of both catalogs at the start: system types 1 (standard) and 2 (custom); drive families "LMYZ"
// and "GW"; density 1, friction 1; motors 7, 8, 9; drives 3, 4; systems 100 (type 1, motor 7, drive 3),
// 101 (type 2, custom, motor 8, drive 4) and 102 (type 1, motor 8, drive 3); peak curves of 100 and 102,
// a continuous curve of 100; System with DataVersion "1.0".
#include "fixtures/ProgramFolder.h"

namespace catalog_mods {
class ModsTool;
}

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class ModsCatalogs {
public:
    ModsCatalogs();

    QString Orig() const { return folder_.File(QStringLiteral("orig.mdb")); }
    QString New() const { return folder_.File(QStringLiteral("new.mdb")); }
    QString Mods() const { return folder_.File(QStringLiteral("mods.mdb")); }
    QString Tran() const { return folder_.File(QStringLiteral("tran.mdb")); }
    QString File(const QString &name) const { return folder_.File(name); }

    // Sets the four file names of the tool to orig, new, mods and tran.
    void SetNames(catalog_mods::ModsTool &mods) const;

    // Runs one statement on a database file.
    static void Execute(const QString &path, const QString &sql, const QVariantList &params = {});
    static void AddRow(const QString &path, const QString &table, const QVariantMap &values);
    // Every row of a table as "field=value;..." (Null as "<null>"), in the order of `orderBy`; PointID is
    // left out (the tables number it).
    static QStringList Dump(const QString &path, const QString &table, const QString &orderBy);
    static int Count(const QString &path, const QString &table);
    static QByteArray Bytes(const QString &path); // the file as it lies on the disk

private:
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.open = false}};
};
