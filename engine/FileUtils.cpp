/*
 * Locates, reads and writes files. A lookup turns a name into the full path of an existing regular
 * file, trying the search paths in the order they were added, then the resource root, then the
 * writable directory; size and content queries go through that lookup. Writes skip it: a relative
 * path is put straight under the writable directory. Lookups, reads and writes report failure by
 * an empty optional or false, while the constructor lets file system errors out as exceptions.
 */
#include "engine/FileUtils.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/EscapedText.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// With the error code overload a missing or inaccessible path gives false instead of throwing; a
// directory gives false too.
bool isRegularFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool writeFile(const fs::path& path, std::string_view data, std::ios::openmode mode)
{
    std::ofstream out(path, mode | std::ios::binary);
    if (!out) {
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in fail().
    out.close();
    return !out.fail();
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // read() turns a failing read (a directory, an I/O error) into badbit;
    // a stream buffer iterator would throw it.
    std::string data;
    char chunk[1 << 16];
    // The last read comes up short and sets failbit, so gcount() decides whether its bytes count:
    // 70000 bytes arrive as 65536, then 4464, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        data.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

fs::path resourceRoot(fs::path builtIn)
{
    const char* set = std::getenv(kResourceRootVariable);
    if (!set || !*set) {
        return builtIn;
    }
    // A resolved name is then absolute: nothing resolves it under the root again.
    std::error_code error;
    fs::path root = fs::absolute(set, error);
    return error ? fs::path(set) : root;
}

std::optional<std::string> missingResourceFolderLine(std::string_view program, const fs::path& root)
{
    if (std::error_code error; fs::is_directory(root, error))
        return std::nullopt;
    return std::string(program) + ": no resource folder " + escapeText(root.string()) + " (" + kResourceRootVariable
        + " sets it)";
}

FileUtils::FileUtils(fs::path writableDir, fs::path resourceRoot) : resourceRoot_(std::move(resourceRoot))
{
    fs::create_directories(writableDir);
    writablePath_ = fs::absolute(writableDir).lexically_normal().generic_string();
    // The slash is added only when missing, as a directory given as "save/" keeps its own through
    // the normalising.
    if (writablePath_.empty() || writablePath_.back() != '/') {
        writablePath_ += '/';
    }
}

void FileUtils::addSearchPath(std::string path) { searchPaths_.push_back(std::move(path)); }

std::optional<std::string> FileUtils::fullPathForFilename(std::string_view name) const
{
    if (name.empty()) {
        return std::nullopt;
    }
    const fs::path file(name);
    if (file.is_absolute()) {
        return isRegularFile(file) ? std::optional<std::string>(file.generic_string()) : std::nullopt;
    }
    auto found = [&](const fs::path& base) -> std::optional<std::string> {
        fs::path candidate = base / file;
        if (isRegularFile(candidate)) {
            return candidate.lexically_normal().generic_string();
        }
        return std::nullopt;
    };
    // The first hit wins, so a file in an earlier search path hides one of the same name in a
    // later path, the resource root or the writable directory.
    for (const std::string& searchPath : searchPaths_) {
        const fs::path sp(searchPath);
        if (auto hit = found(sp.is_absolute() ? sp : resourceRoot_ / sp)) {
            return hit;
        }
    }
    if (auto hit = found(resourceRoot_)) {
        return hit;
    }
    return found(fs::path(writablePath_));
}

std::optional<std::int64_t> FileUtils::getFileSize(std::string_view name) const
{
    auto full = fullPathForFilename(name);
    if (!full) {
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = fs::file_size(*full, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(size);
}

std::optional<std::string> FileUtils::getDataFromFile(std::string_view name) const
{
    auto full = fullPathForFilename(name);
    if (!full) {
        return std::nullopt;
    }
    return readWholeFile(*full);
}

fs::path FileUtils::resolveForWrite(std::string_view path) const
{
    const fs::path p(path);
    return p.is_absolute() ? p : fs::path(writablePath_) / p;
}

bool FileUtils::writeStringToFile(std::string_view data, std::string_view path) const
{
    if (path.empty()) {
        return false;
    }
    try {
        return writeFile(resolveForWrite(path), data, std::ios::out | std::ios::trunc);
    } catch (const std::exception&) {
        return false;
    }
}

bool FileUtils::appendStringToFile(std::string_view data, std::string_view path) const
{
    if (path.empty()) {
        return false;
    }
    // Append mode creates a missing file but no missing folders; those make the open fail and the
    // result false. The catch covers exceptions from building the path.
    try {
        return writeFile(resolveForWrite(path), data, std::ios::out | std::ios::app);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace engine
