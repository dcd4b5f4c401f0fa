// hallsim: plays the host. Reads commands, one a line, from the script named as
// its argument or from standard input, and prints what the layer prints and
// every call the layer makes on the host.

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/SimArgs.h"
#include "tools/Simulator.h"

namespace {

std::filesystem::path freshWritableDir()
{
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::filesystem::temp_directory_path() / ("hallsim-" + std::to_string(stamp));
}

}  // namespace

int main(int argc, char** argv)
{
    std::ifstream file;
    std::istream* in = &std::cin;
    if (argc > 1) {
        std::error_code error;
        if (std::filesystem::is_directory(argv[1], error)) {
            std::cerr << "hallsim: cannot read " << hallsim::brief(argv[1]) << ": it is a folder\n";
            return 1;
        }
        file.open(argv[1]);
        if (!file) {
            std::cerr << "hallsim: cannot read " << hallsim::brief(argv[1]) << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        in = &file;
    }
    const std::filesystem::path writable = freshWritableDir();
    {
        hallsim::Simulator sim(std::cout, writable);
        std::string line;
        while (std::getline(*in, line))
            if (!sim.execute(line))
                break;
    }
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    if (in->bad()) {
        std::cerr << "hallsim: cannot read " << (argc > 1 ? hallsim::brief(argv[1]) : "the standard input") << "\n";
        return 1;
    }
    return 0;
}
