/*
 * Turns the text lines of a template's items into values the engine can lay out. A text item's
 * attribute lines are read once into a list, and that list is applied to a fresh item for each
 * record, since conditions and line slots depend on the record and on the items before it. Errors
 * found while reading are stored and raised on applying, so they appear at the same point as if
 * the lines were read each time.
 */
#include "reports/engine/ItemLines.h"

#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "reports/engine/RecordCondition.h"
#include "reports/engine/TemplateText.h"

#include <cmath>

namespace reports {

// The reference points into `lines`, which must outlive it.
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
    // "Text=Speed // note" gives the type "Text" and the value "Speed " with its trailing space,
    // as nothing is trimmed. A value that itself holds "//" is cut as well, which is what
    // UncutItemValue avoids.
    const qsizetype comment = value->indexOf(QLatin1String("//"));
    if (comment >= 0)
        value->truncate(comment);
}

QString UncutItemValue(const QString &line) { return SplitKeyValue(line).Value; }

bool EndsItem(const QString &line, QLatin1String marker)
{
    // Stopping at any "[~" keeps an item without its end marker from running on into the next
    // section.
    return line == marker || line.startsWith(QLatin1String("[~"));
}

void ReadTextAttributes(const QStringList &lines, qsizetype index, const StyleSheet &styles, std::int16_t &lineSlot,
                        const std::function<dao::Value(const QString &)> &field, TextItem &item)
{
    TextAttributes(lines, index).Apply(styles, lineSlot, field, item);
}

TextAttributes::TextAttributes(const QStringList &lines, qsizetype index)
{
    try {
        // The loop needs no bound of its own: LineAt raises an error past the last line, and the
        // handler below stores it.
        for (qsizetype j = index + 1;; ++j) {
            const QString &line = LineAt(lines, j);
            if (EndsItem(line, QLatin1String("EndText")))
                return;
            const KeyValue kv = SplitKeyValue(line);
            const QString &key = kv.Key;
            Attribute a;
            a.key = Key::Style;
            a.text = kv.Value;
            auto whole = [&a](const QString &text) {
                try {
                    // A bad number is kept with its own attribute and reading goes on, so Apply
                    // can still carry out the lines before it.
                    a.whole = WholeNumber(text);
                } catch (const errors::AppError &e) {
                    a.fault = e;
                }
            };
            if (key == QLatin1String("Style")) {
                a.key = Key::Style;
            } else if (key == QLatin1String("FontName")) {
                a.key = Key::FontName;
            } else if (key == QLatin1String("FontSize")) {
                a.key = Key::FontSize;
                whole(kv.Value);
            } else if (key == QLatin1String("FontBold")) {
                a.key = Key::FontBold;
                a.flag = kv.Value == QLatin1String("True");
            } else if (key == QLatin1String("X")) {
                a.key = Key::X;
                a.number = LeadingDecimal(kv.Value);
            } else if (key == QLatin1String("Y")) {
                a.key = Key::Y;
                a.number = LeadingDecimal(kv.Value);
            } else if (key == QLatin1String("Line")) {
                a.key = Key::Line;
                // "Line=5" sets the slot to 5, while "Line=+2" is stored as an advance of 2 with
                // the flag set.
                const qsizetype plus = kv.Value.indexOf(QLatin1Char('+'));
                a.flag = plus >= 0;
                whole(a.flag ? kv.Value.mid(plus + 1) : kv.Value);
            } else if (key == QLatin1String("Alignment")) {
                a.key = Key::Alignment;
            } else if (key == QLatin1String("Format")) {
                a.key = Key::Format;
            } else if (key == QLatin1String("Digits")) {
                a.key = Key::Digits;
                whole(kv.Value);
            } else if (key == QLatin1String("Width")) {
                a.key = Key::Width;
                a.number = LeadingDecimal(kv.Value);
            } else if (key == QLatin1String("Condition")) {
                a.key = Key::Condition;
                a.condition = ParseCondition(kv.Value);
            } else {
                continue; // an attribute text items do not have
            }
            attributes_.push_back(std::move(a));
        }
    } catch (const errors::AppError &e) {
        // Ends the list: the attributes read so far stay, and Apply raises this error after them.
        end_ = e;
    }
}

