#include "app/mediator/AuctionScene/AuctionLotPicture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Label.h"

namespace layer {
namespace {

namespace fs = std::filesystem;

bool hasParentStep(const fs::path& path)
{
    return std::any_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

// Whether `path`, with every link followed, lies under `root`.
bool liesUnder(const fs::path& path, const fs::path& root)
{
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec)
        return false;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec)
        return false;
    const auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && pathAt != real.end();
}

bool isResourcePicture(const engine::FileUtils& files, const std::string& name)
{
    const fs::path path(name);
    if (name.empty() || path.is_absolute() || hasParentStep(path))
        return false;
    const std::optional<std::string> full = files.fullPathForFilename(name);
    return full && liesUnder(*full, files.getResourceRoot());
}

}  // namespace

std::string lotPicturePath(rt::Runtime& rt, const std::optional<std::string>& picFile)
{
    if (!picFile)
        return kDefaultLotPicture;
    if (isResourcePicture(rt.engine().fileUtils(), *picFile))
        return *picFile;
    rt.engine().console().print("<AuctionLot | picFile " + engine::quoteForDump(*picFile)
                                + " is not an image under the resources; the default picture is shown");
    return kDefaultLotPicture;
}

}  // namespace layer
