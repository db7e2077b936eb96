/*
 * Checks what the sound managers send to the audio service, which is replaced by a fake that
 * writes a journal. Music is tested with a stub that moves the game from state to state, interface
 * sounds with real windows and simulated taps. In both cases the journal is cleared just before
 * the action of interest, so that sounds from the set-up do not count.
 */
#include <gmock/gmock.h>

#include "contracts/game/GameState.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "stubs/IGameStateManager.hpp"
#include "system/sound/SoundManager.hpp"
#include "system/sound/UISoundManager.hpp"
#include "tests/system/AudioFake.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using game::GameState;
using testing::ElementsAre;

struct Flow : game::IGameStateManagerStub {
    const GameState* Current() const override { return current; }
    // With no previous state, as on the first entry, the answer is false.
    bool IsPreviousState(const GameState& state) const override { return previous && previous->Is(state); }
    void Enter(const GameState& state) {
        // Both pointers are set before the event goes out, so a listener can already ask where the
        // game came from. On the last step of the test, current is Main and previous is Game.
        previous = std::exchange(current, &state);
        CHANGE_STATE.Invoke(state);
    }
    const GameState* current = nullptr;
    const GameState* previous = nullptr;
};

TEST(Music, TheMapAndTheLevelHaveTheirOwnAndTheReturnIsHeard) {
    ::hv::test::TestRun run;
    Audio audio;
    Flow flow;
    Injector injector;
    injector.Map<shell::IAudioManager>().ToValue(audio);
    injector.Map<game::IGameStateManager>().ToValue(flow);
    const auto sounds = injector.Make<SoundManager>();
    sounds->InitializeObject();
    audio.journal.clear();

    flow.Enter(GameState::Main);
    flow.Enter(GameState::Game);
    flow.Enter(GameState::Main);
    // The first entry to Main plays only the music. The second one comes from Game and adds the
    // map sound.
    EXPECT_THAT(audio.journal, ElementsAre("Play LobbyMusic 1 loop", "Stop LobbyMusic", "Play LevelMusic 1 loop",
                                           "Play LobbyMusic 1 loop", "Play EnterOnMapSound 0.35"));
}

struct InterfaceSounds : SystemWindows {
    InterfaceSounds() {
        context->Install({Link::ToBorrowed<shell::IAudioManager>(audio), TypeOf<UISoundManager>()});
        if (!context->Require<UISoundManager>().Initialized()) context->Require<UISoundManager>().InitializeObject();
    }

    void TapAt(std::string_view node) {
        const Rect area = Canvas::ScreenRect(Node(node));
        // The middle of the node on screen: an x of 100 and a width of 40 give 120.
        const Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
        InputFeed::MouseDown(centre);
        // Frames run between press and release, so the two are handled as separate steps of one
        // tap.
        run.RunFrames(2);
        InputFeed::MouseUp(centre);
        run.RunFrames(2);
    }

    Audio audio;
};

TEST_F(InterfaceSounds, ADisabledButtonSoundsDisabled) {
    Windows().Open(WindowId::SETTINGS);
    Settle();
    Shown<Button>("Rate").SetInteractable(false);
    // Drops the sounds made by opening the window, as the comparison below allows just one entry.
    audio.journal.clear();
    TapAt("Rate");
    EXPECT_THAT(audio.journal, ElementsAre("Play sound_disable 1"));
}

TEST_F(InterfaceSounds, AWindowOpensWithItsSoundAndABlockingConfirmationWithTheErrorOne) {
    const auto confirmation = [](bool blocking) {
        auto data = std::make_shared<ConfirmationWindowData>();
        data->Blocking = blocking;
        return data;
    };
    struct Case {
        WindowId id;
        ui::WindowDataPtr data;
        const char* heard;
    };
    for (const Case& one : {Case{WindowId::SETTINGS, nullptr, "Play sound_open 1"},
                            Case{WindowId::CONFIRMATION, confirmation(true), "Play sound_error 1"},
                            Case{WindowId::CONFIRMATION, confirmation(false), "Play sound_confirm 1"}}) {
        audio.journal.clear();
        Windows().Open(one.id, one.data);
        Settle();
        // Contains is used because opening a window may leave other entries in the journal too.
        EXPECT_THAT(audio.journal, testing::Contains(one.heard)) << one.heard;
        // Closed after each case so that the next window, which may have the same id, is opened
        // anew; the sounds of closing are cleared at the top of the loop.
        Windows().CloseAll();
        Settle();
    }
}

}  // namespace
}  // namespace hv::system::test