void TextAttributes::Apply(const StyleSheet &styles, std::int16_t &lineSlot,
                           const std::function<dao::Value(const QString &)> &field, TextItem &item) const
{
    // The order of the lines counts, as a later one overwrites an earlier one. "FontSize=9" before
    // a style of size 11 prints at 11, after it at 9.
    for (const Attribute &a : attributes_) {
        if (a.fault)
            throw *a.fault;
        switch (a.key) {
        case Key::Style:
            // A name the style sheet does not know changes nothing.
            if (const StyleRecord *style = styles.Find(a.text)) {
                item.FontName = style->FontName;
                item.Alignment = style->Alignment;
                item.FontSize = style->FontSize;
                item.Format = style->Format;
                item.Digits = style->Digits;
                item.X = style->X;
                item.Bold = style->FontBold;
            }
            break;
        case Key::FontName: item.FontName = a.text; break;
        case Key::FontSize: item.FontSize = a.whole; break;
        case Key::FontBold: item.Bold = a.flag; break;
        case Key::X: item.X = a.number; break;
        case Key::Y:
            item.PlacedByY = true;
            item.Y = a.number;
            break;
        case Key::Line:
            item.Y = 0;
            if (a.flag) {
                // Summed as an int, so that 32767 + 1 is caught by the range check instead of
                // wrapping when narrowed.
                const int advanced = lineSlot + a.whole;
                // An item that is not printed takes no line, so the next one closes the gap. Only
                // a "Condition" above the "Line" counts here, and an absolute slot is set even for
                // a hidden item.
                if (item.Print) {
                    if (advanced < -32768 || advanced > 32767)
                        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
                    lineSlot = static_cast<std::int16_t>(advanced);
                }
            } else {
                lineSlot = a.whole;
            }
            break;
        case Key::Alignment: item.Alignment = a.text; break;
        case Key::Format: item.Format = a.text; break;
        case Key::Digits: item.Digits = a.whole; break;
        case Key::Width: item.Width = a.number; break;
        case Key::Condition: item.Print = ApplyCondition(a.condition, item.Print, field); break;
        }
    }
    if (end_)
        throw *end_;
}

QString FormatItemText(const QString &text, const TextItem &item)
{
    double number = 0;
    // The text is read as a number only when digits or a format will need it.
    const bool reads = (item.Digits != 0 || !item.Format.isEmpty()) && ReadsAsNumber(text, &number);
    return FormatItemText(text, item, reads ? std::optional<double>(number) : std::nullopt);
}

QString FormatItemText(const QString &text, const TextItem &item, std::optional<double> number)
{
    // Digits win over a format. Blank text passes as 0, while other text without a number is an
    // error.
    if (item.Digits != 0) {
        if (!text.trimmed().isEmpty() && !number)
            throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
        return format::SigDigsFormat(static_cast<float>(number.value_or(0.0)), item.Digits);
    }
    // Text that is no number skips the picture and prints unchanged.
    if (!item.Format.isEmpty() && number)
        return format::Picture(*number, item.Format);
    return text;
}

QString LiteralText(const QString &value)
{
    double number = 0;
    if (!ReadsAsNumber(value, &number))
        return value;
    // Halves go to the even neighbour under the default rounding mode, so 2.5 looks up text 2 and
    // 3.5 text 4.
    const double rounded = std::nearbyint(number);
    // The bound keeps the cast within 32 bits. A number beyond it gives an empty text.
    return std::fabs(rounded) < 2147483647.0 ? texts::LoadLanguageString(static_cast<std::int32_t>(rounded))
                                             : QString();
}

} // namespace reports

namespace reports {

// Reads until the block's end marker. A block that lacks one runs to the last line, where LineAt
// raises its error, so no half-read style is returned.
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
