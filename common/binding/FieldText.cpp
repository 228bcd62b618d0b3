/*
 * Turns field values into control text and typed dates back into date values. ValueText settles
 * Null, significant digits and pictures itself and hands a value without a picture to
 * GeneralValueText, which in turn sends dates to DateText. DateText and DateFromText both build on
 * ShortDateFormat, so the reader tries the form the writer prints. Nothing is kept between calls;
 * the locale is looked up afresh each time.
 */
#include "common/binding/FieldText.h"

#include "foundation/errors/AppError.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"

#include <QDateTime>
#include <QLocale>

namespace binding {
namespace {

// A format such as "M/d/yy" becomes "M/d/yyyy". The test for "yyyy" comes first because the
// replacement would otherwise match twice inside it and give eight letters.
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

std::int16_t DigitCount(const QString &digits) { return dao::ToInteger(digits); }

QString ValueText(const dao::Value &value, const QString &digits, const QString &format)
{
    if (dao::IsNull(value))
        return QString();
    // Digits win over the picture and over the value's type: a text or yes/no value is also
    // converted to a single here, and `format` is then ignored.
    if (!digits.isEmpty())
        return format::SigDigsFormat(dao::ToSingle(value), DigitCount(digits));
    if (value.typeId() == QMetaType::QString) {
        double number = 0.0;
        if (format.isEmpty() || !dao::ParseNumber(value.toString(), &number))
            return value.toString();
        return format::BoxPicture(number, format);
    }
    if (format.isEmpty())
        return GeneralValueText(value, nullptr);
    // A yes/no has no digits of its own to print, so the picture is applied to -1 for True and 0
    // for False.
    if (value.typeId() == QMetaType::Bool)
        return format::Picture(value.toBool() ? -1.0 : 0.0, format);
    return format::BoxPicture(value, format);
}

QString GeneralValueText(const dao::Value &value, std::optional<double> *shown)
{
    if (dao::IsNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong whole = value.toLongLong();
        if (shown)
            *shown = static_cast<double>(whole);
        // QString::number writes no thousands separators, whatever the user's locale.
        return QString::number(whole);
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        double number = 0.0;
        // Narrowing to float drops the digits a double has beyond single precision. The number
        // behind the text is requested only when the caller passed `shown`, which may be null.
        const QString text = format::General(static_cast<float>(dao::ToDouble(value)), shown ? &number : nullptr);
        if (shown)
            *shown = number;
        return text;
    }
    case QMetaType::QString: return value.toString();
    case QMetaType::QDateTime: return DateText(value.toDateTime());
    // Midnight stands for "no time" in DateText, so a plain date prints without one.
    case QMetaType::QDate: return DateText(QDateTime(value.toDate(), QTime(0, 0)));
    default: return format::Picture(value, QString());
    }
}

bool ValueChecks(const dao::Value &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Texts are decided here and never reach the number test below: "1" leaves the box unticked, "
    // true " ticks it.
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    double number = 0.0;
    return dao::ParseNumber(value.toString(), &number) && number != 0.0;
}

QString DateText(const QDateTime &date)
{
    const QLocale locale;
    QString text = locale.toString(date.date(), ShortDateFormat());
    if (date.time() != QTime(0, 0))
        text += u' ' + locale.toString(date.time(), QLocale::ShortFormat);
    return text;
}

// Formats are tried in order and the first that fits wins. *date is written only on success, so
// the caller's value survives a false.
bool DateFromText(const QString &text, QDateTime *date)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return false;
    const QLocale locale;
    const QString shortDate = ShortDateFormat();
    // The four-digit-year forms come before the locale's own, which may have two-digit years.
    const QStringList dateTimeFormats = {
        shortDate + u' ' + locale.timeFormat(QLocale::ShortFormat),
        shortDate + u' ' + locale.timeFormat(QLocale::LongFormat),
        locale.dateTimeFormat(QLocale::ShortFormat),
        locale.dateTimeFormat(QLocale::LongFormat),
    };
    for (const QString &format : dateTimeFormats) {
        const QDateTime read = locale.toDateTime(typed, format);
        if (read.isValid()) {
            *date = read;
            return true;
        }
    }
    const QStringList dateFormats = {shortDate, locale.dateFormat(QLocale::ShortFormat),
                                     locale.dateFormat(QLocale::LongFormat)};
    for (const QString &format : dateFormats) {
        const QDate read = locale.toDate(typed, format);
        // Midnight is added so that DateText prints the date alone again.
        if (read.isValid()) {
            *date = QDateTime(read, QTime(0, 0));
            return true;
        }
    }
    const QDateTime iso = QDateTime::fromString(typed, Qt::ISODate);
    if (iso.isValid()) {
        *date = iso;
        return true;
    }
    const QDate isoDate = QDate::fromString(typed, Qt::ISODate);
    if (isoDate.isValid()) {
        *date = QDateTime(isoDate, QTime(0, 0));
        return true;
    }
    return false;
}

} // namespace binding
