/*
 * Turns raw file text into lines, keys and numbers. ReadTextLines yields a list, LineReader hands
 * it out one line at a time, and JoinContinuation pulls further lines from the same reader, so it
 * moves the caller's position too. Numbers follow two rules: LeadingDecimal takes "." and
 * tolerates trailing text, while WholeNumber goes through the user's number format and raises on
 * anything else.
 */
#include "reports/engine/TemplateText.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "common/format/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cmath>

namespace reports {

KeyValue SplitKeyValue(const QString &line)
{
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0)
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    // Neither part is trimmed: "Left =1" gives the key "Left " with its blank, which does not
    // equal "Left".
    return {line.left(at), line.mid(at + 1)};
}

double LeadingDecimal(const QString &text)
{
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
    };
    skipBlanks();
    QString number;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number.append(text[i++]);
    // Blanks may also stand between sign and digits: "- 1.5E2in" collects "-1.5e2" and gives -150.
    skipBlanks();
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts; the second test keeps to ASCII 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            number.append(c);
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number.append(c);
            point = true;
        } else {
            // A second point ends the number too: "1.2.3" gives 1.2.
            break;
        }
    }
    if (!digits)
        return 0;
    // An exponent counts only when digits follow it.
    if (i + 1 < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < text.size() && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent.append(text[j++]);
        const qsizetype start = j;
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128)
            exponent.append(text[j++]);
        // "2em" stays 2, as no digit follows the "e".
        if (j > start)
            number.append(exponent);
    }
    return number.toDouble();
}

bool ReadsAsNumber(const QString &text, double *value)
{
    bool ok = false;
    const double number = format::LocaleNumber(text, &ok);
    if (ok && value)
        *value = number;
    return ok;
}

std::int16_t WholeNumber(const QString &text)
{
    double number = 0;
    if (!ReadsAsNumber(text, &number))
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    const double rounded = std::nearbyint(number); // the default rounding mode: half to even
    // The range is tested after rounding and before the cast, which is undefined for values
    // outside it: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and raises 6.
    if (rounded < -32768.0 || rounded > 32767.0)
        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
    return static_cast<std::int16_t>(rounded);
}

bool ReadTextLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading fails, so the error state decides. *lines is
    // untouched on failure.
    if (file.error() != QFileDevice::NoError)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // CR LF has to go first; otherwise its CR would become a line end of its own and add an empty
    // line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and "", and the last goes. An empty file gives an empty list.
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast(); // the line end of the last line starts no further line
    *lines = std::move(result);
    return true;
}

QString ProgramFilePath(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    // Joined without a separator, so AppFolder has to end in one.
    return Program().AppFolder + name;
}

QString LineReader::Next()
{
    if (AtEnd())
        throw errors::AppError(62, QStringLiteral("Input past end of file"));
    return lines_.at(next_++);
}

QString JoinContinuation(QString line, LineReader &reader)
{
    // "a_", "b_", "c" gives "abc". A "_" on the last line raises 62 from Next.
    while (line.endsWith(QLatin1Char('_'))) {
        line.chop(1);
        line += reader.Next();
    }
    return line;
}

} // namespace reports
