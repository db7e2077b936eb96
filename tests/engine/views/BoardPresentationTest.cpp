/*
 * Checks how a board looks and sounds: border, camera, fading, bursts, goal flights and audio
 * channels. The visual tests build a small board, advance it and read scene objects by name or
 * through the view pools. The sound tests share a fixture that puts in steady clips and reads how
 * far each playing source has come. Frames are the clock throughout, with six of them making a
 * tenth of a second.
 */
#include <gmock/gmock.h>

#include "engine/base/Config.hpp"
#include "engine/host/Zirur2StartBehaviour.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/views/AudioChannel.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tests/support/platform/TestSound.hpp"

namespace hv::engine {
namespace {

using test::TestBoard;

/// How many tiles each cell has, as "column_row=count".
std::string TileCounts() {
    OrderedMap<std::string, int> counts;
    // The tiles of a cell all bear its name, so counting names counts tiles.
    for (const SceneObject* tile : Scene::Find(Config::Zirur2BorderName)->Children()) ++counts[tile->Name()];
    std::vector<std::string> entries;
    for (const auto& [cell, count] : counts) entries.push_back(cell + "=" + std::to_string(count));
    return Join(entries, " ");
}

TEST(BoardPresentation, TheBorderFollowsTheNeighboursOfEachCell) {
    // A lone cell has five tiles. A neighbour on its right adds three, as the two share a side.
    // Cells that touch only at a corner do not join and keep five each.
    const std::pair<test::Rows, std::string> cases[] = {
        {{"R"}, "0_0=5"}, {{"RG"}, "0_0=5 1_0=3"}, {{"RG", "B#"}, "0_0=4 0_1=4 1_0=3"}, {{"R#", "#G"}, "0_0=5 1_1=5"}};
    for (const auto& [rows, tiles] : cases) {
        const TestBoard board(rows);
        EXPECT_EQ(TileCounts(), tiles);
    }
}

// A hole that elements fall through shows as a shaft with its arrows, not as a cell's plain tile.
TEST(BoardPresentation, AHoleToFallThroughIsDrawnAsOne) {
    const TestBoard board({"R~G", "G~R", "RBG"});
    std::vector<std::string> shafts;
    for (const SceneObject* tile : Scene::Find(Config::Zirur2BorderName)->Children()) {
        const auto* renderer = tile->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite) << tile->Name() << " has its sprite";
        // The ending of the sprite's name tells a shaft from a plain tile. The expected list has
        // one shaft for each of the two ~ cells.
        if (renderer->sprite.Name().ends_with("PassThrough")) shafts.push_back(tile->Name());
    }
    EXPECT_THAT(shafts, testing::UnorderedElementsAre("1_0", "1_1"));
}

TEST(BoardPresentation, TheCameraCentresOnTheOccupiedCellsAndSparesAreMade) {
    // The cubes fill columns and rows 1 to 3, so their middle is {2, 2}; that of the whole 4x4
    // field would be 1.5.
    const TestBoard board({"####", "#RGB", "#GBR", "#BRG"});
    const Vec2 middle = board.Service<GameBoardService>().ConvertToLocalPosition({2, 2});
    EXPECT_NEAR(glm::distance(Vec2(Camera::Main()->Object().Position()), middle + Config::Instance().DeltaPosField), 0,
                1e-4f);
    // Nine spares wait in the pool besides the nine cubes in use.
    EXPECT_EQ(board.Service<ItemViewsService>().Pool().FreeCount("cell"), 9);
}

TEST(BoardPresentation, WhatFallsInComesOutOfTheTopEdgeOfItsColumn) {
    TestBoard board({"#RR", "GGB", "BYG"}, {.refill = "Y"});
    const GameBoardService& geometry = board.Service<GameBoardService>();
    const float height = geometry.GameBoard().HeightItem;
    ViewsPool& views = board.Service<ItemViewsService>().Pool();
    const auto alphaOf = [](const BaseItemView& view) { return view.GetSpriteRenderer().Alpha(); };

    board.Click({1, 0});
    int above = 0;
    for (int frame = 0; frame < 30; ++frame) {
        board.run.Step();
        views.ForEachUsed([&](const BaseItemView& view) {
            const Vec2i cell = geometry.ConvertToItemPosition(Vec2(view.Position()));
            // The upper edge of the column's topmost cell. Column 0 begins with a hole, so its top
            // cell is in row 1.
            const float edge = geometry.ConvertToLocalPosition({cell.x, cell.x == 0 ? 1 : 0}).y + height / 2;
            const float outside = view.Position().y - edge;
            // Skips views lifted to another layer and those lying wholly inside the board.
            if (view.Layer() != LayerConstants::Default || outside < -height / 2) return;
            ++above;
            // A view fades as it crosses the edge: half a cell inside gives alpha 1, centred on
            // the edge 0.5, half a cell outside 0.
            EXPECT_NEAR(alphaOf(view), std::clamp(0.5f - outside / height, 0.f, 1.f), 1e-4f) << cell.x;
        });
    }
    EXPECT_GT(above, 0);

    board.Settle();
    views.ForEachUsed([&](const BaseItemView& view) { EXPECT_EQ(alphaOf(view), 1); });
}

TEST(BoardPresentation, APowerUpsBurstsComeFromTheBoardsPoolAndGoBackToIt) {
    TestBoard board({"RGB", "G*G", "BYR"});
    board.Tap(1, 1);
    // Tap returns once the board is at rest, so the burst is over and must be back in the pool.
    EXPECT_EQ(board.Service<ParticleViewsService>().Pool().FreeCount("BombBlast"), 1);
    EXPECT_EQ(Scene::Find("BombBlast"), nullptr) << "a burst of its own, outside the pool";
}

TEST(BoardPresentation, MergedCubesFlyToTheirGoalWithThePlainFace) {
    TestBoard board({"RRRRR"}, {.goals = "R=20"});
    board.Settle();
    const SpriteRenderer& face = *board.Service<ItemViewsService>()
                                      .Pool()
                                      .Get(board.EntityAt(0, 0))
                                      ->Object()
                                      .GetComponentInChildren<SpriteRenderer>();
    // Five in a row would make a line power-up, and the cubes show it on their faces before the
    // tap.
    ASSERT_EQ(face.sprite, Sprite::Load("Zirur2/ScriptableZirur2/LineCellRed"));
    board.Click({2, 0});
    // Long enough for the face to change and too short for a landing, which the unchanged goal of
    // 20 confirms.
    for (int frame = 0; frame < 24; ++frame) board.run.Step();
    ASSERT_EQ(board.GoalLeft(), 20) << "they have landed already";
    EXPECT_EQ(face.sprite, Sprite::Load("Zirur2/ScriptableZirur2/CellRed"));
}

TEST(BoardPresentation, EverySoundHasAClipInItsChannel) {
    const TestBoard board({"RG"});
    SoundLoadingService& sounds = *Scene::Find(Config::AudioServiceName)->GetComponent<SoundLoadingService>();
    using enum SoundName;
    // Goes through the whole enum, so a sound added without a clip fails here.
    for (const SoundName name : EnumValues<SoundName>()) {
        // Effects is the rule. RadialPUUse goes to Sounds, and the three names below to the
        // channel that limits restarts by time.
        AudioClipChannel channel = name == RadialPUUse ? AudioClipChannel::Sounds : AudioClipChannel::Effects;
        if (name == PowerUpCreate || name == PowerUpFlight || name == TargetHit)
            channel = AudioClipChannel::EffectsOverrideByTime;
        const AudioClipData* data = sounds.GetAudioClipData(name);
        ASSERT_NE(data, nullptr) << EnumName(name);
        EXPECT_EQ(data->clipChannel, channel) << EnumName(name);
    }
}

// Gives each test a board and its sound service. Put must come before the first Play of the sound,
// so that the test's clip is found.
class BoardSoundTest : public testing::Test {
protected:
    /// Sounds that no cube level preloads, so that the test's own are the ones that are found.
    void Put(const std::string& path) {
        // One second long at a level of 0.1, so positions and the sum of overlapping clips can be
        // foretold.
        Resources::Put(ResourceKind::Sound, "Zirur2/Audio/" + path, test::SteadyWav(1, 0.1f));
    }
    std::vector<float> Positions() const {
        std::vector<float> positions;
        for (const AudioSource* source : Scene::FindComponents<AudioSource>()) {
            // Rounding to tenths gives the very floats that the tests write as literals, and
            // sources that have stopped are left out.
            if (source->IsPlaying()) positions.push_back(std::round(source->Position() * 10) / 10);
        }
        return positions;
    }

