#pragma once
// The line rules of a section's items: an item line "Type=value // comment", its attribute lines
// up to its end marker, and the attributes of a text item.
#include "foundation/errors/AppError.h"
#include "platform/dao/Value.h"
#include "reports/engine/RecordCondition.h"
#include "reports/engine/StyleSheet.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace reports {

// The line at `index`; 9 "Subscript out of range" past the section's end.
const QString &LineAt(const QStringList &lines, qsizetype index);

// An item line: its type before the first "=", its value after it, cut before a "//" comment. A line
// without "=" is its own type with an empty value.
void SplitItemLine(const QString &line, QString *type, QString *value);

// The value after the first "=", not cut at "//" (13 for a line without "=").
QString UncutItemValue(const QString &line);

// True for an item's end marker, or any section marker.
bool EndsItem(const QString &line, QLatin1String marker);

// The attributes of one text item after its attribute lines.
struct TextItem {
    QString FontName = QStringLiteral("Arial");
    std::int16_t FontSize = 11;
    bool Bold = false;
    double X = 0;
    bool PlacedByY = false;
    double Y = 0;
    QString Alignment = QStringLiteral("Left");
    QString Format;
    std::int16_t Digits = 0;
    double Width = 0; // the column's width: a longer text prints smaller to fit, a figure shorter; 0: none
    bool Print = true;
};

// Applies the attribute lines after the item line at `index`, up to "EndText", over `item` (which
// holds the defaults). "Line" moves `lineSlot` (an advance only while the print flag is set);
// "Condition" tests the current record through `field`. Raises on a line without "=", a whole
// number that is not one, or the end of the section before "EndText".
void ReadTextAttributes(const QStringList &lines, qsizetype index, const StyleSheet &styles, std::int16_t &lineSlot,
                        const std::function<dao::Value(const QString &)> &field, TextItem &item);

// The attribute lines of one text item split and their numbers read once, applied as ReadTextAttributes
// applies them: a details item is laid out again for every record. A fault of a line is raised when the
// lines are applied, after the lines before it took effect, as ReadTextAttributes raises it.
class TextAttributes {
public:
    TextAttributes(const QStringList &lines, qsizetype index);
    void Apply(const StyleSheet &styles, std::int16_t &lineSlot,
               const std::function<dao::Value(const QString &)> &field, TextItem &item) const;

private:
    enum class Key { Style, FontName, FontSize, FontBold, X, Y, Line, Alignment, Format, Digits, Width, Condition };
    struct Attribute {
        Key key;
        QString text;           // a style's name, font name, alignment or format
        double number = 0;      // X, Y, Width
        std::int16_t whole = 0; // FontSize, Digits, a line slot or its advance
        bool flag = false;      // FontBold; "Line=+n" an advance
        RecordCondition condition;
        std::optional<errors::AppError> fault; // a whole number that is not one
    };
    std::vector<Attribute> attributes_;
    std::optional<errors::AppError> end_; // a line without "=", or the section's end before "EndText"
};

// The text as the item prints it: to `Digits` significant digits (13 for a text that is no number;
// an empty text counts as 0), else by the `Format` picture when it reads as a number.
QString FormatItemText(const QString &text, const TextItem &item);
// The same with the text already read: `number` holds its number when it reads as one (read only when the
// item has `Digits` or a `Format`).
QString FormatItemText(const QString &text, const TextItem &item, std::optional<double> number);

// A literal text item's value: a number stands for that text of the string table.
QString LiteralText(const QString &value);

} // namespace reports

namespace reports {

// A style block written inside a section, from its "ReportStyle=" line at `index` to "EndStyle".
StyleRecord ReadInlineStyle(const QStringList &lines, qsizetype index);

} // namespace reports
