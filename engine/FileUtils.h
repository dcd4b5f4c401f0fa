#pragma once
// File access: the writable directory, search paths and whole-file reads and writes.
// A relative name is looked up under the search paths in order, then under the
// writable directory; an absolute path is used as it stands.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole content of the file at `path`; nothing when it does not open or a read fails.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// The environment variable that sets the resource root at run time.
inline constexpr char kResourceRootVariable[] = "LAYER_RES_DIR";
// The folder that LAYER_RES_DIR names in the environment (when set and not
// empty; a relative one under the working directory), else `builtIn`.
std::filesystem::path resourceRoot(std::filesystem::path builtIn);
// The line a program gives when `root` is not a folder: "PROGRAM: no resource
// folder ROOT (LAYER_RES_DIR sets it)", the root escaped; nothing when it is one.
std::optional<std::string> missingResourceFolderLine(std::string_view program, const std::filesystem::path& root);

class FileUtils {
public:
    // `resourceRoot` is where relative search paths start.
    FileUtils(std::filesystem::path writableDir, std::filesystem::path resourceRoot);

    // The writable directory, ending in "/".
    const std::string& getWritablePath() const { return writablePath_; }
    // Where the resources lie: relative search paths and names start there.
    const std::filesystem::path& getResourceRoot() const { return resourceRoot_; }

    void addSearchPath(std::string path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setPopupNotify(bool notify) { popupNotify_ = notify; }
    bool isPopupNotify() const { return popupNotify_; }

    // The full path of an existing file, or nothing.
    std::optional<std::string> fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return fullPathForFilename(name).has_value(); }
    std::optional<std::int64_t> getFileSize(std::string_view name) const;
    std::optional<std::string> getDataFromFile(std::string_view name) const;

    // Writes and appends take a path; a relative one is under the writable directory.
    bool writeStringToFile(std::string_view data, std::string_view path) const;
    bool appendStringToFile(std::string_view data, std::string_view path) const;

private:
    std::filesystem::path resolveForWrite(std::string_view path) const;

    std::string writablePath_;
    std::filesystem::path resourceRoot_;
    std::vector<std::string> searchPaths_;
    bool popupNotify_ = true;
};

}  // namespace engine
