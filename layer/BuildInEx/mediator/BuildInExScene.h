#pragma once
// The exchange overlay: a plain node that the mediator puts on the host's
// running scene (order 20000, tag 101). Made, it reads the prize the host
// handed over and opens the first claim form as its child; the popups of the
// exchange center live in it.

#include <functional>
#include <memory>
#include <string_view>

#include "BuildInEx/data/BuildInExData.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class BuildInExScene : public engine::Node {
public:
    // Reads the prize, clears the saved inputs and opens the phone-credit form
    // (ObjectType the number 4) or the address form. A prize that cannot be
    // claimed fails an assertion that says why, and no overlay is made; a form
    // whose image is missing prints the image's line and gives null.
    static std::shared_ptr<BuildInExScene> create(rt::Runtime& rt);
    // The last overlay made while it is on the running scene; else null.
    static std::shared_ptr<BuildInExScene> getBuildInScene(rt::Runtime& rt);
    // Makes the popup and adds it to the overlay that `from` is on, so the
    // popups of an overlay go on across a reload. False, with a line naming
    // `who`, when `from` is on no overlay; false, with the image's line, when
    // an image the popup needs is missing.
    static bool addPopup(rt::Runtime& rt, const engine::Node& from,
                         const std::function<std::shared_ptr<engine::Node>()>& make, std::string_view who);

    explicit BuildInExScene(rt::Runtime& rt) : rt_(rt) {}
    const char* typeName() const override { return "BuildInExScene"; }

    // The prize record of the user default "BuildInExData", kept in
    // G_BuildInExData. Refused (an assertion) when the text is missing, empty,
    // not a JSON object, or lacks ExchID, Name or Count, which the request needs.
    void parseData();

private:
    rt::Runtime& rt_;
};

// The class's own state: the last overlay made.
struct BuildInExSceneClass : rt::Object {
    std::weak_ptr<BuildInExScene> last;
};

// Module "BuildInEx.mediator.BuildInExScene": the class state.
rt::Value loadBuildInExScene(rt::Runtime& rt);

}  // namespace layer
