/*
 * Quotes text and names for SQL: drops NUL characters, then doubles the enclosing quote inside, so
 * it's becomes 'it''s'.
 */
#include "platform/dao/Sql.h"

namespace dao {

QString QuoteText(const QString &text)
{
    QString body = text;
    body.remove(QChar(0));
    body.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + body + QLatin1Char('\'');
}

QString QuoteName(const QString &name)
{
    QString body = name;
    body.remove(QChar(0));
    body.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + body + QLatin1Char('"');
}

} // namespace dao
