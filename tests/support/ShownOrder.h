#pragma once
// The order in which the characters of a text are shown from left to right, as Qt's text layout lays it out: the
// layout every label, list, tree and message box draws its texts with. A list or a tree lays its rows out from
// left to right; a label, a box and a message take the direction of the text's first strong character.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace testsupport {

// The characters of `text` from left to right as shown in `direction`, without those that show nothing (the
// directional marks and isolates).
inline QString ShownFromTheLeft(const QString &text, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // Each character by where its glyphs stand; one that shows nothing has none.
    std::vector<std::pair<double, qsizetype>> placed;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isLowSurrogate())
            continue;
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QList<QGlyphRun> runs = line.glyphRuns(int(at), int(length));
        if (!runs.isEmpty() && !runs.front().positions().isEmpty())
            placed.emplace_back(runs.front().positions().front().x(), at);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<qsizetype> order;
    for (const auto &[x, at] : placed)
        order.push_back(at);
    QString shown;
    for (const qsizetype at : order) {
        const QChar c = text.at(at);
        if (c.isHighSurrogate()) {
            shown += text.mid(at, 2);
            continue;
        }
        const bool directional = (c.unicode() >= 0x200e && c.unicode() <= 0x200f) ||
                                 (c.unicode() >= 0x202a && c.unicode() <= 0x202e) ||
                                 (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
        if (!directional)
            shown += c;
    }
    return shown;
}

} // namespace testsupport
