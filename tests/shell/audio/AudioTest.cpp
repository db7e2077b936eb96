/*
 * Plays clips through the audio manager, steps simulated time and measures the mixed output that
 * the recorder caught. As the clips are steady levels, a reading divided by the level gives the
 * sum of the volumes playing, which shows fades, overlaps and dropped sounds as plain numbers.
 * Most tests preload first, because a clip that is not loaded yet starts only later.
 */
#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioSource.hpp"
#include "shell/audio/AudioManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/platform/TestSound.hpp"

namespace hv::shell {
namespace {

using enum AudioClipChannel;

/// Every clip holds one steady level, so what is heard is the sum of the volumes times the levels.
struct AudioTest : ShellFixture {
    // Kept low so that sums stay far below full scale: ten sounds at once come to 0.3.
    static constexpr float Level = 0.03f;

    AudioTest() {
        for (const char* id : {"OldMusic", "TapSound", "OpenSound"}) {
            Resources::Put(ResourceKind::Sound, std::string("Audio/") + id, test::SteadyWav(20, Level));
        }
        // Ten times as loud as the others, so the shares of two mixed tracks can be told apart.
        Resources::Put(ResourceKind::Sound, "Audio/NewMusic", test::SteadyWav(20, 10 * Level));
        Start({Link::Create<AudioManager, IAudioManager>()});
        audio = context->Get<IAudioManager>();
    }

    void Preload(std::initializer_list<const char*> ids) {
        for (const char* id : ids) audio->Preload(id);
        // Loaded clips are picked up on the second, so the wait is a little longer than one.
        run.RunFor(1.1);
    }

    /// What is heard after so many seconds, in units of the level.
    float HeardAfter(double seconds) {
        run.RunFor(seconds);
        // Only the last sample counts: the result is the volume at the end of the stretch, not an
        // average over it.
        return recorder.Take().back() / Level;
    }

    AudioRecorder recorder;
    IAudioManager* audio;
};

TEST_F(AudioTest, MusicCrossFadesAndComesBackFromWhereItWas) {
    Preload({"OldMusic", "NewMusic"});
    audio->Play("OldMusic", Music, 1, true);
    EXPECT_NEAR(HeardAfter(1.5), 0.5, 0.03);
    EXPECT_NEAR(HeardAfter(1.6), 1, 0.01);

    audio->Play("NewMusic", Music, 1, true);
    // Fading in takes about 3 seconds and fading out about 1.5. After 0.75 seconds the old track
    // is down to 0.5 and the new one is at 0.25, which counts tenfold as 2.5.
    EXPECT_NEAR(HeardAfter(0.75), 0.5 + 2.5, 0.15);
    audio->Play("OldMusic", Music, 1, true);
    // The old track climbs from 0.5 by another 0.25, while the new one has faded to nothing and
    // its source is gone.
    EXPECT_NEAR(HeardAfter(0.75), 0.75, 0.03);
    const auto sources = Scene::FindComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    // The old track never stopped: 1.5 + 1.6 + 0.75 + 0.75 seconds make 4.6.
    EXPECT_NEAR(sources[0]->Position(), 4.6, 0.1);

    run.RunFor(1);
    audio->SetMuteMusic(true);
    EXPECT_GT(HeardAfter(1.4), 0);
    EXPECT_EQ(HeardAfter(0.2), 0);
}

TEST_F(AudioTest, TenSoundsOverlapAndTheEleventhIsDropped) {
    Preload({"TapSound"});
    EXPECT_EQ(HeardAfter(0.1), 0);
    // Even turns use Effect and odd ones Sound, so the limit of ten is shared by the two channels.
    for (int i = 0; i < 11; ++i) audio->Play("TapSound", i % 2 ? Sound : Effect);
    EXPECT_NEAR(HeardAfter(0.1), 10, 0.05);
    audio->AdjustVolume("TapSound", Sound, 0.5f);
    // One of the ten sounds drops to half volume: 9 + 0.5.
    EXPECT_NEAR(HeardAfter(0.1), 9.5, 0.05);

    int changes = 0;
    audio->MUTE_SOUND_CHANGE.Add([&] { ++changes; });
    audio->SetMuteSound(true);
    audio->SetMuteSound(true);
    audio->Play("TapSound", Sound);
    EXPECT_EQ(HeardAfter(0.1), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(AudioTest, AClipThatIsStillLoadingPlaysOnceAtTheNextSecondAsFirstAskedFor) {
    audio->Play("TapSound", Sound, 0.25f);
    audio->Play("TapSound", Sound, 1);
    audio->Play("OpenSound", Sound);
    audio->Stop("OpenSound", Sound);
    audio->Play("OldMusic", FX);
    audio->Play("MissingSound", Sound);
    EXPECT_EQ(HeardAfter(0.9), 0);
    // Only the first request for TapSound is heard, at its 0.25. The repeat at full volume, the
    // stopped clip, the one on FX and the missing one add nothing.
    EXPECT_NEAR(HeardAfter(0.3), 0.25, 0.01);

    audio->ClearCache();
    EXPECT_NEAR(HeardAfter(0.1), 0.25, 0.01);
}

TEST_F(AudioTest, AClipThatIsCollectedBeforeItStartsIsLoadedAgain) {
    audio->Play("TapSound", Sound, 0.25f);
    EXPECT_EQ(HeardAfter(0.5), 0);
    context->Get<IPrefabManager>()->Collect();
    // The reading is taken 2.2 seconds after Play, which leaves time for the second load.
    EXPECT_NEAR(HeardAfter(1.7), 0.25, 0.01);
}

TEST_F(AudioTest, ACachedClipOutlivesAnUnloadOfWhatIsUnusedAndStartsAtOnce) {
    Preload({"TapSound"});
    context->Get<IPrefabManager>()->UnloadUnusedAssets();
    audio->Play("TapSound", Sound);
    EXPECT_NEAR(HeardAfter(0.1), 1, 0.01);
}

TEST_F(AudioTest, WithinAFrameBackupSoundsGiveWay) {
    Preload({"TapSound", "OpenSound"});
    const struct {
        int tapPriority;
        int openPriority;
        bool tapPlays;
        bool openPlays;
    } cases[] = {{10, 5, false, true},  {5, 10, true, false}, {5, 5, true, true},
                 {10, -1, false, true}, {-1, 5, true, false}, {-1, -1, true, true}};
    for (const auto& [tapPriority, openPriority, tapPlays, openPlays] : cases) {
        audio->Play("TapSound", Sound, 1, false, tapPriority);
        audio->Play("OpenSound", Sound, 1, false, openPriority);
        EXPECT_EQ(audio->IsPlayed("TapSound", Sound), tapPlays) << tapPriority << " then " << openPriority;
        EXPECT_EQ(audio->IsPlayed("OpenSound", Sound), openPlays) << tapPriority << " then " << openPriority;
        audio->Stop(Sound);
        // Sounds compete only within a frame, so a new one has to begin before the next case.
        run.Step();
    }
}

}  // namespace
}  // namespace hv::shell
