/*
 * Gives each test its own temporary directory, engine, host and runtime, and records console lines
 * for exact comparison. runMain() enters the layer through a global the test sets, and pumpUntil()
 * runs frames for work that ends later.
 */
#include "support/LayerTest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "layer/main.h"
#include "layer/sampleCatalogue.h"

namespace testing_support {

TempDir::TempDir()
{
    // The process id separates test programs running side by side; the counter separates
    // directories within one process.
    static std::atomic<unsigned> counter{0};
    path_ = std::filesystem::temp_directory_path()
        / ("layer-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LayerTest::LayerTest()
    : engine({dir.path() / "writable", LAYER_RES_DIR, {1280, 720}}), rt(engine, host, layer::catalogueWithSamples())
{
    engine.console().setSink([this](std::string_view line) { lines.emplace_back(line); });
    host.attach(engine);
}

bool LayerTest::printed(std::string_view line) const { return printedCount(line) > 0; }

std::size_t LayerTest::printedCount(std::string_view line) const
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void LayerTest::runMain(int sceneType)
{
    auto env = rt::Table::make();
    env->set("ZZENV_FIRSTRUNNING", sceneType);
    rt.setGlobal("zz_SysEnv", env);
    layer::main(rt);
}

bool LayerTest::pumpUntil(const std::function<bool()>& done, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine.director().mainLoop(1.0f / 60.0f);
        // Engine time advances by a fixed 1/60 s per pass whatever the clock says; the sleep gives
        // other threads real time to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
