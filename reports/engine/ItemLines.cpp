#include "reports/engine/ItemLines.h"

#include "foundation/errors/AppError.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "reports/engine/RecordCondition.h"
#include "reports/engine/TemplateText.h"

#include <cmath>

namespace reports {

const QString &LineAt(const QStringList &lines, qsizetype index)
{
    if (index < 0 || index >= lines.size())
        throw errors::AppError(9, QStringLiteral("Subscript out of range"));
    return lines.at(index);
}

void SplitItemLine(const QString &line, QString *type, QString *value)
{
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0) {
        *type = line;
        value->clear();
        return;
    }
    *type = line.left(at);
    *value = line.mid(at + 1);
    const qsizetype comment = value->indexOf(QLatin1String("//"));
    if (comment >= 0)
        value->truncate(comment);
}

QString UncutItemValue(const QString &line) { return SplitKeyValue(line).Value; }

bool EndsItem(const QString &line, QLatin1String marker)
{
    return line == marker || line.startsWith(QLatin1String("[~"));
}

void ReadTextAttributes(const QStringList &lines, qsizetype index, const StyleSheet &styles, std::int16_t &lineSlot,
                        const std::function<dao::Value(const QString &)> &field, TextItem &item)
{
    for (qsizetype j = index + 1;; ++j) {
        const QString &line = LineAt(lines, j);
        if (EndsItem(line, QLatin1String("EndText")))
            return;
        const KeyValue kv = SplitKeyValue(line);
        const QString &key = kv.Key;
        if (key == QLatin1String("Style")) {
            if (const StyleRecord *style = styles.Find(kv.Value)) {
                item.FontName = style->FontName;
                item.Alignment = style->Alignment;
                item.FontSize = style->FontSize;
                item.Format = style->Format;
                item.Digits = style->Digits;
                item.X = style->X;
                item.Bold = style->FontBold;
            }
        } else if (key == QLatin1String("FontName")) {
            item.FontName = kv.Value;
        } else if (key == QLatin1String("FontSize")) {
            item.FontSize = WholeNumber(kv.Value);
        } else if (key == QLatin1String("FontBold")) {
            item.Bold = kv.Value == QLatin1String("True");
        } else if (key == QLatin1String("X")) {
            item.X = LeadingDecimal(kv.Value);
        } else if (key == QLatin1String("Y")) {
            item.PlacedByY = true;
            item.Y = LeadingDecimal(kv.Value);
        } else if (key == QLatin1String("Line")) {
            item.Y = 0;
            const qsizetype plus = kv.Value.indexOf(QLatin1Char('+'));
            if (plus >= 0) {
                const int advanced = lineSlot + WholeNumber(kv.Value.mid(plus + 1));
                if (item.Print) {
                    if (advanced < -32768 || advanced > 32767)
                        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
                    lineSlot = static_cast<std::int16_t>(advanced);
                }
            } else {
                lineSlot = WholeNumber(kv.Value);
            }
        } else if (key == QLatin1String("Alignment")) {
            item.Alignment = kv.Value;
        } else if (key == QLatin1String("Format")) {
            item.Format = kv.Value;
        } else if (key == QLatin1String("Digits")) {
            item.Digits = WholeNumber(kv.Value);
        } else if (key == QLatin1String("Width")) {
            item.Width = LeadingDecimal(kv.Value);
        } else if (key == QLatin1String("Condition")) {
            item.Print = ApplyCondition(ParseCondition(kv.Value), item.Print, field);
        }
    }
}

QString FormatItemText(const QString &text, const TextItem &item)
{
    if (item.Digits != 0) {
        double number = 0;
        if (!text.trimmed().isEmpty() && !ReadsAsNumber(text, &number))
            throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
        return format::SigDigsFormat(static_cast<float>(number), item.Digits);
    }
    if (!item.Format.isEmpty()) {
        double number = 0;
        if (ReadsAsNumber(text, &number))
            return format::Picture(number, item.Format);
    }
    return text;
}

QString LiteralText(const QString &value)
{
    double number = 0;
    if (!ReadsAsNumber(value, &number))
        return value;
    const double rounded = std::nearbyint(number);
    return std::fabs(rounded) < 2147483647.0 ? texts::LoadLanguageString(static_cast<std::int32_t>(rounded))
                                             : QString();
}

} // namespace reports

namespace reports {

StyleRecord ReadInlineStyle(const QStringList &lines, qsizetype index)
{
    StyleRecord style;
    style.Name = StyleBlockName(LineAt(lines, index));
    for (qsizetype j = index + 1;; ++j) {
        const QString &line = LineAt(lines, j);
        if (EndsStyleBlock(line))
            return style;
        ApplyStyleLine(style, line);
    }
}

} // namespace reports
