#pragma once
// The success notice: tells the player what was claimed. Dismissed by either
// button, it leaves the overlay and raises "BuildInEx_Event_GetRewardSuccess"
// on the engine-wide dispatcher for the host.

#include <memory>
#include <string>
#include <string_view>

#include "BuildInEx/mediator/Bean/BIExPopBase.h"

namespace layer {

class BIEntitySuccess : public BIExPopBase {
public:
    static constexpr engine::Size kPanelSize{800, 500};

    // `kind`: typeEntityEx (goods) or any other value (phone credit).
    static std::shared_ptr<BIEntitySuccess> create(rt::Runtime& rt, int kind, std::string_view content);

    BIEntitySuccess(rt::Runtime& rt, int kind) : BIExPopBase(rt), m_kind(kind) {}
    const char* typeName() const override { return "BIEntitySuccess"; }

    int getKind() const { return m_kind; }
    // Both buttons: the click sound, the notice leaves, the host hears the event.
    void onClick(const std::shared_ptr<engine::Button>& button) override;

private:
    void build(std::string_view content);

    int m_kind;
};

}  // namespace layer
