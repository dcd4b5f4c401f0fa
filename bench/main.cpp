// The benchmark program: Google Benchmark's report in the format its flags
// ask for; with the console format, closed by the figures beside their
// plain-C++ baselines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "BaselineReporter.h"
#include "engine/FileUtils.h"

namespace {

// The display format that --benchmark_format (or BENCHMARK_FORMAT) names.
std::string_view displayFormat(int argc, char** argv)
{
    constexpr std::string_view kFlag = "--benchmark_format=";
    std::string_view format = "console";
    if (const char* env = std::getenv("BENCHMARK_FORMAT"))
        format = env;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with(kFlag))
            format = arg.substr(kFlag.size());
    }
    return format;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool console = displayFormat(argc, argv) == "console";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (const std::optional<std::string> missing
        = engine::missingResourceFolderLine("layer_bench", engine::resourceRoot(LAYER_RES_DIR))) {
        std::cerr << *missing << "\n";
        return 1;
    }
    if (console) {
        bench_support::BaselineReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
