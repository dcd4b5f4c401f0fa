// The simulator's command reader on any script: no command throws, and every
// error line stays short whatever the input. Time steps are capped at 2 s to
// keep inputs fast; `set auction-data` is left out, as it names a file.

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchDir.h"
#include "tools/SimArgs.h"
#include "tools/Simulator.h"

namespace {

using fuzz::require;

// The longest prefix, a quote of at most kMaxQuoted bytes with every byte
// escaped (at most four characters, \xHH), and "...".
constexpr std::size_t kMaxErrorLine = 64 + 4 * hallsim::kMaxQuoted + 5;

bool namesAFile(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    std::string name;
    words >> command >> name;
    return command == "set" && name == "auction-data";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path dir = fuzz::scratchDir("hallsim");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    std::ostringstream out;
    {
        hallsim::Simulator sim(out, dir / "writable", 2.0);
        std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
        for (std::string line; std::getline(script, line);)
            if (!namesAFile(line) && !sim.execute(line))
                break;
    }
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("hallsim: ", 0) == 0)
            require(line.size() <= kMaxErrorLine, "an error line quotes too much of its input");
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
