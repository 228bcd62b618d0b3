#pragma once
// Rows for the shell's tests: a mechanism with a row in every part and reducer table, a profile and
// points, each column holding a value of its kind; and a row's values for comparisons.
#include <QVariantMap>

#include <cstdint>

namespace shelltest {

// Every column but the counter filled with a value of its kind, different for each `seed`; for any seed not
// negative, a figure a user types is one its box takes (the stored fields' rules) and a whole number fits its
// column, so that every seed's rows export and import.
QVariantMap FilledValues(const QString &table, int seed);

// A mechanism of `projectId` pointing at a new row in each of the twelve part tables, with a
// profile and `points` profile points; every column filled (FilledValues) but MechType.
std::int32_t FullMechanismAdd(std::int32_t projectId, const QString &name, int seed, int points = 3,
                              const QString &mechType = QStringLiteral("Leadscrew"));

// The columns of the one row of `table` where `column` = `value` (every column, counters included).
QVariantMap RowOf(const QString &table, const QString &column, const QVariant &value);

// How many rows of `table` have `column` = `value`.
int RowCount(const QString &table, const QString &column, const QVariant &value);

} // namespace shelltest
