#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/ResidentChild.h"

// `fs_bench --resident-child MODE` is the process of its own that BM_ResidentMemory measures in.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--resident-child") == 0) return bench::residentChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
