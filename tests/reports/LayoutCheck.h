#pragma once
// Reads the boxes a report drew (reports::ScopedDrawnBoxes) as a reader would look at its pages: no two
// texts overprint each other or a picture, and a section of the details never runs onto a page without its
// heading (a bold text of a template's details heads the rows drawn after it, up to the next heading).
#include "reports/engine/DrawnBoxes.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace reporttest {

inline bool Printed(const reports::DrawnBox &box)
{
    return box.kind != reports::DrawnBox::Kind::Text || !box.text.trimmed().isEmpty();
}

// Two boxes share more than a sliver of the page (a hundredth of an inch each way).
inline bool Overprint(const reports::DrawnBox &a, const reports::DrawnBox &b)
{
    constexpr double sliver = 0.01;
    const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > sliver && down > sliver;
}

inline QString Describe(const reports::DrawnBox &box)
{
    const QString what = box.kind == reports::DrawnBox::Kind::Picture ? QStringLiteral("picture ") : QString();
    return QStringLiteral("%1'%2' (page %3, %4, %5)")
        .arg(what, box.text)
        .arg(box.page)
        .arg(box.x, 0, 'f', 2)
        .arg(box.y, 0, 'f', 2);
}

// One line per fault; empty when the pages read cleanly.
inline QStringList LayoutProblems(const std::vector<reports::DrawnBox> &boxes)
{
    using Kind = reports::DrawnBox::Kind;
    QStringList problems;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const reports::DrawnBox &a = boxes[i];
        if (a.kind == Kind::Rule || !Printed(a))
            continue;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const reports::DrawnBox &b = boxes[j];
            if (b.kind == Kind::Rule || !Printed(b) || b.document != a.document || b.page != a.page)
                continue;
            if (a.kind == Kind::Picture && b.kind == Kind::Picture)
                continue;
            if (Overprint(a, b))
                problems << QStringLiteral("overprint: %1 and %2").arg(Describe(a), Describe(b));
        }
    }
    // Everything on the paper (8.5 x 11 in).
    for (const reports::DrawnBox &box : boxes)
        if (Printed(box) &&
            (box.x < 0 || box.y < 0 || box.x + box.width > 8.5 + 0.01 || box.y + box.height > 11 + 0.01))
            problems << QStringLiteral("off the paper: %1, %2 x %3")
                            .arg(Describe(box))
                            .arg(box.width, 0, 'f', 2)
                            .arg(box.height, 0, 'f', 2);
    // Rules cut through no text.
    for (const reports::DrawnBox &rule : boxes) {
        if (rule.kind != Kind::Rule)
            continue;
        for (const reports::DrawnBox &text : boxes)
            if (text.kind == Kind::Text && Printed(text) && text.document == rule.document && text.page == rule.page &&
                rule.y > text.y + 0.01 && rule.y < text.y + text.height - 0.01 && rule.x < text.x + text.width &&
                rule.x + rule.width > text.x)
                problems << QStringLiteral("rule through %1").arg(Describe(text));
    }
    // The details: each row on the page of the heading above it.
    const reports::DrawnBox *heading = nullptr;
    for (const reports::DrawnBox &box : boxes) {
        if (box.kind != Kind::Text || box.section != reports::DrawnBox::Section::Details || !Printed(box))
            continue;
        if (heading && heading->run != box.run)
            heading = nullptr; // another template's details
        if (box.bold && box.size < 16) {
            heading = &box;
            continue;
        }
        if (heading && heading->page != box.page)
            problems
                << QStringLiteral("row %1 is not on the page of its heading %2").arg(Describe(box), Describe(*heading));
    }
    return problems;
}

} // namespace reporttest
