/*
 * Moves the report setup's values into a section and looks formulas up by name.
 */
#include "reports/builders/ReportSection.h"

#include "reports/setup/ReportSetup.h"

#include <QStringList>

namespace reports {

void ReportSection::SetPrepared(int first)
{
    const QStringList prepared = PreparedFormulas();
    for (int i = 0; i < prepared.size(); ++i)
        formulas.Set(first + i, prepared[i]);
}

// Set takes names ending in "=", while Find is asked without it, so "MarginN=" and "MarginN" give
// the same value.
QString ReportSection::Value(const QString &name) const
{
    QString value;
    formulas.Find(name.endsWith(QLatin1Char('=')) ? name.chopped(1) : name, &value);
    return value;
}

bool ReportSection::Has(const QString &name) const
{
    QString value;
    return formulas.Find(name.endsWith(QLatin1Char('=')) ? name.chopped(1) : name, &value);
}

} // namespace reports
