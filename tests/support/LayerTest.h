#pragma once
// A fresh engine, host and runtime per test, with the console captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "host/Host.h"
#include "layer/catalogue.h"
#include "runtime/Runtime.h"

namespace testing_support {

// A directory of its own, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class LayerTest : public ::testing::Test {
protected:
    LayerTest();

    // True when some console line equals `line`.
    bool printed(std::string_view line) const;
    // How many console lines equal `line`.
    std::size_t printedCount(std::string_view line) const;
    // Sets `zz_SysEnv` for the scene type and runs the main entry (the first run boots the layer).
    void runMain(int sceneType);
    // Runs frames of 1/60 s until `done` or `seconds` of wall-clock time passed.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 5.0);

    TempDir dir;
    engine::Engine engine;
    zz::Host host;
    rt::Runtime rt;
    std::vector<std::string> lines;
};

}  // namespace testing_support
