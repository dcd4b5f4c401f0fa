#pragma once
// The loading counter, the global `BuildInBIExLoadingMgr`: keeps the host's
// loading animation on screen while at least one exchange request is out.

#include <memory>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class BIExLoadingMgr : public rt::Object {
public:
    explicit BIExLoadingMgr(rt::Runtime& rt) : rt_(rt) {}
    BIExLoadingMgr(const BIExLoadingMgr&) = delete;
    BIExLoadingMgr& operator=(const BIExLoadingMgr&) = delete;

    // At 0 shows the host's animation; then counts one up.
    void show();
    // Above 0 counts one down and, reaching 0, hides the animation; at 0 nothing.
    void hide();
    bool isShow() const { return m_reference > 0; }
    // Hides the animation whatever the count, then sets it to 0.
    void hideAll();
    int reference() const { return m_reference; }

private:
    rt::Runtime& rt_;
    int m_reference = 0;
};

// The global `BuildInBIExLoadingMgr`, loading its module when absent.
std::shared_ptr<BIExLoadingMgr> loadingMgr(rt::Runtime& rt);

// Module "BuildInEx.mediator.Bean.BIExLoadingMgr": creates the global
// `BuildInBIExLoadingMgr` when absent (it lives for the process).
rt::Value loadBIExLoadingMgr(rt::Runtime& rt);

}  // namespace layer
