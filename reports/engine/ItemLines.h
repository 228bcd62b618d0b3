#pragma once
// The line rules of a section's items: an item line "Type=value // comment", its attribute lines
// up to its end marker, and the attributes of a text item.
#include "platform/dao/Value.h"
#include "reports/engine/StyleSheet.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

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
    double Width = 0; // the column's width: a longer text is cut to fit, ending in "..."; 0 for no limit
    bool Print = true;
};

// Applies the attribute lines after the item line at `index`, up to "EndText", over `item` (which
// holds the defaults). "Line" moves `lineSlot` (an advance only while the print flag is set);
// "Condition" tests the current record through `field`. Raises on a line without "=", a whole
// number that is not one, or the end of the section before "EndText".
void ReadTextAttributes(const QStringList &lines, qsizetype index, const StyleSheet &styles, std::int16_t &lineSlot,
                        const std::function<dao::Value(const QString &)> &field, TextItem &item);

// The text as the item prints it: to `Digits` significant digits (13 for a text that is no number;
// an empty text counts as 0), else by the `Format` picture when it reads as a number.
QString FormatItemText(const QString &text, const TextItem &item);

// A literal text item's value: a number stands for that text of the string table.
QString LiteralText(const QString &value);

} // namespace reports

namespace reports {

// A style block written inside a section, from its "ReportStyle=" line at `index` to "EndStyle".
StyleRecord ReadInlineStyle(const QStringList &lines, qsizetype index);

} // namespace reports
