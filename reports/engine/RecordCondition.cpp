/*
 * Decides for the current record whether an item prints, from a short text test. ParseCondition
 * splits the text into a kind, a field name and a value without reading data; ApplyCondition then
 * reads the field through the caller's function and works out the flag.
 */
#include "reports/engine/RecordCondition.h"

#include "foundation/errors/AppError.h"
#include "common/binding/FieldText.h"
#include "common/texts/LanguageStrings.h"

namespace reports {
namespace {

QString ComparisonValue(const QString &value)
{
    static const QString kResource = QStringLiteral("RESOURCE#");
    if (!value.contains(kResource))
        return value;
    bool ok = false;
    // The number starts after the nine characters of the marker, so the marker has to open the
    // value: "RESOURCE#2566" gives text 2566.
    const int number = value.mid(9).trimmed().toInt(&ok);
    if (!ok)
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    return texts::LoadLanguageString(number);
}

bool YesNo(const dao::Value &value) { return dao::IsNull(value) ? false : dao::ToBool(value); }

} // namespace

RecordCondition ParseCondition(const QString &text)
{
    // A blank decides first: a text holding one is a word test, and a word other than the two
    // known gives NoEffect, which leaves the flag alone.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        const QString word = text.left(blank);
        const QString field = text.mid(blank + 1);
        if (word == QLatin1String("NOTNULL"))
            return {RecordCondition::Kind::NotNull, field, {}};
        if (word == QLatin1String("ISNULL"))
            return {RecordCondition::Kind::IsNull, field, {}};
        return {RecordCondition::Kind::NoEffect, field, {}};
    }
    qsizetype at = text.indexOf(QLatin1Char('='));
    if (at >= 0)
        return {RecordCondition::Kind::Equals, text.left(at), text.mid(at + 1)};
    at = text.indexOf(QLatin1String("<>"));
    if (at >= 0)
        return {RecordCondition::Kind::NotEquals, text.left(at), text.mid(at + 2)};
    return {RecordCondition::Kind::YesNo, text, {}};
}

bool ApplyCondition(const RecordCondition &condition, bool printFlag,
                    const std::function<dao::Value(const QString &)> &field)
{
    using Kind = RecordCondition::Kind;
    // The two null tests can only clear the flag passed in, whereas the comparisons and the yes/no
    // test replace it, so a flag already false can become true again.
    switch (condition.Test) {
    case Kind::NoEffect: return printFlag;
    case Kind::NotNull: return dao::IsNull(field(condition.Field)) ? false : printFlag;
    case Kind::IsNull: return dao::IsNull(field(condition.Field)) ? printFlag : false;
    case Kind::Equals:
    case Kind::NotEquals: {
        const dao::Value value = field(condition.Field);
        if (dao::IsNull(value))
            return false;
        const bool equal = binding::ValueText(value, QString(), QString()) == ComparisonValue(condition.Value);
        return condition.Test == Kind::Equals ? equal : !equal;
    }
    case Kind::YesNo: return YesNo(field(condition.Field));
    }
    return printFlag;
}

} // namespace reports
