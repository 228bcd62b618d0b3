#pragma once
// What a profile solver reports: whether the inputs were refused, and why (a text for the caution label
// or the block dialog's message).
#include <QString>

namespace profile {

struct SolveOutcome {
    bool rejected = false;
    QString warning;

    static SolveOutcome Accepted() { return {}; }
    static SolveOutcome Rejected(const QString &warning) { return {true, warning}; }
};

// The string-table text in the user's language.
QString MessageText(int id);
// Two texts on two lines (CR LF between them).
QString MessagePair(int first, int second);

} // namespace profile
