#include "shell/exchange/ExchangeSections.h"

#include "shell/projects/MechanismTables.h"

namespace exchange {
namespace {

const QString MechanismTable = QStringLiteral("LeadScrews");
const QString MechanismSection = QStringLiteral("Leadscrews");

} // namespace

QStringList SectionTables()
{
    QStringList tables = {QStringLiteral("Projects"), MechanismTable, QStringLiteral("Profiles"),
                          QStringLiteral("ProfilePoints")};
    for (const projects::PartLink &link : projects::PartLinks())
        tables << link.table;
    return tables;
}

QString SectionLine(const QString &table)
{
    return QStringLiteral("[~") + (table == MechanismTable ? MechanismSection : table) + QLatin1Char(']');
}

QString TableOfSection(const QString &sectionName)
{
    for (const QString &table : SectionTables()) {
        if (table.compare(sectionName, Qt::CaseInsensitive) == 0)
            return table;
    }
    return {};
}

} // namespace exchange
