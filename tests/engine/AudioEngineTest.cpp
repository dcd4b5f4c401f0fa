/*
 * Checks the bookkeeping of sound plays, their ids, states, volumes, positions and finish notices,
 * with time that passes only through the director's main loop. The sound files are stubs, so a
 * play lasts the default duration unless setFileDuration() gave its file another. Callbacks append
 * to a shared list, `ended`, which the tests compare after a counted number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace {

using engine::AudioEngine;
using State = AudioEngine::AudioState;

class AudioEngineTest : public ::testing::Test {
protected:
    AudioEngineTest()
    {
        // The folder has to exist first, as std::ofstream creates files but no directories. The
        // engine is already built at this point, so files are found when they are played, not when
        // it starts.
        std::filesystem::create_directories(dir.path() / "res" / "sound");
        for (const char* name : {"sound/a.mp3", "sound/b.mp3"})
            std::ofstream(dir.path() / "res" / name) << "ID3";
    }
    // Frames of 0.25 s (exact in binary) through the frame loop.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            eng.director().mainLoop(0.25f);
    }

    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", dir.path() / "res", {1280, 720}}};
    // A reference into `eng`, so it must be declared after it.
    AudioEngine& audio = eng.audio();
    std::vector<std::pair<AudioEngine::AudioId, std::string>> ended;
};

TEST_F(AudioEngineTest, PlayGivesFreshIdsAndInvalidForMissingFiles)
{
    const AudioEngine::AudioId a = audio.play("sound/a.mp3");
    const AudioEngine::AudioId b = audio.play("sound/a.mp3", true, 0.3f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // A missing file and an empty name give the invalid id instead of an exception.
    EXPECT_EQ(audio.play("sound/missing.mp3"), AudioEngine::kInvalidAudioId);
    EXPECT_EQ(audio.play(""), AudioEngine::kInvalidAudioId);
    EXPECT_EQ(audio.getState(a), State::Playing);
    EXPECT_FLOAT_EQ(audio.getVolume(a), 1.0f);
    EXPECT_FLOAT_EQ(audio.getVolume(b), 0.3f);
    EXPECT_TRUE(audio.isLoop(b));
    EXPECT_FLOAT_EQ(audio.getDuration(a), AudioEngine::kDefaultDuration);
    audio.stop(a);
    EXPECT_EQ(audio.getState(a), State::Stopped);
    // The two failed plays used up no number, so the third successful play gets 3.
    EXPECT_EQ(audio.play("sound/a.mp3"), 3);  // never reused
}

TEST_F(AudioEngineTest, RequestsChangeStatePerInstance)
{
    const auto a = audio.play("sound/a.mp3");
    const auto b = audio.play("sound/b.mp3");
    audio.pause(a);
    EXPECT_EQ(audio.getState(a), State::Paused);
    EXPECT_EQ(audio.getState(b), State::Playing);
    audio.resume(a);
    EXPECT_EQ(audio.getState(a), State::Playing);

    const struct {
        // Values outside 0 to 1 are clamped to the nearer bound: 1.7 is kept as 1 and -0.2 as 0.
        float given, kept;
    } volumes[] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& v : volumes) {
        audio.setVolume(b, v.given);
        EXPECT_FLOAT_EQ(audio.getVolume(b), v.kept) << v.given;
    }
    EXPECT_FLOAT_EQ(audio.getVolume(a), 1.0f);

    audio.stopAll();
    EXPECT_EQ(audio.instanceCount(), 0u);
    // Requests for ids that are not playing do nothing.
    for (AudioEngine::AudioId id : {a, b, AudioEngine::kInvalidAudioId, AudioEngine::AudioId{99}}) {
        audio.pause(id);
        audio.resume(id);
        audio.setVolume(id, 0.5f);
        audio.stop(id);
        EXPECT_EQ(audio.getState(id), State::Stopped);
    }
}

TEST_F(AudioEngineTest, VolumeThatIsNotANumberFails)
{
    const auto a = audio.play("sound/a.mp3");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with both bounds, so clamping could not bring it into range; it is an
    // error instead.
    EXPECT_THROW(audio.setVolume(a, nan), rt::AssertionError);
    EXPECT_THROW(audio.play("sound/a.mp3", false, nan), rt::AssertionError);
    // Both failures leave things as they were: the volume is unchanged and the refused play added
    // no instance.
    EXPECT_FLOAT_EQ(audio.getVolume(a), 1.0f);
    EXPECT_EQ(audio.instanceCount(), 1u);
    EXPECT_THROW(audio.setFileDuration("sound/a.mp3", 0), rt::AssertionError);
}

TEST_F(AudioEngineTest, PlayEndsAfterItsDurationWithTheNotice)
{
    // Set before the plays of this file start; the other file keeps the default of 2 s.
    audio.setFileDuration("sound/b.mp3", 0.5f);
    const auto once = audio.play("sound/a.mp3");
    const auto loop = audio.play("sound/a.mp3", true);
    const auto paused = audio.play("sound/b.mp3");
    const auto shortOne = audio.play("sound/b.mp3");
    for (auto id : {once, loop, paused, shortOne})
        audio.setFinishCallback(id, [this](AudioEngine::AudioId i, const std::string& f) { ended.emplace_back(i, f); });
    // Paused before the first frame, so its position stays at 0 until it is resumed.
    audio.pause(paused);

    frames(1);
    EXPECT_TRUE(ended.empty());
    frames(1);  // 0.5 s: the short one
    EXPECT_EQ(ended, (decltype(ended){{shortOne, "sound/b.mp3"}}));
    EXPECT_EQ(audio.getState(shortOne), State::Stopped);
    frames(5);  // 1.75 s
    EXPECT_EQ(ended.size(), 1u);
    // The loop reaches its end in this frame as well, but only the single play gives a notice.
    frames(1);  // 2.0 s: the default duration
    EXPECT_EQ(ended.back(), std::make_pair(once, std::string("sound/a.mp3")));
    // Another 5 s, for 7 s in all: the loop has wrapped three times and stands at 7 - 3 * 2 = 1 s.
    frames(20);
    // A loop starts over, a paused play stands still.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(audio.getState(loop), State::Playing);
    EXPECT_FLOAT_EQ(audio.getCurrentTime(loop), 1.0f);  // 7 s into a 2 s loop
    EXPECT_FLOAT_EQ(audio.getCurrentTime(paused), 0.0f);
    audio.resume(paused);
    // The resumed play needs its full 0.5 s, two frames, as no time counted while it was paused.
    frames(2);
    EXPECT_EQ(ended.back().first, paused);
}

TEST_F(AudioEngineTest, StopEndsWithoutTheNotice)
{
    const auto a = audio.play("sound/a.mp3");
    audio.setFinishCallback(a, [this](AudioEngine::AudioId i, const std::string& f) { ended.emplace_back(i, f); });
    audio.stop(a);
    // 2.5 s, longer than the play would have lasted.
    frames(10);
    EXPECT_TRUE(ended.empty());
}

TEST_F(AudioEngineTest, FinishCallbacksMayPlayAndStopAndAllRunDespiteAnError)
{
    const auto a = audio.play("sound/a.mp3");
    const auto b = audio.play("sound/a.mp3");
    const auto c = audio.play("sound/b.mp3", true);
    AudioEngine::AudioId next = AudioEngine::kInvalidAudioId;
    // Changes the set of plays while the engine is handling ended ones: it adds one, stops another
    // and then throws.
    audio.setFinishCallback(a, [&](AudioEngine::AudioId, const std::string&) {
        next = audio.play("sound/b.mp3");
        audio.stop(c);
        throw std::runtime_error("finish failed");
    });
    audio.setFinishCallback(b, [this](AudioEngine::AudioId i, const std::string& f) { ended.emplace_back(i, f); });
    // Both single plays last 2 s and end in the eighth frame. The error leaves the main loop only
    // after the remaining callbacks have run.
    EXPECT_THROW(frames(8), std::runtime_error);
    EXPECT_EQ(ended.size(), 1u);  // b's callback ran after a's error
    EXPECT_EQ(audio.getState(next), State::Playing);
    EXPECT_EQ(audio.getState(c), State::Stopped);
    // The play started in the callback has its own 2 s, so it is still going one frame later.
    frames(1);  // the engine goes on
    EXPECT_EQ(audio.getState(next), State::Playing);
}

}  // namespace
