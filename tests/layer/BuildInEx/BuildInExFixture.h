/*
 * Sets up the framework for exchange center tests and offers short ways to feed it and to see what
 * came out. The constructor loads the modules and then subscribes to the exchange center's events,
 * whose names gather in one list in the order they are raised. Incoming traffic enters as hex text
 * through the root message function or as a built buffer through the ordinary one, and outgoing
 * requests are read back from the host's call log. Records are compared as a single text, so an
 * extra or missing field fails a test as surely as a wrong one.
 */
#pragma once
// The exchange center's fixture: facade, bridge and adapter loaded, a proxy of
// the exchange center made and initialised, and the framework events it raises
// recorded by name.

#include <memory>
#include <string>
#include <vector>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "app/managers/ComponentClass.h"
#include "app/managers/ZZFacade.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"
#include "support/LayerTest.h"

namespace buildinex_testing {

// A record as text: {key=value,...} with keys sorted, lists as [a,b].
inline std::string dump(const rt::Value& v)
{
    // Texts are quoted, so the number 1 and the text "1" differ in the result. A table shows its
    // list part first and its fields after: a list of 1 and 2 with Type 10 gives [1,2]{Type=10},
    // and an empty table gives []{}.
    const rt::Table* t = v.table();
    if (!t)
        return v.isText() ? "\"" + *v.text() + "\"" : v.toString();
    std::string out = "[";
    for (std::size_t k = 0; k < t->list.size(); ++k)
        out += (k ? "," : "") + dump(t->list[k]);
    out += "]{";
    bool first = true;
    for (const auto& [key, value] : t->fields) {
        out += (first ? "" : ",") + key + "=" + dump(value);
        first = false;
    }
    return out + "}";
}

class BuildInExTest : public testing_support::LayerTest {
protected:
    BuildInExTest()
    {
        // The modules come first, since the subscription below already needs the facade.
        rt.require("app.managers.ZZFacade");
        rt.require("packages.framebase.NetWorkBridge");
        host.dataBridge().gameId = 7;
        // Each listener holds its own copy of the name, because it runs long after the loop
        // variable is gone.
        for (const auto& [key, name] : layer::BuildInEx_Events::all)
            listeners.push_back(layer::facade(rt)->addCustomEventListener(
                name, [this, n = std::string(name)](engine::EventCustom&) { events.push_back(n); }));
    }

    // Each call makes a new proxy through the loaded component class. Passing false leaves out
    // init(), for a test that has to prepare something before it.
    std::shared_ptr<layer::BuildInExProxy> makeProxy(bool init = true)
    {
        const auto cls = rt.require("BuildInEx.proxy.BuildInExProxy").as<layer::ComponentClass<layer::Proxy>>();
        auto made = std::dynamic_pointer_cast<layer::BuildInExProxy>(cls->create(rt));
        if (init)
            made->init();
        return made;
    }
    std::shared_ptr<layer::BuildInExData> store() const { return layer::buildInExData(rt); }
    std::shared_ptr<layer::ZZNetAdapter> adapter() const { return layer::netAdapter(rt); }
    std::shared_ptr<layer::NetWorkBridge> bridge() const { return layer::netWorkBridge(rt); }
    // The host's call log lines that begin with "send ".
    std::vector<std::string> sends()
    {
        std::vector<std::string> out;
        // Only a match at position 0 counts, so a line with "send " further in is left out.
        for (const auto& line : host.callLog().lines())
            if (line.rfind("send ", 0) == 0)
                out.push_back(line);
        return out;
    }
    void root(const std::string& hex)
    {
        auto buffer = zz::ZZBuffer::fromHex(hex);
        // A fatal check in a helper leaves only the helper: after bad hex the calling test goes on
        // without the message.
        ASSERT_NE(buffer, nullptr);
        layer::zuzuOnRootMessage(rt, *buffer);
    }
    void message(const zz::ZZBuffer& buffer)
    {
        // The handler works on a copy, so the caller's buffer keeps its contents and can be
        // delivered again.
        auto copy = zz::ZZBuffer::fromBytes(buffer.bytes());
        layer::zuzuOnMessage(rt, *copy);
    }

    std::vector<std::string> events;
    std::vector<std::shared_ptr<engine::EventListenerCustom>> listeners;
};

}  // namespace buildinex_testing
