#include "app/proxy/AuctionScene/AuctionSceneProxy.h"

#include <filesystem>

#include "app/managers/ComponentClass.h"
#include "app/managers/ProxyManager.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "host/Host.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kDemoDocument = "Auction/auction_data.json";

}  // namespace

const AuctionDocument& AuctionSceneProxy::document()
{
    const std::string& configured = rt_.host().auctionDataPath;
    const std::string path = configured.empty() ? kDemoDocument : configured;
    if (loadedPath_ == path)
        return document_;
    loadedPath_ = path;

    ProblemList problems;
    const engine::FileUtils& files = rt_.engine().fileUtils();
    const std::optional<std::string> text = files.getDataFromFile(path);
    if (text)
        document_ = readAuctionDocument(*text, problems);
    else {
        document_ = {};
        std::string problem = "cannot read the file";
        // A relative path is looked for under the resources.
        if (!std::filesystem::path(path).is_absolute())
            problem += " (resource root " + engine::escapeText(files.getResourceRoot().string()) + ")";
        problems.add(std::move(problem));
    }
    problems.report(engine::escapeText(path), [this](const std::string& line) {
        trackback(rt_, "<AuctionSceneProxy | load - " + line, rt::traceback());
    });
    return document_;
}

std::shared_ptr<AuctionSceneProxy> retrieveAuctionSceneProxy(rt::Runtime& rt)
{
    auto proxy = registeredProxy<AuctionSceneProxy>(rt, "AUCTION_SCENE");
    rt::check(proxy != nullptr, "<AuctionSceneProxy | the auction data source does not exist");
    return proxy;
}

rt::Value loadAuctionSceneProxy(rt::Runtime&) { return defineComponent<AuctionSceneProxy, Proxy>("AuctionSceneProxy"); }

}  // namespace layer
