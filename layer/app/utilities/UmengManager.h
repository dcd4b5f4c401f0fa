#pragma once
// The global `UmengManager`: reports analytics events by index through a
// LuaNativeBridge of its own. It remembers the purchase scene whose
// buy-or-cancel choice is awaited and reports that choice.
//
//     umengManager(rt)->setUmengEventSceneIndex(8);  // the offer opens
//     umengManager(rt)->noticePositiveEvent();       // the player bought

#include <memory>
#include <optional>
#include <string>

#include "app/umengEventDefine.h"
#include "app/utilities/LuaNativeBridge.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class UmengManager : public rt::Object {
public:
    explicit UmengManager(rt::Runtime& rt);

    void setUmengEventSceneIndex(int sceneIndex) { m_sceneIndex = sceneIndex; }
    void resetSceneIndex() { m_sceneIndex = -1; }
    // The scene whose choice is awaited; -1 for none.
    int sceneIndex() const { return m_sceneIndex; }

    // The key of the scene's index (bought) or of the index plus 1
    // (cancelled); the scene is forgotten either way.
    void noticePositiveEvent();
    void noticeNegativeEvent();
    void noticeClickEvent(int eventIndex);
    void noticeEventWithString(int eventIndex, const rt::Value& value);
    void noticeEventWithJson(int eventIndex, const rt::Value& json);
    // The value's text as an error report; an empty text sends nothing.
    void noticeError(const rt::Value& value);

private:
    // The key of the index; nothing (and the operation's error line) when
    // the index is below 0 or has no key.
    std::optional<std::string> keyOf(int eventIndex, const char* operation) const;

    rt::Runtime& rt_;
    std::shared_ptr<umengEventDefine> defines_;
    std::shared_ptr<LuaNativeBridge> bridge_;
    int m_sceneIndex = -1;
};

// The global `UmengManager`, loading its module when absent.
std::shared_ptr<UmengManager> umengManager(rt::Runtime& rt);

// Module "app.utilities.UmengManager": loads the event definitions and the
// bridge, creates the global when absent and gives it.
rt::Value loadUmengManager(rt::Runtime& rt);

}  // namespace layer
