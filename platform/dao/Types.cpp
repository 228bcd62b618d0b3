/*
 * Translates column types between the words used in DDL and the numeric codes with their size and
 * attribute bits, and finds fields and indexes in a table definition by name. Several words share
 * one code, so a round trip returns the main word: VARCHAR(20) parses to Text with size 20 and is
 * written back as TEXT(20).
 */
#include "platform/dao/Types.h"

#include <QRegularExpression>

namespace dao {

bool FieldType::IsNumberType(int type)
{
    switch (type) {
    case Byte:
    case Integer:
    case Long:
    case Currency:
    case Single:
    case Double: return true;
    default: return false;
    }
}

QString FieldDef::DeclaredType() const
{
    switch (Type) {
    case FieldType::Boolean: return QStringLiteral("BIT");
    case FieldType::Byte: return QStringLiteral("BYTE");
    case FieldType::Integer: return QStringLiteral("SHORT");
    case FieldType::Long:
        // A counter has the same code as a plain LONG; the attribute bit alone tells them apart,
        // so code that copies Type must copy Attributes too.
        return (Attributes & FieldAttribute::AutoIncrement) ? QStringLiteral("COUNTER") : QStringLiteral("LONG");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Single: return QStringLiteral("SINGLE");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    // A size outside 1..255 is written as 255, so a default FieldDef with size 0 gives TEXT(255).
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(Size > 0 && Size <= 255 ? Size : 255);
    case FieldType::LongBinary: return QStringLiteral("LONGBINARY");
    case FieldType::Memo: return QStringLiteral("MEMO");
    default: return QString();
    }
}

const FieldDef *TableDef::Field(const QString &name) const
{
    // The result points into the list itself and is good only until Fields is changed.
    for (const FieldDef &f : Fields)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const IndexDef *TableDef::Index(const QString &name) const
{
    for (const IndexDef &i : Indexes)
        if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

bool ParseDeclaredType(const QString &declared, FieldDef *into)
{
    // One word with an optional whole number in parentheses: "text ( 20 )" matches,
    // "DECIMAL(10,2)" does not.
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z]+)\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s*$"));
    const QRegularExpressionMatch m = re.match(declared);
    if (!m.hasMatch())
        return false;
    const QString word = m.captured(1).toUpper();
    const QString size = m.captured(2);
    int type = 0;
    int attributes = 0;
    int width = 0;
    if (word == QLatin1String("TEXT") || word == QLatin1String("CHAR") || word == QLatin1String("VARCHAR")) {
        type = FieldType::Text;
        // toInt gives 0 for a number too large for an int, so the range check refuses it just as
        // it refuses TEXT(0).
        width = size.isEmpty() ? 255 : size.toInt();
        if (width < 1 || width > 255)
            return false;
    } else {
        if (!size.isEmpty())
            return false;
        // INTEGER yields the 32-bit Long; the code named Integer comes from SHORT or SMALLINT.
        if (word == QLatin1String("BIT") || word == QLatin1String("YESNO") || word == QLatin1String("LOGICAL"))
            type = FieldType::Boolean;
        else if (word == QLatin1String("BYTE"))
            type = FieldType::Byte;
        else if (word == QLatin1String("SHORT") || word == QLatin1String("SMALLINT"))
            type = FieldType::Integer;
        else if (word == QLatin1String("LONG") || word == QLatin1String("INTEGER") || word == QLatin1String("INT"))
            type = FieldType::Long;
        else if (word == QLatin1String("COUNTER") || word == QLatin1String("AUTOINCREMENT")) {
            type = FieldType::Long;
            attributes = FieldAttribute::AutoIncrement;
        } else if (word == QLatin1String("CURRENCY") || word == QLatin1String("MONEY"))
            type = FieldType::Currency;
        else if (word == QLatin1String("SINGLE") || word == QLatin1String("REAL"))
            type = FieldType::Single;
        else if (word == QLatin1String("DOUBLE") || word == QLatin1String("FLOAT"))
            type = FieldType::Double;
        else if (word == QLatin1String("DATETIME") || word == QLatin1String("DATE"))
            type = FieldType::Date;
        else if (word == QLatin1String("LONGBINARY"))
            type = FieldType::LongBinary;
        else if (word == QLatin1String("MEMO") || word == QLatin1String("LONGTEXT"))
            type = FieldType::Memo;
        else
            return false;
    }
    // Written only once the whole text is accepted, so a refused type leaves the field as it was.
    // Name and position are not touched: FindTable sets the name before it parses.
    into->Type = type;
    into->Size = width;
    into->Attributes = attributes;
    return true;
}

} // namespace dao
