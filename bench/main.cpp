// The benchmark program: Google Benchmark's report in the format, colour and
// counter layout its flags ask for; with the console format, closed by the
// figures beside their plain-C++ baselines.
#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>
#include <string>

#include "BaselineReporter.h"
#include "engine/FileUtils.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (const std::optional<std::string> missing
        = engine::missingResourceFolderLine("layer_bench", engine::resourceRoot(LAYER_RES_DIR))) {
        std::cerr << *missing << "\n";
        return 1;
    }
    // Made from the flags; the library keeps it.
    benchmark::BenchmarkReporter& library = *benchmark::CreateDefaultDisplayReporter();
    if (dynamic_cast<benchmark::ConsoleReporter*>(&library)) {
        bench_support::BaselineReporter reporter(library);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks(&library);
    }
    benchmark::Shutdown();
    return 0;
}
