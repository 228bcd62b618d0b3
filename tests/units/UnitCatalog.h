#pragma once
// A catalog database in a temporary folder holding only the unit tables: the shipped seed, or rows a
// test writes itself. Its recordsets are the unit procedures' tables while the object lives.
#include "common/units/UnitTables.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class UnitCatalog {
public:
    // `rowsSql` replaces the shipped seed when given.
    explicit UnitCatalog(const QString &rowsSql = QString())
    {
        const QString data = qEnvironmentVariable("QV_TEST_DATA_DIR", QStringLiteral("data"));
        QStringList scripts = {data + QStringLiteral("/schema/systems.sql")};
        if (rowsSql.isEmpty()) {
            scripts << data + QStringLiteral("/seed/units.sql");
        } else {
            const QString path = dir_.filePath(QStringLiteral("rows.sql"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                ADD_FAILURE() << "cannot write " << path.toStdString();
            file.write(rowsSql.toUtf8());
            scripts << path;
        }
        const QString path = dir_.filePath(QStringLiteral("systems.mdb"));
        dao::Database::Create(path, scripts);
        db_ = dao::Database::Open(path);
        unitTypes_ = db_->OpenRecordset(QStringLiteral("UnitTypes"));
        unitTypes_->SetIndex(QStringLiteral("UnitType"));
        conversions_ = db_->OpenRecordset(QStringLiteral("Conversions"));
        conversions_->SetIndex(QStringLiteral("UnitsFrom"));
        scoped_ = std::make_unique<Units::ScopedUnitTableSource>(Units::UnitTableSource{
            [this] { return unitTypes_.get(); }, [this] { return conversions_.get(); }});
    }

    dao::Database &Db() { return *db_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<dao::Database> db_;
    std::unique_ptr<dao::Recordset> unitTypes_;
    std::unique_ptr<dao::Recordset> conversions_;
    std::unique_ptr<Units::ScopedUnitTableSource> scoped_;
};
