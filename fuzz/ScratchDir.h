#pragma once
// The fuzz targets' temporary folders: all in one folder of the user's own,
// "hall-fuzz-UID" under the temporary directory (made 0700; a link, or
// anything but a folder of the user's open to nobody else, is refused), each
// named after the target and its process. libFuzzer ends a run from handlers
// of its own (an interrupt, a timeout, a crash, the memory limit) without
// running destructors, and a process may be killed outright; so, rather than
// count on an ending, a target that starts removes the folders of processes
// that no longer run: only folders "NAME-PID" of the user's, never through a
// link. A target removes its own at a normal end.

#include <filesystem>
#include <string_view>

namespace fuzz {

// A fresh, empty folder "NAME-PID" in hall-fuzz-UID, once the folders of the
// processes that have ended are gone. NAME is a target's name (lower-case
// letters, digits and '_'). When the folders cannot be made, or hall-fuzz-UID
// is not the user's own, this prints one line on standard error and ends the
// process with status 1.
std::filesystem::path scratchDir(std::string_view name);

}  // namespace fuzz
