// Writes a large synthetic catalog for benchmarks:
//   make_synthetic_catalog OUTPUT.mdb [SERVO_SYSTEMS [STEP_SYSTEMS]]
// The source data folder is the repository's data/ (QV_DATA_DIR overrides it).
#include "bench/catalog/SyntheticCatalog.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char **argv)
{
    // The program name counts in argc, so 2 to 4 means one required and up to two optional
    // arguments.
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.mdb [SERVO_SYSTEMS [STEP_SYSTEMS]]\n";
        return 2;
    }
    // Starts with the defaults, 10000 servo and 1000 step systems; a count left out keeps its
    // default.
    bench::CatalogSize size;
    try {
        if (argc > 2)
            size.servoSystems = std::stoi(argv[2]);
        if (argc > 3)
            size.stepSystems = std::stoi(argv[3]);
    } catch (const std::exception &) {
        // Also reached when a number does not fit an int. Exit code 2 marks a wrong command line,
        // 1 a failed build.
        std::cerr << "the system counts must be whole numbers\n";
        return 2;
    }
    // When the variable is unset, the folder compiled in as QV_SOURCE_DATA_DIR is used.
    const char *dataDir = std::getenv("QV_DATA_DIR");
    try {
        const auto counts = bench::BuildSyntheticCatalog(dataDir ? dataDir : QV_SOURCE_DATA_DIR, argv[1], size);
        std::cout << counts.servoSystems << " servo systems, " << counts.stepSystems << " step systems, "
                  << counts.curvePoints << " curve points written to " << argv[1] << "\n";
    } catch (const std::exception &e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
