#pragma once

#include <string>

// A large catalog for benchmarks, never shipped: the demo catalog plus scaled copies of its rotary servo
// systems (servo, direct drive, gearmotor, A&D: the families the servo search evaluates) and of its step
// systems.
//
// Each copy scales one demo system by a torque factor (a longer or shorter stack: torques, Kt, Kb,
// inertia, weight) and a speed factor (another winding: speeds and currents up, Kt and Kb down), so
// Kt and Kb keep their agreement and every curve keeps its shape: speeds ascending, peak above
// continuous. Copies keep the demo system's drive and family, so family filters find them.
namespace bench {

// The system types of the rotary servo families; electric cylinders and actuators have motors of the same
// kind but are sized by their own search.
inline constexpr int kServoSearchTypes[] = {1, 2, 3, 4, 5, 10, 20, 30};

struct CatalogSize {
    int servoSystems = 10000; // systems of the servo families at least (demo systems included)
    int stepSystems = 1000;   // step systems at least (demo systems included)
};

// The catalog of a smoke run of the benchmarks (SmokeRun.h): the demo catalog and a few copies.
inline constexpr CatalogSize kSmokeCatalogSize{200, 20};

struct CatalogCounts {
    long long servoSystems = 0;
    long long stepSystems = 0;
    long long curvePoints = 0;
};

// Creates the file at `path` (which must not exist) from the schema, the unit seed and the demo catalog
// under `dataDir`, then adds scaled copies in one transaction. Throws std::runtime_error on failure.
CatalogCounts BuildSyntheticCatalog(const std::string &dataDir, const std::string &path, CatalogSize size = {});

} // namespace bench
