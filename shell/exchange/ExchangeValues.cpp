#include "shell/exchange/ExchangeValues.h"

#include "platform/dao/Types.h"
#include "common/texts/ControlCharacters.h"

#include <QDateTime>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace shell {
namespace {

// The text with each "\" doubled and line breaks as "\r" / "\n", appended in UTF-8.
void EscapedAppend(const QString &text, QByteArray &utf8)
{
    qsizetype plain = 0; // the characters before `i` not yet appended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\\' && c != u'\r' && c != u'\n')
            continue;
        utf8 += QStringView(text).sliced(plain, i - plain).toUtf8();
        utf8 += c == u'\\' ? "\\\\" : c == u'\r' ? "\\r" : "\\n";
        plain = i + 1;
    }
    utf8 += plain == 0 ? text.toUtf8() : QStringView(text).sliced(plain).toUtf8();
}

QString Unescaped(QStringView text)
{
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'\\')
            out += u'\\';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'n')
            out += u'\n';
        else {
            out += c; // not an escape of ours: kept as written
            continue;
        }
        ++i;
    }
    return out;
}

// The shortest text that reads back as the same number of the column's precision.
template <typename T>
void ShortestNumberAppend(T value, QByteArray &utf8)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    utf8.append(buffer, result.ptr - buffer);
}

// The plain form every file writes ("-12.5", "3e-07"), read without the general reader's detours; empty for
// any other text, which the general reader then takes.
std::optional<double> PlainNumber(QStringView text)
{
    char buffer[32];
    if (text.isEmpty() || text.size() > qsizetype(sizeof buffer))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E'))
            return std::nullopt;
        buffer[i] = static_cast<char>(c);
    }
    double number = 0;
    const char *end = buffer + text.size();
    const auto result = std::from_chars(buffer, end, number);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

// A "," is read as the decimal separator of a file written under a comma locale, except where it could be a
// thousands group ("1,000"): such a number is refused rather than read as 1 or 1000.
bool NumberRead(QStringView written, double &number)
{
    written = written.trimmed();
    if (const std::optional<double> plain = PlainNumber(written)) {
        number = *plain;
        return std::isfinite(number);
    }
    QString text = written.toString();
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9][0-9]{0,2}(,[0-9]{3})+$"));
    if (text.contains(u',') && grouped.match(text).hasMatch())
        return false;
    if (text.contains(u',') && !text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && std::isfinite(number);
}

bool IntegerRead(QStringView text, qint64 low, qint64 high, dao::Value &value)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n < low || n > high)
        return false;
    value = dao::Value(static_cast<int>(n));
    return true;
}

bool IsText(const dao::FieldDef &field)
{
    return field.Type == dao::FieldType::Text || field.Type == dao::FieldType::Memo;
}

// The empty value reads as Null, but as the empty text in a text column that allows empty texts: there a
// Null is written as NullMark, and elsewhere an empty text as EmptyTextMark. A text that is the mark is
// written with its backslash doubled, so neither can be a text.
const QString NullMark = QStringLiteral("\\N");
const QString EmptyTextMark = QStringLiteral("\\e");

} // namespace

void ValueWrite(const dao::FieldDef &field, const dao::Value &value, QByteArray &utf8)
{
    if (dao::IsNull(value)) {
        if (IsText(field) && field.AllowZeroLength)
            utf8 += NullMark.toUtf8();
        return;
    }
    if (IsText(field) && value.toString().isEmpty() && !field.AllowZeroLength) {
        utf8 += EmptyTextMark.toUtf8();
        return;
    }
    switch (field.Type) {
    case dao::FieldType::Boolean: utf8 += value.toBool() ? "True" : "False"; return;
    case dao::FieldType::Single: return ShortestNumberAppend(value.toFloat(), utf8);
    case dao::FieldType::Double:
    case dao::FieldType::Currency: return ShortestNumberAppend(value.toDouble(), utf8);
    case dao::FieldType::Byte:
    case dao::FieldType::Integer:
    case dao::FieldType::Long: return ShortestNumberAppend(value.toLongLong(), utf8);
    case dao::FieldType::Date: utf8 += value.toDateTime().toString(Qt::ISODate).toUtf8(); return;
    // A control character, which no box takes any more, is written as a blank: the file reads back.
    default: EscapedAppend(texts::ControlsBlanked(value.toString()), utf8); return;
    }
}

bool ValueRead(const dao::FieldDef &field, QStringView text, dao::Value &value)
{
    const bool isText = IsText(field);
    if (isText && text == NullMark) {
        value = dao::Null();
        return true;
    }
    if (isText && text == EmptyTextMark) {
        value = QString();
        return true;
    }
    if (text.isEmpty() || (!isText && text.trimmed().isEmpty())) {
        value = isText && field.AllowZeroLength ? dao::Value(QString()) : dao::Null();
        return true;
    }
    switch (field.Type) {
    case dao::FieldType::Boolean: {
        const QStringView t = text.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == u"-1" || t == u"1")
            value = true;
        else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == u"0")
            value = false;
        else
            return false;
        return true;
    }
    case dao::FieldType::Single:
    case dao::FieldType::Double:
    case dao::FieldType::Currency: {
        double number = 0;
        if (!NumberRead(text, number))
            return false;
        if (field.Type == dao::FieldType::Single && std::fabs(number) > std::numeric_limits<float>::max())
            return false;
        value = number;
        return true;
    }
    case dao::FieldType::Byte: return IntegerRead(text, 0, 255, value);
    case dao::FieldType::Integer: return IntegerRead(text, -32768, 32767, value);
    case dao::FieldType::Long:
        return IntegerRead(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), value);
    case dao::FieldType::Date: {
        const QDateTime date = QDateTime::fromString(text.trimmed().toString(), Qt::ISODate);
        if (!date.isValid())
            return false;
        value = date;
        return true;
    }
    // A delete or C1 control (a file of another program's making) is read as a blank, as a box takes it.
    default: value = texts::ControlsBlanked(Unescaped(text)); return true;
    }
}

} // namespace shell
