/*
 * Gives a test its own directory under the system's temporary path for as long as the object
 * lives.
 */
#pragma once
// A fresh directory per test, removed with its contents.

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine_test {

class ScratchDir {
public:
    ScratchDir()
    {
        std::random_device random;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // The process id, clock and random number together keep tests running side by side from
        // sharing a directory.
        path_ = std::filesystem::temp_directory_path()
            / ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-"
               + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        // The error_code form reports a failed removal without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine_test
