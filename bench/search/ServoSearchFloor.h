#pragma once
// A floor to measure the servo search against: the work of the benchmarks' servo search written straight
// against SQLite's C interface, without the program's database layer, search loop, progress window or Qt
// containers. See ServoSearchFloor.cpp for what it does and does not do.
#include <string>

namespace bench {

struct FloorReport {
    int done = 0;         // candidates evaluated and written
    int notEvaluated = 0; // candidates whose motor or drive is missing or whose evaluation raised an error
    std::string error;    // SQLite's message when the floor could not run; empty otherwise
};

// Runs the floor over the Systems rows that meet `where` in the catalog file at `catalogPath`, with the
// current mechanism and the margins the program's search would use. The first call of a process reads and
// converts the catalog's motors, drives and curves; later calls keep them (the catalog is taken not to change
// meanwhile). The first call opens the file; later calls use that connection.
FloorReport RunServoSearchFloor(const std::string &catalogPath, const std::string &where);

} // namespace bench
