#pragma once
// Events and listeners of the event dispatchers.

#include <functional>
#include <memory>
#include <string>

#include "runtime/Value.h"

namespace engine {

class Node;

class Event {
public:
    enum class Type { Custom, Touch, Keyboard };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

// A named event; `userdata` is the ordered list of arguments given at dispatch.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, rt::ValueList args = {})
        : Event(Type::Custom), userdata(std::move(args)), own_(std::move(name))
    {}
    // An event whose name outlives it (a sender's constant): the name is not copied.
    static EventCustom withLastingName(const std::string& name, rt::ValueList args)
    {
        return EventCustom(&name, std::move(args));
    }

    const std::string& getEventName() const { return lasting_ ? *lasting_ : own_; }

    rt::ValueList userdata;

private:
    EventCustom(const std::string* lasting, rt::ValueList args)
        : Event(Type::Custom), userdata(std::move(args)), lasting_(lasting)
    {}

    std::string own_;
    const std::string* lasting_ = nullptr;  // the name when set, else own_
};

class EventListener {
public:
    enum class Type { Custom, TouchOneByOne, TouchAllAtOnce, Keyboard };
    virtual ~EventListener() = default;
    Type getType() const { return type_; }
    // Listeners hear events whose listener id equals theirs (a custom event's
    // name; a fixed id for touch and keyboard listeners).
    const std::string& getListenerId() const { return id_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Registered, and tied to no node or to one that still exists.
    bool isRegistered() const { return registered_ && !(tied_ && target_.expired()); }
    // 0 for a listener registered with a node's scene-graph priority.
    int getFixedPriority() const { return priority_; }

protected:
    EventListener(Type type, std::string id) : type_(type), id_(std::move(id)) {}
    virtual void onEvent(Event& event) = 0;

private:
    friend class EventDispatcher;
    Type type_;
    std::string id_;
    bool enabled_ = true;
    bool registered_ = false;
    bool tied_ = false;  // to target_, by scene-graph priority
    std::weak_ptr<Node> target_;
    int priority_ = 0;
};

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom&)>;
    static std::shared_ptr<EventListenerCustom> create(std::string eventName, Callback callback);
    EventListenerCustom(std::string eventName, Callback callback)
        : EventListener(Type::Custom, std::move(eventName)), callback_(std::move(callback))
    {}

protected:
    void onEvent(Event& event) override;

private:
    Callback callback_;
};

}  // namespace engine
