/*
 * Gives a benchmark its whole environment as one local object: constructing it makes a directory
 * named after the process and builds the engine and runtime on it, and leaving the scope takes
 * them down again.
 */
#pragma once
// A fresh engine (temporary writable directory), host and runtime for a
// benchmark, with the console discarded.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "host/Host.h"
#include "layer/catalogue.h"
#include "runtime/Runtime.h"

namespace bench_support {

struct BenchDir {
    BenchDir() : path(std::filesystem::temp_directory_path() / ("layer-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~BenchDir()
    {
        // With an error code remove_all reports a failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::filesystem::path path;
};

struct BenchRuntime {
    BenchRuntime() : engine({dir.path / "writable", dir.path, {1280, 720}}), rt(engine, host, layer::catalogue())
    {
        engine.console().setSink([](std::string_view) {});
    }
    // Declaration order matters: the engine needs the path, the runtime needs engine and host, and
    // the directory is removed last.
    BenchDir dir;
    engine::Engine engine;
    zz::Host host;
    rt::Runtime rt;
};

}  // namespace bench_support
