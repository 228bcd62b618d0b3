#include "shell/exchange/ExchangeSections.h"

#include "database/MechanismTables.h"

#include <QRegularExpression>

namespace shell {
namespace {

const QString MechanismTable = QStringLiteral("LeadScrews");
const QString MechanismSection = QStringLiteral("Leadscrews");
const QString OpeningName = QStringLiteral("Exchange File 2");

} // namespace

QStringList SectionTables()
{
    QStringList tables = {QStringLiteral("Projects"), MechanismTable, QStringLiteral("Profiles"),
                          QStringLiteral("ProfilePoints")};
    for (const database::PartLink &link : database::PartLinks())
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

QString OpeningLine() { return QStringLiteral("[~") + OpeningName + QLatin1Char(']'); }

QString ClosingLine(const FileCounts &counts)
{
    return QStringLiteral("[~End Projects=%1 Mechanisms=%2 Rows=%3]")
        .arg(counts.projects)
        .arg(counts.mechanisms)
        .arg(counts.rows);
}

bool IsOpening(const QString &sectionName)
{
    return sectionName.simplified().compare(OpeningName, Qt::CaseInsensitive) == 0;
}

bool IsClosing(const QString &sectionName, FileCounts *counts, bool *readable)
{
    const QString name = sectionName.simplified();
    if (name.compare(QLatin1String("End"), Qt::CaseInsensitive) != 0 &&
        !name.startsWith(QLatin1String("End "), Qt::CaseInsensitive))
        return false;
    static const QRegularExpression form(
        QStringLiteral("^End Projects=(\\d{1,9}) Mechanisms=(\\d{1,9}) Rows=(\\d{1,9})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(name);
    *readable = match.hasMatch();
    if (*readable)
        *counts = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    return true;
}

} // namespace shell