    // Declared before the service reference, which is initialised from it.
    TestBoard board{{"RG"}};
    SoundService& sound = board.Service<SoundService>();
};

TEST_F(BoardSoundTest, FiveEffectsOverlapAndMutingStopsThemAtOnce) {
    Put("Effects/IvyDestroy");
    AudioRecorder recorder;
    test::Heard muteChanges(sound.OnMuteSoundChange);
    // Six starts, 0.1 s apart, on five sources. The sixth takes over the oldest, which therefore
    // stands at 0.1, while the others have reached 0.5, 0.4, 0.3 and 0.2.
    for (int i = 0; i < 6; ++i) {
        sound.Play(SoundName::IvyDestroy);
        board.run.RunFrames(6);
    }
    EXPECT_THAT(Positions(), testing::ElementsAre(0.1f, 0.5f, 0.4f, 0.3f, 0.2f));
    // Five clips of 0.1 sum to 0.5, so all of them are heard at the same time.
    EXPECT_GT(recorder.TakePeak(), 0.49f);

    sound.SetIsSoundMuted(true);
    // A repeated mute changes nothing and sends no second event.
    sound.SetIsSoundMuted(true);
    sound.Play(SoundName::IvyDestroy);
    EXPECT_THAT(Positions(), testing::IsEmpty());
    EXPECT_EQ(muteChanges.Count(), 1);
}

TEST_F(BoardSoundTest, AFrequentSoundRestartsOnlyAfterItsShareHasPlayed) {
    Put("EffectsOverrideByTime/PowerUpFlight");
    // Each round lasts 12 frames, or 0.2 s. The second Play comes at 0.2 and is ignored, so the
    // clip runs on to 0.4; the third comes at 0.4 and restarts it. The share that must have played
    // lies between the two.
    for (const float expected : {0.2f, 0.4f, 0.2f}) {
        sound.Play(SoundName::PowerUpFlight);
        board.run.RunFrames(12);
        EXPECT_THAT(Positions(), testing::ElementsAre(expected));
    }
}

TEST_F(BoardSoundTest, ALoopRunsUntilItIsStoppedByName) {
    Put("Effects/UFOFlight");
    sound.Play(SoundName::UFOFlight, 1, true);
    // 2.5 s of a one-second clip: the loop is half way through its third pass.
    board.run.RunFrames(150);
    // Stopping another name must leave the loop running.
    sound.Stop(SoundName::WrongMove);
    EXPECT_THAT(Positions(), testing::ElementsAre(0.5f));
    sound.Stop(SoundName::UFOFlight);
    EXPECT_THAT(Positions(), testing::IsEmpty());
}

TEST(PowerUpEffects, AMissingOneIsNotPlayed) {
    TestBoard board({"RG"});
    auto& effects = board.Service<PowerUpFXService>();
    // A name without an effect gives 0 and no error, while a known one gives a positive number.
    EXPECT_EQ(effects.PlayFx({}, "NoSuchEffect", &board.Host().Object()), 0);
    EXPECT_GT(effects.PlayFx({}, "CubeDestroy"), 0);
}

}  // namespace
}  // namespace hv::engine
