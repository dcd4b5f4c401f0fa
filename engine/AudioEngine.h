#pragma once
// The audio engine: play, pause, resume, stop and volume of sound instances,
// each named by an instance id. There is no sound device; what is kept is the
// state of every instance and its play time.
//
// Time: a play lasts the duration of its file, the one set with
// setFileDuration for its full path, else kDefaultDuration. The engine's own
// entry in the frame scheduler advances every playing instance by the frame's
// time (paused ones stand still). A looping instance starts over and never
// ends. Any other instance ends in the frame in which its play time reaches
// the duration: it is forgotten, then its finish callback runs with its id and
// the file as it was given to play. Several ends in one frame run in order of id.
//
// Ids start at 1 and are never reused. Requests for an id that is not (or no
// longer) playing or paused do nothing.
//
// A finish callback must not destroy the audio engine that runs it: the
// frame goes on with the engine after each callback.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scheduler.h"

namespace engine {

class FileUtils;

class AudioEngine {
public:
    using AudioId = std::int64_t;
    using FinishCallback = std::function<void(AudioId id, const std::string& file)>;
    static constexpr AudioId kInvalidAudioId = -1;
    static constexpr float kDefaultDuration = 2.0f;

    enum class AudioState { Stopped, Playing, Paused };

    // Files resolve through `files`; the frame entry goes on `scheduler`.
    AudioEngine(const FileUtils& files, Scheduler& scheduler);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Starts a play at `volume` (clamped to 0.0 to 1.0); kInvalidAudioId when
    // the file does not exist. A volume that is not a number fails an assertion.
    AudioId play(std::string_view file, bool loop = false, float volume = 1.0f);
    void pause(AudioId id);
    void resume(AudioId id);
    // Ends the instance without its finish callback.
    void stop(AudioId id);
    void stopAll();

    // Clamped to 0.0 to 1.0; a volume that is not a number fails an assertion.
    void setVolume(AudioId id, float volume);
    // The instance's volume; 0.0 for an id that is not playing or paused.
    float getVolume(AudioId id) const;
    AudioState getState(AudioId id) const;
    bool isLoop(AudioId id) const;
    // Seconds into the current pass; 0.0 for an id that is not playing or paused.
    float getCurrentTime(AudioId id) const;
    // The instance's duration; 0.0 for an id that is not playing or paused.
    float getDuration(AudioId id) const;
    // Replaces the instance's finish callback; an unknown id does nothing.
    void setFinishCallback(AudioId id, FinishCallback callback);

    // The duration of plays of `file` started from now on; a duration that is
    // not above 0 fails an assertion. A file that does not exist does nothing.
    void setFileDuration(std::string_view file, float seconds);

    // Instances playing or paused.
    std::size_t instanceCount() const { return instances_.size(); }

    // One frame: what the scheduler entry runs. An error from a finish
    // callback reaches the caller after the other callbacks ran; calling it
    // from a finish callback fails an assertion.
    void update(float dt);

private:
    struct Instance {
        std::string file;  // as given to play
        std::string fullPath;  // resolved
        bool loop;
        float volume;
        float duration;
        float time = 0;
        bool paused = false;
        FinishCallback onFinish;
    };
    struct Ended {
        AudioId id;
        std::string file;
        FinishCallback onFinish;
    };

    Instance* find(AudioId id);
    const Instance* find(AudioId id) const;

    const FileUtils& files_;
    Scheduler& scheduler_;
    Scheduler::EntryId entry_ = 0;
    std::map<AudioId, Instance> instances_;
    std::map<std::string, float, std::less<>> durations_;  // by full path
    std::vector<Ended> ended_;  // reused every frame
    AudioId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace engine
