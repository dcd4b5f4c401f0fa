// The benchmark program: Google Benchmark's console report, then the figures
// beside their plain-C++ baselines.
#include <benchmark/benchmark.h>

#include "BaselineReporter.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench_support::BaselineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
