// The benchmark program: Google Benchmark's report in the format, colour and
// counter layout its flags ask for; with the console format, closed by the
// figures beside their plain-C++ baselines.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BaselineReporter.h"
#include "FiniteCounters.h"
#include "engine/EscapedText.h"
#include "engine/FileUtils.h"
#include "engine/StandardStreams.h"

namespace {

// What the library's flag --NAME (or the environment's NAME in capitals)
// gives, else `fallback`: for the flags the library offers no reading of.
std::string flagValue(int argc, char** argv, std::string_view name, std::string fallback)
{
    std::string variable(name);
    for (char& c : variable)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string value = std::move(fallback);
    if (const char* env = std::getenv(variable.c_str()))
        value = env;
    const std::string flag = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with(flag))
            value = arg.substr(flag.size());
    }
    return value;
}

// The reporter of the --benchmark_out file in its format (one the library
// has checked), printed without colour as the library's own would be.
std::unique_ptr<benchmark::BenchmarkReporter> fileReporter(std::string_view format)
{
    if (format == "json")
        return std::make_unique<benchmark::JSONReporter>();
    if (format == "csv") {
        // Deprecated by the library, which still offers the format.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
    }
    return std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
}

}  // namespace

int main(int argc, char** argv)
{
    engine::holdClosedStandardStreams();
    // Read before Initialize takes the library's flags out of argv.
    const std::string outFile = flagValue(argc, argv, "benchmark_out", "");
    const std::string fileFormat = flagValue(argc, argv, "benchmark_out_format", "json");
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
    std::unique_ptr<benchmark::BenchmarkReporter> display;
    if (dynamic_cast<benchmark::ConsoleReporter*>(&library))
        display = std::make_unique<bench_support::BaselineReporter>(library);
    else
        display = std::make_unique<bench_support::FiniteCounters>(library);
    const std::unique_ptr<benchmark::BenchmarkReporter> toFile = outFile.empty() ? nullptr : fileReporter(fileFormat);
    std::optional<bench_support::FiniteCounters> file;
    if (toFile)
        file.emplace(*toFile);
    benchmark::RunSpecifiedBenchmarks(display.get(), file ? &*file : nullptr);
    benchmark::Shutdown();
    bool written = engine::standardOutputWritten("layer_bench");
    if (file && !file->written()) {
        std::cerr << "layer_bench: cannot write " << engine::escapeText(outFile) << "\n";
        written = false;
    }
    return written ? 0 : 1;
}
