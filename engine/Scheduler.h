#pragma once
// Frame scheduler: every-frame entries (interval 0), interval entries, one-shot
// entries. Entries may be added or removed from inside any tick; an entry added
// during a tick first runs on the next frame. A callback must not destroy the
// scheduler that runs it: the update goes on with the scheduler after each one.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    using EntryId = std::uint64_t;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    // Runs `callback` every `interval` seconds (every frame when 0) after `delay`;
    // `repeat` further runs after the first, or for ever. An entry with an owner
    // ends silently once the owner is gone.
    EntryId schedule(Callback callback, float interval = 0, unsigned repeat = kRepeatForever, float delay = 0,
                     std::weak_ptr<const void> owner = {});
    EntryId scheduleOnce(Callback callback, float delay, std::weak_ptr<const void> owner = {});
    void unschedule(EntryId id);
    void unscheduleAll();
    bool isScheduled(EntryId id) const;
    std::size_t entryCount() const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // One frame: runs every due entry.
    void update(float dt);

private:
    struct Entry {
        EntryId id;
        Callback callback;
        float interval;
        unsigned repeat;  // further runs left, kRepeatForever for ever
        float delay;
        double elapsed;  // a sum of float frame times would fall short of whole seconds
        bool useDelay;
        bool hasOwner;
        std::weak_ptr<const void> owner;
        bool removed;
    };
    // Drops the removed entries and takes in the added ones; returns the
    // removed ones, for the caller to destroy once the lists are consistent.
    std::vector<Entry> sweep();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    EntryId nextId_ = 1;
    float timeScale_ = 1.0f;
    bool inUpdate_ = false;
};

}  // namespace engine
