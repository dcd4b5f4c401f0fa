/*
 * Runs callbacks by elapsed frame time and lets them change the schedule while they run. During an
 * update, new entries wait in added_ and removed ones are only marked, so entries_ keeps its size
 * and order under the loop. When the update ends, normally or by an exception, sweep drops the
 * marked entries and merges the waiting ones.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {

// True when `owner` was made from a shared_ptr, even one that is gone by now.
bool hasControlBlock(const std::weak_ptr<const void>& owner)
{
    // expired() is true both for a weak_ptr that never had an owner and for one whose owner is
    // gone. Ownership order tells them apart, since only the first is equivalent to an empty
    // weak_ptr.
    const std::weak_ptr<const void> empty;
    return owner.owner_before(empty) || empty.owner_before(owner);
}

}  // namespace

// A positive delay replaces the interval for the first run only: interval 2 with delay 5 runs
// about 5, 7 and 9 seconds in. Without a delay the first run waits one interval.
Scheduler::EntryId Scheduler::schedule(Callback callback, float interval, unsigned repeat, float delay,
                                       std::weak_ptr<const void> owner)
{
    if (!callback) {
        throw std::invalid_argument("scheduler callback is empty");
    }
    const EntryId id = nextId_++;
    // Must be worked out before owner is moved into the entry. An owner that is already gone still
    // sets the flag, so such an entry never runs.
    const bool hasOwner = hasControlBlock(owner);
    Entry entry{id,
                std::move(callback),
                std::max(interval, 0.0f),
                repeat,
                std::max(delay, 0.0f),
                0.0f,
                delay > 0,
                hasOwner,
                std::move(owner),
                false};
    (inUpdate_ ? added_ : entries_).push_back(std::move(entry));
    return id;
}

Scheduler::EntryId Scheduler::scheduleOnce(Callback callback, float delay, std::weak_ptr<const void> owner)
{
    return schedule(std::move(callback), 0, 0, delay, std::move(owner));
}

// A removed entry leaves the lists before it is destroyed: its callback's
// destructor may schedule or unschedule.
void Scheduler::unschedule(EntryId id)
{
    auto byId = [id](const Entry& e) { return e.id == id; };
    auto it = std::find_if(entries_.begin(), entries_.end(), byId);
    if (it != entries_.end()) {
        // The entry may be the one whose callback is running now; erasing it would destroy that
        // callback mid-call and shift the indexes of the loop in update.
        if (inUpdate_) {
            it->removed = true;
        } else {
            const Entry dead = std::move(*it);
            entries_.erase(it);
        }
        return;
    }
    // added_ is never iterated by a running update.
    auto added = std::find_if(added_.begin(), added_.end(), byId);
    if (added != added_.end()) {
        const Entry dead = std::move(*added);
        added_.erase(added);
    }
}

void Scheduler::unscheduleAll()
{
    // The old entries die with these local lists, when the members are already empty, so a
    // callback's destructor can schedule again.
    std::vector<Entry> dead;
    dead.swap(added_);
    if (inUpdate_) {
        for (Entry& e : entries_) {
            e.removed = true;
        }
    } else {
        std::vector<Entry> deadEntries;
        deadEntries.swap(entries_);
    }
}

bool Scheduler::isScheduled(EntryId id) const
{
    // An entry whose owner is gone counts as ended at once, though it stays in the list until a
    // later update marks and sweeps it.
    auto live = [id](const Entry& e) { return e.id == id && !e.removed && !(e.hasOwner && e.owner.expired()); };
    return std::any_of(entries_.begin(), entries_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

std::size_t Scheduler::entryCount() const
{
    auto live = [](const Entry& e) { return !e.removed && !(e.hasOwner && e.owner.expired()); };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live)
                                    + std::count_if(added_.begin(), added_.end(), live));
}

// Compacts in place and keeps the order: A, B (removed), C with D waiting becomes A, C, D, and B
// is returned.
std::vector<Scheduler::Entry> Scheduler::sweep()
{
    std::vector<Entry> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) {
            dead.push_back(std::move(entries_[i]));
        } else {
            if (kept != i) {
                entries_[kept] = std::move(entries_[i]);
            }
            ++kept;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    if (!added_.empty()) {
        entries_.insert(entries_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
        added_.clear();
    }
    return dead;
}

void Scheduler::update(float dt)
{
    // Thrown before the guard exists, so a refused nested call neither sweeps nor clears the outer
    // update's flag.
    if (inUpdate_) {
        throw std::logic_error("Scheduler::update called from inside an update");
    }
    // Ends the update also when a callback throws: drops finished entries and
    // takes in the ones added meanwhile.
    struct Guard {
        Scheduler& s;
        ~Guard()
        {
            // dead is destroyed after the flag is cleared, so a callback's destructor that
            // schedules or unschedules works on entries_ directly.
            const std::vector<Entry> dead = s.sweep();
            s.inUpdate_ = false;
        }
    } guard{*this};
    inUpdate_ = true;

    dt *= timeScale_;
    // Nothing is appended to entries_ during the update, so indexes stay valid.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.removed) {
            continue;
        }
        if (e.hasOwner && e.owner.expired()) {
            e.removed = true;
            continue;
        }
        e.elapsed += dt;
        const float due = e.useDelay ? e.delay : e.interval;
        if (e.elapsed < due) {
            continue;
        }
        const auto elapsed = static_cast<float>(e.elapsed);
        // Time beyond the due point is not carried over: with interval 1 and frames of 0.4, the
        // callback gets 1.2 on the third frame and counting restarts from 0.
        e.elapsed = 0;
        e.useDelay = false;
        // Settled before the call, so an entry on its last run already reads as not scheduled, and
        // a run that throws still counts. A repeat of 2 gives three runs.
        if (e.repeat == 0) {
            e.removed = true;
        } else if (e.repeat != kRepeatForever) {
            --e.repeat;
        }
        // The entry (and so the callback) stays in place until the sweep.
        e.callback(elapsed);
    }
}

}  // namespace engine
