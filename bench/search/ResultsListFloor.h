#pragma once
// A floor to measure the servo results window against: its list's work without the program's layers. See
// ResultsListFloor.cpp for what it does and does not do.
#include <QSize>
#include <QString>

#include <memory>
#include <string>

class QTreeWidget;

namespace bench {

// A plain QTreeWidget of `size` with the servo results list's six columns: the first stretched, the others
// right-aligned and sized to their contents by each fill.
std::unique_ptr<QTreeWidget> ResultsListFloorMade(QSize size);

// Opens the catalog file at `catalogPath` for the floor's reads, kept for the process, with the program's page
// cache, and reads its Systems table once, as the program's connection holds it after the search. False (and
// `error` set) when it cannot.
bool ResultsListFloorOpen(const std::string &catalogPath, std::string &error);

// Fills `list` anew with the rows of the search statement `sql` (the window's columns, condition and order:
// "SELECT ... FROM Systems WHERE ... ORDER BY ..."), failing rows listed when `showAll`, read with SQLite's C
// calls from the catalog opened by ResultsListFloorOpen. False (and `error` set) when the statement failed.
bool ResultsListFloorFill(QTreeWidget &list, const QString &sql, bool showAll, std::string &error);

} // namespace bench
