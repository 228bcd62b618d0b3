/*
 * Goes through the lines once, first to last, carrying a stack of the directional isolates still
 * open at the end of each. A later line gets these opened again, outermost first, and a mark in
 * front if it would still read the other way. The stack is updated from the line without its
 * prefix, so the added isolates are not counted twice.
 */
#include "reports/engine/LineDirection.h"

#include <QChar>
#include <QStringView>

#include <vector>

namespace reports {
namespace {

constexpr char16_t kLeftToRightMark = 0x200E;
constexpr char16_t kRightToLeftMark = 0x200F;
constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool Opens(QChar c) { return c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate; }

// The direction a first-strong isolate takes: that of the first strong character of what it holds.
bool IsolateRightToLeft(QStringView held)
{
    // Nested isolates are skipped: after one opens, the first pop takes depth from 1 to 0 and the
    // next ends the scan. Without a closing pop, everything held counts.
    int depth = 0;
    qsizetype end = 0;
    for (; end < held.size(); ++end) {
        if (Opens(held[end]))
            ++depth;
        else if (held[end] == kPopIsolate && depth-- == 0)
            break;
    }
    return held.left(end).isRightToLeft();
}

} // namespace

QStringList InTheTextsDirection(const QString &text, QStringList lines)
{
    const bool rightToLeft = text.isRightToLeft();
    std::vector<bool> open; // the isolates open where the next line begins, by the direction each took
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString line = lines.at(k);
        if (k > 0) {
            QString prefix;
            for (const bool isolateRightToLeft : open)
                prefix += QChar(isolateRightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate);
            if ((prefix + line).isRightToLeft() != rightToLeft)
                prefix.prepend(QChar(rightToLeft ? kRightToLeftMark : kLeftToRightMark));
            lines[k] = prefix + line;
        }
        for (qsizetype at = 0; at < line.size(); ++at) {
            const QChar c = line.at(at);
            if (c == kFirstStrongIsolate) {
                // The later lines are included because the first strong character or the closing
                // pop may stand there; they have no prefixes yet.
                const QString rest = line.mid(at + 1) + QLatin1Char(' ') + lines.mid(k + 1).join(QLatin1Char(' '));
                open.push_back(IsolateRightToLeft(rest));
            } else if (Opens(c)) {
                open.push_back(c == kRightToLeftIsolate);
            } else if (c == kPopIsolate && !open.empty()) {
                open.pop_back();
            }
        }
    }
    return lines;
}

} // namespace reports
