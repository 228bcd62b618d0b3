/*
 * Turns the lines of a style file into named style records and finds them by name. ReadFile looks
 * for the opening line of each block and hands the reader to ReadBlock, which takes lines up to
 * the block's end, so both advance through the same position.
 */
#include "reports/engine/StyleSheet.h"

#include "reports/engine/TemplateText.h"

namespace reports {

void ApplyStyleLine(StyleRecord &style, const QString &line)
{
    // Keys not listed here are passed over. FontBold is true for exactly "True"; another spelling,
    // such as "true", switches it off.
    const KeyValue kv = SplitKeyValue(line);
    if (kv.Key == QLatin1String("FontName"))
        style.FontName = kv.Value;
    else if (kv.Key == QLatin1String("FontSize"))
        style.FontSize = WholeNumber(kv.Value);
    else if (kv.Key == QLatin1String("FontBold"))
        style.FontBold = kv.Value == QLatin1String("True");
    else if (kv.Key == QLatin1String("Alignment"))
        style.Alignment = kv.Value;
    else if (kv.Key == QLatin1String("Format"))
        style.Format = kv.Value;
    else if (kv.Key == QLatin1String("Digits"))
        style.Digits = WholeNumber(kv.Value);
    else if (kv.Key == QLatin1String("X"))
        style.X = LeadingDecimal(kv.Value);
}

bool EndsStyleBlock(const QString &line)
{
    return line == QLatin1String("EndStyle") || line.startsWith(QLatin1String("[~"));
}

QString StyleBlockName(const QString &firstLine)
{
    const qsizetype at = firstLine.indexOf(QLatin1Char('='));
    // "ReportStyle=Heading" gives "Heading"; a further "=" stays part of the name.
    return at < 0 ? QString() : firstLine.mid(at + 1);
}

void StyleSheet::ReadBlock(const QString &firstLine, LineReader &reader)
{
    StyleRecord style;
    style.Name = StyleBlockName(firstLine);
    for (QString line = reader.Next(); !EndsStyleBlock(line); line = reader.Next())
        ApplyStyleLine(style, line);
    styles_.push_back(style);
}

void StyleSheet::ReadFile(const QStringList &lines)
{
    LineReader reader(lines);
    while (!reader.AtEnd()) {
        const QString line = reader.Next();
        if (line.contains(QLatin1String("ReportStyle=")))
            ReadBlock(line, reader);
    }
}

const StyleRecord *StyleSheet::Find(const QString &name) const
{
    // The first match wins, so among styles of the same name the one read earliest applies.
    for (const StyleRecord &style : styles_) {
        if (style.Name == name)
            return &style;
    }
    return nullptr;
}

} // namespace reports
