/*
 * Builds shaft mechanisms directly as database rows, without a window, and runs load models on
 * them. Part and Gearbox return the id of the row they add, which a test can put into the values
 * it gives to Mechanism. Calculate then takes the mechanism's id and returns the shared recordset,
 * not a copy.
 */
#include "ShaftRowsFixture.h"

#include "platform/dao/Recordset.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismRows.h"
#include "fixtures/Rows.h"

ShaftRowsFixture::ShaftRowsFixture() { project = fixtures::AddProject(QStringLiteral("Web line")); }

std::int32_t ShaftRowsFixture::Mechanism(const char *mechType, const QVariantMap &values)
{
    return fixtures::AddMechanism(project, QStringLiteral("Axis"), QLatin1String(mechType), values);
}

std::int32_t ShaftRowsFixture::Part(const char *table, double inertia, const QVariantMap &more)
{
    QVariantMap values = more;
    // Inserted after the caller's fields, so these three replace any of the same name in more.
    values.insert("strDefinedBy", "Inertia direct entry");
    values.insert("sngJ", inertia);
    values.insert("strJUnits", fixtures::UnitCode("kg-m^2"));
    return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table), values));
}

std::int32_t ShaftRowsFixture::Gearbox(const char *table, double ratio, double efficiencyPercent)
{
    // The inertia is zero, so the gearbox adds none of its own to a result.
    return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table),
                                                      {{"ReducerDefine", "Gearbox"},
                                                       {"sngGr", ratio},
                                                       {"sngEffGr", efficiencyPercent},
                                                       {"sngJ", 0.0},
                                                       {"strJUnits", fixtures::UnitCode("kg-m^2")}}));
}

dao::Recordset &ShaftRowsFixture::Calculate(std::int32_t mechId,
                                            const std::function<void(mechanisms::results::Writer &)> &model)
{
    // The model works on the row the recordset stands on. The second seek makes the returned row
    // independent of where Store leaves it.
    EXPECT_TRUE(mechanisms::MechanismSeek(mechId));
    mechanisms::results::Store(model, texts::ShowNotice);
    EXPECT_TRUE(mechanisms::MechanismSeek(mechId));
    return mechanisms::Mechanisms();
}

double ShaftRowsFixture::Value(dao::Recordset &row, const char *field)
{
    return row.Get(QLatin1String(field)).toDouble();
}

QString ShaftRowsFixture::Units(dao::Recordset &row, const char *field)
{
    return row.Get(QLatin1String(field)).toString().trimmed();
}
