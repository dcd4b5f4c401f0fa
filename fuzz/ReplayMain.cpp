// Runs a fuzz target's entry function on saved inputs, without libFuzzer:
// every file named, and every file under every folder named, in name order.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target that this main is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

void collect(const fs::path& path, std::vector<fs::path>& out)
{
    if (!fs::is_directory(path)) {
        out.push_back(path);
        return;
    }
    // The iteration order of a folder is unspecified, so main sorts the whole list afterwards.
    for (const auto& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file())
            out.push_back(entry.path());
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        // A missing path ends the program with status 2 before any input has run, as the replay
        // starts only after all arguments are collected.
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
            return 2;
        }
        collect(argv[i], inputs);
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The buffer iterators do not touch the stream's state, so this catches a file that could
        // not be opened.
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
            return 2;
        }
        // Printed before the run, so that if the target aborts, the last such line names the input
        // responsible.
        std::fprintf(stderr, "replay: %s\n", path.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    // Finding no inputs counts as a failure, so a wrong or empty folder cannot pass for a
    // successful replay.
    return inputs.empty() ? 1 : 0;
}
