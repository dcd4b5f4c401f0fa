/*
 * Keeps the state and play time of sound instances in a map by id and moves them on once a frame.
 * play resolves the file, takes its duration and adds an instance; the constructor's scheduler
 * entry calls update, which adds the frame time to the instances that are not paused. An instance
 * that reaches its duration without looping is moved to ended_ and erased, and its finish callback
 * runs after the walk. Callbacks can therefore call play and stop, which change instances_ while
 * update goes through ended_.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/FileUtils.h"
#include "runtime/Error.h"

namespace engine {

namespace {

float clampVolume(float volume, const char* operation)
{
    // std::clamp would let NaN through, since its comparisons with NaN are false.
    if (std::isnan(volume))
        throw rt::AssertionError(std::string("AudioEngine:") + operation + " - volume is not a number");
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine::AudioEngine(const FileUtils& files, Scheduler& scheduler) : files_(files), scheduler_(scheduler)
{
    entry_ = scheduler_.schedule([this](float dt) { update(dt); });
}

// The entry's lambda holds this, so the entry must not outlast the engine.
AudioEngine::~AudioEngine() { scheduler_.unschedule(entry_); }

AudioEngine::Instance* AudioEngine::find(AudioId id)
{
    auto it = instances_.find(id);
    return it == instances_.end() ? nullptr : &it->second;
}

const AudioEngine::Instance* AudioEngine::find(AudioId id) const
{
    auto it = instances_.find(id);
    return it == instances_.end() ? nullptr : &it->second;
}

AudioEngine::AudioId AudioEngine::play(std::string_view file, bool loop, float volume)
{
    volume = clampVolume(volume, "play");
    std::optional<std::string> fullPath = files_.fullPathForFilename(file);
    if (!fullPath)
        return kInvalidAudioId;
    auto known = durations_.find(*fullPath);
    // Copied into the instance, so a later setFileDuration leaves plays already started as they
    // are.
    const float duration = known == durations_.end() ? kDefaultDuration : known->second;
    const AudioId id = nextId_++;
    instances_.emplace(id, Instance{std::string(file), std::move(*fullPath), loop, volume, duration, 0, false, {}});
    return id;
}

void AudioEngine::pause(AudioId id)
{
    if (Instance* instance = find(id))
        instance->paused = true;
}

void AudioEngine::resume(AudioId id)
{
    if (Instance* instance = find(id))
        instance->paused = false;
}

// For an instance that ended in the current frame this comes too late: its callback has already
// moved to ended_ and still runs.
void AudioEngine::stop(AudioId id) { instances_.erase(id); }

void AudioEngine::stopAll() { instances_.clear(); }

void AudioEngine::setVolume(AudioId id, float volume)
{
    volume = clampVolume(volume, "setVolume");
    if (Instance* instance = find(id))
        instance->volume = volume;
}

float AudioEngine::getVolume(AudioId id) const
{
    const Instance* instance = find(id);
    return instance ? instance->volume : 0.0f;
}

AudioEngine::AudioState AudioEngine::getState(AudioId id) const
{
    const Instance* instance = find(id);
    if (!instance)
        return AudioState::Stopped;
    return instance->paused ? AudioState::Paused : AudioState::Playing;
}

bool AudioEngine::isLoop(AudioId id) const
{
    const Instance* instance = find(id);
    return instance && instance->loop;
}

float AudioEngine::getCurrentTime(AudioId id) const
{
    const Instance* instance = find(id);
    return instance ? instance->time : 0.0f;
}

float AudioEngine::getDuration(AudioId id) const
{
    const Instance* instance = find(id);
    return instance ? instance->duration : 0.0f;
}

void AudioEngine::setFinishCallback(AudioId id, FinishCallback callback)
{
    if (Instance* instance = find(id))
        instance->onFinish = std::move(callback);
}

void AudioEngine::setFileDuration(std::string_view file, float seconds)
{
    // A value above 0 keeps the divisor of fmod in update valid; NaN fails this test as well.
    rt::check(seconds > 0, "AudioEngine:setFileDuration - duration must be above 0");
    if (std::optional<std::string> fullPath = files_.fullPathForFilename(file))
        durations_.insert_or_assign(std::move(*fullPath), seconds);
}

void AudioEngine::update(float dt)
{
    // A nested call would add to and clear ended_ while the outer one walks it. The check comes
    // before the guard object, so a refused call leaves the outer state alone.
    rt::check(!updating_, "AudioEngine:update - called from a finish callback");
    // Resets the state on each way out, the rethrow at the end included.
    struct Updating {
        AudioEngine& self;
        ~Updating()
        {
            self.ended_.clear();
            self.updating_ = false;
        }
    } updating{*this};
    updating_ = true;
    if (dt > 0) {
        for (auto it = instances_.begin(); it != instances_.end();) {
            Instance& instance = it->second;
            if (!instance.paused) {
                instance.time += dt;
                if (instance.time >= instance.duration) {
                    if (instance.loop) {
                        // With a duration of 2 s, a time of 5 s becomes 1 s, so one long frame may
                        // cover several passes.
                        instance.time = std::fmod(instance.time, instance.duration);
                    } else {
                        ended_.push_back({it->first, std::move(instance.file), std::move(instance.onFinish)});
                        it = instances_.erase(it);
                        continue;
                    }
                }
            }
            ++it;
        }
    }
    // The callbacks run once the walk is over, so they may play and stop at
    // will. The ended instances are already forgotten: an error from one
    // callback lets the others run, then goes on to the caller.
    std::exception_ptr failure;
    for (Ended& end : ended_) {
        if (!end.onFinish)
            continue;
        try {
            end.onFinish(end.id, end.file);
        } catch (...) {
            // The first error is the one rethrown; later ones are dropped.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace engine
