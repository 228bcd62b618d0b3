/*
 * Maps the tables of the exchange to section names and back, and builds and parses the marker
 * lines that take the form of a section. The parsers expect the text inside the brackets, without
 * "[~" and "]". IsClosing and IsSelectedSystemLine return whether the line is of their kind and
 * tell separately, through `readable`, whether its content could be taken. When they return false,
 * `readable` is not written, so it means something only after true.
 */
#include "shell/exchange/ExchangeSections.h"

#include "platform/dao/Types.h"
#include "database/MechanismTables.h"
#include "shell/exchange/ExchangeValues.h"

#include <QRegularExpression>

#include <cstdint>
#include <limits>

namespace shell {
namespace {

// These two differ only in case, which lets TableOfSection find the table without a special case
// for mechanisms.
const QString MechanismTable = QStringLiteral("LeadScrews");
const QString MechanismSection = QStringLiteral("Leadscrews");
const QString OpeningName = QStringLiteral("Exchange File 2");
const QString SelectedSystemName = QStringLiteral("Selected System");

// A system's name as a text value of the file.
const dao::FieldDef &NameField()
{
    // Writing and reading share this definition, so a name is escaped and unescaped under the same
    // column rules.
    static const dao::FieldDef field{QStringLiteral("SystemName"), dao::FieldType::Text, 255, 0, true, 0};
    return field;
}

QString OriginText(database::SelectedProduct::Origin origin)
{
    switch (origin) {
    case database::SelectedProduct::Origin::Vendor: return QStringLiteral("Vendor");
    case database::SelectedProduct::Origin::Own: return QStringLiteral("Own");
    case database::SelectedProduct::Origin::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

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
        // The table's own spelling is returned, not the file's: "leadscrews" gives "LeadScrews".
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
    // "End" alone or followed by a blank is claimed, so a damaged closing line is still known as
    // one, while "Endings" is not.
    if (name.compare(QLatin1String("End"), Qt::CaseInsensitive) != 0 &&
        !name.startsWith(QLatin1String("End "), Qt::CaseInsensitive))
        return false;
    // Nine digits at most keep each count within an int: 999999999 is below 2147483647.
    static const QRegularExpression form(
        QStringLiteral("^End Projects=(\\d{1,9}) Mechanisms=(\\d{1,9}) Rows=(\\d{1,9})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(name);
    *readable = match.hasMatch();
    if (*readable)
        *counts = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    return true;
}

QString SelectedSystemLine(const database::SelectedProduct &product)
{
    QByteArray name;
    ValueWrite(NameField(), product.name, name);
    // The texts go in last and in one call, so a "%1" inside a name is not taken for a place to
    // fill.
    return QStringLiteral("[~%1 Kind=%2 Origin=%3 Delivered=%4 Kept=%5 Identity=%6 Name=%7]")
        .arg(SelectedSystemName, product.stepper ? QStringLiteral("Step") : QStringLiteral("System"),
             OriginText(product.origin))
        .arg(product.deliveredAs)
        .arg(product.kept ? QStringLiteral("True") : QStringLiteral("False"), product.identity,
             QString::fromUtf8(name));
}

bool IsSelectedSystemLine(const QString &sectionName, database::SelectedProduct *product, bool *readable)
{
    // The name is not simplified here as in IsClosing: that would collapse double blanks within
    // the system's name.
    if (!sectionName.startsWith(SelectedSystemName + QLatin1Char(' '), Qt::CaseInsensitive) &&
        sectionName.compare(SelectedSystemName, Qt::CaseInsensitive) != 0)
        return false;
    // The identity may be empty but holds no blanks and at most 40 characters; the name takes the
    // rest of the line, blanks included.
    static const QRegularExpression form(
        QStringLiteral("^Selected System Kind=(Step|System) Origin=(Vendor|Own|Unknown) Delivered=(-?\\d{1,10}) "
                       "Kept=(True|False) Identity=(\\S{0,40}) Name=(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(sectionName);
    bool number = false;
    // Ten digits can exceed 32 bits (9999999999), so the number is read wide and checked against
    // the range before the cast below.
    const qlonglong delivered = match.hasMatch() ? match.captured(3).toLongLong(&number) : 0;
    dao::Value name;
    *readable = match.hasMatch() && number && delivered >= std::numeric_limits<std::int32_t>::min() &&
                delivered <= std::numeric_limits<std::int32_t>::max() &&
                ValueRead(NameField(), match.capturedView(6), name);
    // The line is claimed although unreadable, and `product` stays as the caller passed it.
    if (!*readable)
        return true;
    const auto is = [&](int group, const char *word) {
        return match.capturedView(group).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    product->stepper = is(1, "Step");
    product->origin = is(2, "Vendor") ? database::SelectedProduct::Origin::Vendor
                      : is(2, "Own")  ? database::SelectedProduct::Origin::Own
                                      : database::SelectedProduct::Origin::Unknown;
    product->deliveredAs = static_cast<std::int32_t>(delivered);
    product->kept = is(4, "True");
    product->identity = match.captured(5);
    product->name = dao::IsNull(name) ? QString() : name.toString();
    return true;
}

} // namespace shell
