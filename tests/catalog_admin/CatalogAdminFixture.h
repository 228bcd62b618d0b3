#pragma once
// A small catalog for the catalog upkeep tests: rows added to the fixture's systems.mdb, and a few
// readers that show what a table holds.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "common/QStringPrint.h"
#include "database/Databases.h"
#include "catalog_admin/systems/CatalogEditState.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace catalog_test {

// Types the text into the box key by key, as a user does: the box's key filter sees every key.
inline void KeyPresses(QLineEdit *box, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &key);
    }
}

inline void Add(const char *table, const QVariantMap &values)
{
    fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table), values);
}

// A servo-family system type: flags given by name are set (yes), the others left empty.
inline void AddType(std::int32_t id, const QString &name, int order, const QString &voltage,
                    std::initializer_list<const char *> flags, const char *table = "SystemTypes")
{
    QVariantMap values{{"SystemTypeID", id},
                       {"SystemType", name},
                       {"DisplayOrder", order},
                       {"ProductDescription", QStringLiteral("(Lang=0)About %1(Lang=20000)Über %1").arg(id)}};
    if (!voltage.isNull())
        values.insert("Voltage", voltage);
    for (const char *flag : flags)
        values.insert(QString::fromLatin1(flag), true);
    Add(table, values);
}

inline void AddCurvePoint(const char *table, std::int32_t systemId, double speed, double torque,
                          const QVariantMap &more = {})
{
    QVariantMap values = more;
    values.insert("SystemID", systemId);
    values.insert("sngSpeed", speed);
    values.insert("sngTorque", torque);
    Add(table, values);
}

// "value of field" for every row of a query, joined by ",".
inline QStringList Column(const QString &sql, const char *field)
{
    QStringList values;
    auto rs = Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    for (; !rs->Eof(); rs->MoveNext())
        values << dao::ValueOr(rs->Get(QString::fromLatin1(field)), QStringLiteral("-")).toString();
    return values;
}

inline int Count(const QString &sql)
{
    auto rs = Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    return dao::ToLong(rs->Get(0));
}

// The field of the row a recordset stands on, "<none>" without one.
inline QString At(dao::Recordset &rs, const char *field)
{
    if (rs.Bof() || rs.Eof() || rs.NoMatch())
        return QStringLiteral("<none>");
    return dao::ValueOr(rs.Get(QString::fromLatin1(field)), QStringLiteral("-")).toString();
}

// Whether a record window holds an unsaved edit of its own.
inline bool HoldsEdit(const QWidget &window)
{
    const auto *protocol = window.findChild<catalog_admin::SpecProtocol *>();
    return protocol && protocol->DataChanged();
}

// The mode flags, the current identifiers and the catalog editing state at start-up (the program folder
// stays the fixture's).
inline void ResetSharedState()
{
    Flags() = state::ModeFlags();
    Current() = state::CurrentIds();
    catalog_admin::ResetCatalogEdit();
}

// A program folder with empty catalog tables, settings of its own and the shared state at start-up.
class CatalogTest : public ::testing::Test {
protected:
    explicit CatalogTest(fixtures::FolderOptions options = {}) : settingsFolder(settingsDir.path()), folder(options)
    {
        ResetSharedState();
    }
    ~CatalogTest() override { ResetSharedState(); }

    QTemporaryDir settingsDir;
    settings::ScopedSettingsFolder settingsFolder;
    fixtures::ProgramFolder folder;
};

} // namespace catalog_test
