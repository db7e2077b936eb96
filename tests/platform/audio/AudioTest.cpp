/*
 * Checks playback by stepping a test run: where a source stands, how loud the mix of several is,
 * which sounds load, and what happens with or without an audio device. The sounds are steady tones
 * of a chosen level, so the expected peak is a plain sum of level times volume.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tests/support/platform/TestSound.hpp"

namespace hv {
namespace {

constexpr float Close = 1e-3f;

AudioSource& Playing(float seconds, float level) {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.SetClip(AudioClip::FromWav(test::SteadyWav(seconds, level), "tone"));
    source.Play();
    return source;
}

TEST(Audio, ASourceRunsOnUnscaledTimeWithNobodyListening) {
    test::TestRun run;
    Time::SetScale(0);
    AudioSource& source = Playing(0.5f, 0.5f);
    source.SetLoop(true);
    run.RunFrames(42);
    // 42 frames are 0.7 s, which is 0.2 s into the second round of a 0.5 s clip, although the
    // game's time stands still.
    EXPECT_NEAR(source.Position(), 0.2f, Close);
    source.SetLoop(false);
    source.SetPosition(0.4f);
    // Five frames from 0.4 s reach about 0.48 s; two more pass the end at 0.5 s.
    run.RunFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    run.RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, TheMixAddsSourcesFollowsTheirVolumeAndNeverClips) {
    test::TestRun run;
    AudioRecorder recorder;
    const auto peakAfter = [&](double seconds) {
        run.RunFor(seconds);
        // Throws away what was recorded on the way, so the peak is that of the single step that
        // follows.
        recorder.Take();
        run.Step();
        return recorder.TakePeak();
    };
    AudioSource& music = Playing(0.1f, 0.4f);
    music.SetLoop(true);
    Playing(0.2f, 0.2f);
    EXPECT_NEAR(peakAfter(0.1), 0.6f, Close);
    music.SetVolume(0.5f);
    // The 0.2 s tone has ended by now, which leaves the music at 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(peakAfter(0.2), 0.2f, Close);
    Playing(0.1f, 0.9f);
    // 0.2 and 0.9 would add up to 1.1, but the mix stays below 1.
    EXPECT_THAT(peakAfter(0.02), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.f)));
    music.Object().DestroyImmediate();
    EXPECT_EQ(peakAfter(0.2), 0);
}

TEST(Audio, BuiltSoundsLoadAndDamagedOnesAreNamed) {
    test::TestRun run;
    EXPECT_GT(AudioClip::Load("audio/lobbymusic").Length(), 5);
    EXPECT_FALSE(AudioClip::Find("Audio/None"));
    const std::string whole = test::SteadyWav(0.01f, 0.5f);
    // Nothing at all, a cut within the header, and a file short by its last byte.
    for (const size_t size : {size_t{0}, size_t{22}, whole.size() - 1}) {
        EXPECT_THAT(test::ErrorOf([&] { AudioClip::FromWav(whole.substr(0, size), "cut"); }),
                    testing::HasSubstr("\"cut\""));
    }
}

TEST(Audio, ADeviceOpensIfThereIsOneAndItsLackIsNoError) {
    for (const auto& [driver, opens] : {std::pair("dummy", true), {"missing", false}}) {
        test::TestRun run;
        // The driver is picked when the device opens, so the hint comes first. It holds for the
        // whole process and is therefore reset after the loop.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const AudioDevice device;
        EXPECT_EQ(device.IsOpen(), opens);
        EXPECT_TRUE(Playing(1, 0.5f).IsPlaying());
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace hv
