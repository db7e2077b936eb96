/*
 * Runs the real lives panel view and its mediator against small stubs. The fixture maps the stubs
 * into the injector, instantiates the panel's prefab and mediates it, so a test starts with a
 * panel that already shows zero lives. Tests then change a stub's field, invoke its signal by hand
 * and read the result off the view, or click the button and look at what the window and sound
 * stubs recorded.
 */
#include <gtest/gtest.h>

#include "framework/time/TimeHelper.hpp"
#include "map/hud/HillClimbLivesPanel.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IHillClimbLivesManager.hpp"
#include "stubs/IHillClimbSkinManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/widgets/ColorConstants.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::map::test {
namespace {

using std::chrono::minutes;
using ui::WindowId;

// Lives count as full from 5 up, and the time to the next one stays at ten minutes. Setting count
// notifies nobody; a test has to invoke OnChange or OnTimerChange after it.
struct Lives final : events::IHillClimbLivesManagerStub {
    int LivesCount() const override { return count; }
    bool IsFullLives() const override { return count >= 5; }
    TimeSpan ReceiveNewLifeTimeLeft() const override { return minutes(10); }
    int count = 0;
};
struct Skin final : events::IHillClimbSkinManagerStub {
    // No themed picture is supplied, which makes the panel fall back on the one in the heart's own
    // prefab.
    shell::AsyncSpritePtr LiveIcon() override { return nullptr; }
    std::string GetValidSkin(const std::string& name) const override {
        asked.push_back(name);
        return name;
    }
    // Mutable because GetValidSkin is const yet records each name it is asked for.
    mutable std::vector<std::string> asked;
};
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        // Other keys come back unchanged, so "Full" on screen can only come from TXT_LIVES_FULL.
        return key == "TXT_LIVES_FULL" ? "Full" : std::string(key);
    }
};
struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    std::vector<WindowId> opened;
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames, float, bool) override { ++played; }
    int played = 0;
};
/// Loads from the game's templates at once, as the real loader does with a template that is at hand.
struct Loader final : shell::ILoadPrefabHelpManager {
    shell::PrefabResultPtr LoadPrefab(const std::string& name, PrefabCallback callback,
                                      shell::PrefabPriority priority) override {
        priorities.push_back(priority);
        shell::PrefabResultPtr prefab = prefabs->Get(name, true, priority);
        // The callback runs before LoadPrefab returns, so the caller does not yet hold the
        // returned pointer when it is called.
        callback(*prefab);
        return prefab;
    }
    void LoadSprite(const std::string&, SpriteCallback) override {}
    SceneObject& Instantiate(shell::PrefabResult& prefab) override { return prefab.Instantiate(); }
    // A reference has no null to return, so an unexpected call throws and fails the test.
    IInjector& Injector() override { throw std::logic_error("not used"); }
    void ScheduleCallback(SceneObject&, ObjectCallback) override {}

    // Null until the fixture sets it, which has to happen before the first LoadPrefab.
    shell::IPrefabManager* prefabs = nullptr;
    std::vector<shell::PrefabPriority> priorities;
};

// Start() comes first, as the prefabs and the context are used right after it. The stubs are
// declared before the mediator, so they are destroyed after the fixture's pointer to it is
// released.
struct HillClimbLivesPanel : shell::ShellFixture {
    HillClimbLivesPanel() {
        Start();
        loader.prefabs = &Prefabs();
        IInjector& injector = context->Injector();
        injector.Map<events::IHillClimbLivesManager>().ToValue(lives);
        injector.Map<events::IHillClimbSkinManager>().ToValue(skin);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<shell::ILoadPrefabHelpManager>().ToValue(loader);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        view =
            &Prefabs().Get("HillClimbLives - Panel", true)->Instantiate().RequireComponent<HillClimbLivesPanelView>();
        mediator = std::make_shared<HillClimbLivesPanelMediator>();
        // The mediator gets its dependencies and its target before Mediate(), which puts it to
        // work on both.
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(view));
        mediator->Mediate();
    }
    // Reads the text on the view, not lives.count, so it shows whether the panel has refreshed.
    std::string Count() const { return view->LivesCountText()->GetText(); }

    Lives lives;
    Skin skin;
    Texts texts;
    Windows windows;
    Sounds sounds;
    Loader loader;
    ui::BasePopUpBlurManager blur;
    Handle<HillClimbLivesPanelView> view;
    std::shared_ptr<HillClimbLivesPanelMediator> mediator;
};

TEST_F(HillClimbLivesPanel, ShowsTheThemedHeartWithTheLivesRedWhenNoneIsLeft) {
    // Exact lists: the skin was asked for one name and one prefab was loaded, both during the
    // fixture's construction.
    EXPECT_EQ(skin.asked, std::vector<std::string>{"IMAGE - HILLCLIMBLIVES"});
    EXPECT_EQ(loader.priorities, std::vector{shell::PrefabPriority::Normal});
    ASSERT_TRUE(view->LivesIconObject());
    EXPECT_EQ(view->LivesIconObject()->Parent(), view->Object().Find("IconRoot"));
    EXPECT_TRUE(view->LivesIconObject()->RequireComponent<shell::ImageOverride>().GetSprite())
        << "without a theme's picture the heart keeps its own";
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(view->LivesCountText()->color, ui::ColorConstants::kRedText);
    // With 0 lives IsFullLives() is false, so the timer shows the stub's ten minutes.
    EXPECT_EQ(view->TimerText(), TimeFormatter::ToTimeString(minutes(10)));

    lives.count = 3;
    lives.OnChange.Invoke();
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(view->LivesCountText()->color, ui::ColorConstants::kWhiteText);
    // Five lives make IsFullLives() true, and the timer signal alone must be enough to swap the
    // time for the text.
    lives.count = 5;
    lives.OnTimerChange.Invoke();
    EXPECT_EQ(view->TimerText(), "Full");
}

TEST_F(HillClimbLivesPanel, ATapAsksForMoreLivesAndAfterUnMediatingNothingListens) {
    view->Object().RequireComponent<Button>().Click();
    EXPECT_EQ(windows.opened, std::vector{WindowId::MORE_HILL_CLIMB_LIVES});
    EXPECT_EQ(sounds.played, 1);

    // The view and its button outlive the mediation, so the signal and the click below still fire.
    // The count stays at the "0" drawn at the start although lives.count is 4, and the window
    // opened by the first tap remains the only one.
    mediator->UnMediate();
    lives.count = 4;
    lives.OnChange.Invoke();
    view->Object().RequireComponent<Button>().Click();
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(windows.opened.size(), 1u);
}

}  // namespace
}  // namespace hv::map::test
