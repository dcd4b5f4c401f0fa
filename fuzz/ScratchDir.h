#pragma once
// The fuzz targets' temporary folders: all in one folder, "hall-fuzz" under the
// temporary directory, each named after the target and its process. libFuzzer
// ends a run from handlers of its own (an interrupt, a timeout, a crash, the
// memory limit) without running destructors, and a process may be killed
// outright; so, rather than count on an ending, a target that starts removes
// the folders of processes that no longer run. A target removes its own at a
// normal end.

#include <filesystem>
#include <string_view>

namespace fuzz {

// A fresh, empty folder "NAME-PID" in hall-fuzz, once the folders of the
// processes that have ended are gone.
std::filesystem::path scratchDir(std::string_view name);

}  // namespace fuzz
