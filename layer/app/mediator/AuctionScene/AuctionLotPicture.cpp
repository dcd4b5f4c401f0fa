/*
 * Decides which image path a lot shows, accepting a supplied name only after tests on its text,
 * its resolved location and its content. The text tests come first and the decoding last, once the
 * real path is known to lie under the resource root. A refused name prints one line and gives the
 * default picture; an absent one gives the default without a line.
 */
#include "app/mediator/AuctionScene/AuctionLotPicture.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/Utf8.h"

namespace layer {
namespace {

namespace fs = std::filesystem;

// The most bytes of a refused path that its line quotes.
constexpr std::size_t kMaxQuotedPath = 120;

bool hasParentStep(const fs::path& path)
{
    // Whole steps are compared, so "a/../b.png" is refused while "a..b.png" passes.
    return std::any_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

// Whether `path`, with every link followed, lies under `root`.
bool liesUnder(const fs::path& path, const fs::path& root)
{
    std::error_code ec;
    // Unlike canonical, this accepts a path whose last steps do not exist; an error counts as not
    // under the root.
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec)
        return false;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec)
        return false;
    // Compares step by step, not as text: for the root /res, /res/a.png passes, /res2/a.png
    // differs at its first name, and /res itself fails because no step is left after the root.
    const auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && pathAt != real.end();
}

bool hasControlCharacter(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of a UTF-8 name from 0x80 up are negative and would
        // count as below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool isResourcePicture(engine::Engine& engine, const std::string& name)
{
    if (name.empty() || hasControlCharacter(name))
        return false;
    const fs::path path(name);
    if (path.is_absolute() || hasParentStep(path))
        return false;
    const engine::FileUtils& files = engine.fileUtils();
    const std::optional<std::string> full = files.fullPathForFilename(name);
    // The texture stays cached for the sprite that shows it.
    return full && liesUnder(*full, files.getResourceRoot()) && engine.director().getTextureCache().addImage(name);
}

}  // namespace

std::string lotPicturePath(rt::Runtime& rt, const std::optional<std::string>& picFile)
{
    if (!picFile)
        return kDefaultLotPicture;
    if (isResourcePicture(rt.engine(), *picFile))
        return *picFile;
    rt.engine().console().print(
        "<AuctionLot | picFile " + engine::quoteForDump(engine::utf8::shortened(*picFile, kMaxQuotedPath))
        + " is not an image under the resources ("
        + engine::escapeText(rt.engine().fileUtils().getResourceRoot().string()) + "); the default picture is shown");
    return kDefaultLotPicture;
}

}  // namespace layer
