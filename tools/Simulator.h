#pragma once
// The host simulator: a running scene of its own ("HallScene"), the host, the
// engine and the layer, driven by commands one a line. Everything the layer
// prints and every host call goes to the given stream.

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "host/Host.h"
#include "runtime/Runtime.h"

namespace hallsim {

// The host's system font, the global CFG_SYSTEM_FONT.
inline constexpr char kSystemFont[] = "Arial";

// The longest `advance`, in seconds.
inline constexpr double kMaxAdvanceSeconds = 3600;

// The commands, one a line: the form of each and what it does.
std::string commandSummary();

class Simulator {
public:
    Simulator(std::ostream& out, const std::filesystem::path& writableDir,
              double maxAdvanceSeconds = kMaxAdvanceSeconds);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Runs one line; false on `quit`. Errors are printed, never thrown.
    bool execute(const std::string& line);
    // Where the resources are looked for: LAYER_RES_DIR, else the source tree's.
    const std::filesystem::path& resourceRoot() { return engine_.fileUtils().getResourceRoot(); }

private:
    void error(const std::string& text);
    void report(const std::string& text);
    bool refusedOnceLoaded(std::string_view command);
    void prepare(std::string_view command);
    void run(const std::string& command, std::istream& words);
    void runScene(std::istream& words);
    void openPage(std::istream& words);
    void advance(std::istream& words);
    void raise(std::istream& words);
    void setAuctionData(const std::string& file);
    void setPlatform(const std::string& value);
    void setHostValue(const std::string& name, const std::string& value);
    void root(std::istream& words);
    void callEntry(const char* name, const zz::ZZBufferPtr& buffer);

    std::ostream& out_;
    double maxAdvance_;
    engine::Engine engine_;
    zz::Host host_;
    rt::Runtime rt_;
    // The command that loaded the layer; empty until one does.
    std::string loadedBy_;
};

}  // namespace hallsim
