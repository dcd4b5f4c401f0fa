#pragma once
// The layer as the host runs it, booted once per process for the targets that
// enter it: the hall's running scene, the framework base, the main entry (so
// every proxy with its message model is registered), the console discarded.
// The exchange center's framework events are counted by name.

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BuildInEx/proxy/BuildInExProxy.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "runtime/Runtime.h"

namespace fuzz {

// One call of a host entry point, and what it changed.
struct EntryCall {
    bool refused = false;  // it threw zz::BufferUnderflow
    std::map<std::string, int> events;  // raised during the call, by name
    bool unchanged = false;  // every registration and the data store as before
    bool othersUnchanged = false;  // the registrations of the other ids as before
};

using HostEntry = void (*)(rt::Runtime&, zz::ZZBuffer&);

class BootedLayer {
public:
    BootedLayer();
    ~BootedLayer();
    BootedLayer(const BootedLayer&) = delete;
    BootedLayer& operator=(const BootedLayer&) = delete;

    rt::Runtime& runtime() { return rt_; }
    zz::Host& host() { return host_; }
    std::shared_ptr<layer::BuildInExProxy> exchangeProxy();

    // Calls `entry` with a buffer of `bytes`, whose message id is `msgId`
    // (-1 for a buffer too short to have one).
    EntryCall call(HostEntry entry, std::span<const std::uint8_t> bytes, std::int32_t msgId);

private:
    // Every registration the bridge, the adapter and the host filter hold for the ids.
    std::vector<std::size_t> registrations(const std::vector<std::int32_t>& ids);
    std::string exchangeStoreText() const;

    std::filesystem::path dir_;
    engine::Engine engine_;
    zz::Host host_;
    rt::Runtime rt_;
    std::vector<std::shared_ptr<engine::EventListenerCustom>> listeners_;
    std::map<std::string, int> events_;
};

// The process's one booted layer.
BootedLayer& bootedLayer();

}  // namespace fuzz
