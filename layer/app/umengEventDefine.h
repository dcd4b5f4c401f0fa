#pragma once
// The analytics event definitions, the global `G_UmengEvent_Define_`:
// purchase-scene indexes, event indexes and the event keys by index.
//
// A purchase scene's buy event has the scene's index, its cancel event the
// index plus 1. The keys are the host's (they must match its analytics
// definitions); an index without a key has no event.

#include <map>
#include <memory>
#include <string>

#include "runtime/Runtime.h"

namespace layer {

class umengEventDefine : public rt::Object {
public:
    explicit umengEventDefine(std::map<int, std::string> keys);

    // Purchase-scene name → scene index.
    std::map<std::string, int, std::less<>> eUmengEventSceneIndex;
    // Event name (the scene's name + "_buy" or "_cancel") → event index.
    std::map<std::string, int, std::less<>> eUmengEventIndex;
    // Event index → event key.
    std::map<int, std::string> strUmengEvents;
};

// The global `G_UmengEvent_Define_`, loading its module when absent.
std::shared_ptr<umengEventDefine> umengEventDefines(rt::Runtime& rt);

// Module "app.umengEventDefine": sets the global anew from the host's keys.
rt::Value loadUmengEventDefine(rt::Runtime& rt);

}  // namespace layer
