/*
 * Runs the real tutorial managers inside a dependency-injection context whose other services
 * answer from plain fields. A test sets inputs on the fakes, such as the player's level, lets
 * frames pass, and then reads what the lessons did from the recorded vectors. The constructor
 * initializes the context, maps the fakes and the managers to their interfaces, and injects the
 * two managers after that, so the mappings must come first. Each frame then drives the context's
 * timer and, last, the fade, while buttons and icons added by a test are found through the shared
 * link storage.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "platform/core/Frame.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/assets/PrefabPathProviders.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/startup/BaseGameContext.hpp"
#include "stubs/IAdsFreeManager.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IFadeManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IPostcardManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IStarChestManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "system/loading/LoadPrefabHelpManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/level/TutorialCleanupManager.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

// The game around the tutorials, for their tests: the real managers, steps and templates over fakes of the rest.
namespace hv::tutorials::fakes {

using ui::UILinkKey;

// The key comes back as its own text, so what a lesson shows does not depend on a language table.
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override { return std::string(key); }
};
struct Windows final : ui::IWindowsManagerStub {
    // Records the id and leaves the count below alone: after Open the vector has one entry more,
    // but TotalOpened still answers 0 until a test sets it.
    void Open(ui::WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    int TotalOpened() const override { return open; }
    ui::WindowId CurrentPopupId() const override { return ui::WindowId::UNDEFINED; }
    std::vector<ui::WindowId> opened;
    int open = 0;
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played.push_back(name); }
    std::vector<game::AudioNames> played;
};
struct Player final : services::IPlayerManagerStub {
    int Level() const override { return level; }
    // Zero-based, as the lesson tests use it: the lesson of level 2 sets 1 here and in the
    // bridge's selected index.
    int level = 0;
};
struct Bridge final : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return selected; }
    void SetReshuffleEnabled(bool isEnabled) override { reshuffles.push_back(isEnabled); }
    // A test makes a replay by letting this differ from the player's level, for example 1 here
    // with a level of 9.
    int selected = 0;
    // Holds the calls in order, so the last entry is the setting now in force.
    std::vector<bool> reshuffles;
};
/// Fades in by the next frame, as the real one does after its animation.
struct Fader final : system::IFadeManagerStub {
    void SetIsBlockInput(bool) override {}
    void SetOverrideTransparency(float) override {}
    // The new keys replace the earlier ones instead of joining them. Completion is left to Tick,
    // so the caller gets control back before the event is raised.
    void Fade(const std::vector<UILinkKey>& keys) override {
        lifted = keys;
        isFading = true;
    }
    // Raises no event of its own; a completion still pending from Fade arrives at the next Tick
    // all the same.
    void UnFade() override { lifted.clear(); }
    bool IsLifted(UILinkKey key) const override { return std::ranges::count(lifted, key) > 0; }
    void Tick() {
        // The flag is cleared before the handlers run, so a handler that calls Fade again gets its
        // own completion on the next Tick. Two calls of Fade before one Tick give a single event.
        if (std::exchange(isFading, false)) OnAnimationCompleteEvent.Invoke();
    }
    std::vector<UILinkKey> lifted;
    bool isFading = false;
};
struct FunnelSteps final : services::ITutorialAnalyticsManager {
    void TryReportFirstLoading() override {}
    void TryReportMapLoadedState() override {}
    void TryReportPopUpTutorialState(services::AnalyticsTutorialState::PopUpTypeTutorial) override {}
    void TryReportLevelTutorialState(services::AnalyticsTutorialState::LevelTutorial state) override {
        reported.push_back(static_cast<int>(state));
    }
    void TryReportMapTutorialState(services::AnalyticsTutorialState::MapTutorial state) override {
        reported.push_back(static_cast<int>(state));
    }
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}
    // Level and map steps share this list as plain numbers, so an entry does not tell which of the
    // two enums it came from.
    std::vector<int> reported;
};
struct Analytics final : services::IZirur2AnalyticsManagerStub {};
struct AdsFree final : economy::IAdsFreeManagerStub {
    bool IsEnableAdsFree() const override { return true; }
};
struct Layers final : shell::IUILayers {
    Layers() : canvas(SceneObject::Create("TUTORIAL")), layer(canvas) { canvas.AddComponent<Canvas>(); }
    // Whatever layer is asked for, the answer is the same one, so views meant for different layers
    // end up under a single canvas.
    shell::UICanvasLayer& GetLayer(shell::UILayer) override { return layer; }
    // Must stay declared before the layer, which is constructed from it: members are initialized
    // in order of declaration.
    SceneObject& canvas;
    shell::UICanvasLayer layer;
};

struct States final : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return nullptr; }
};
struct StarChest final : rewards::IStarChestManagerStub {
    bool IsIconAvailable() const override { return true; }
    bool ReadyToOpen() const override { return ready; }
    int StarChestsOpen() const override { return opened; }
    bool ready = false;
    int opened = 0;
};
struct Postcards final : rewards::IPostcardManagerStub {
    bool IsIconAvailable() const override { return true; }
};
struct Social final : services::ISocialServiceConnectionStub {};
struct Clans final : clans::IClanManagerStub {
    bool PlayerHasTeam() const override { return hasTeam; }
    bool hasTeam = false;
};

/// Declare it after the run.
struct TutorialWorld : Tracked {
    TutorialWorld() {
        context = std::make_unique<shell::BaseGameContext>();
        context->Install({std::make_shared<shell::PrefabPathExtenstion>(), TypeOf<ActionManager>(),
                          Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
                          Link::Create<system::LoadPrefabHelpManager, shell::ILoadPrefabHelpManager>()});
        context->Initialize();
        // The subscription holds this object's address, so the destructor has to remove the same
        // pair and the world must stay where it was built.
        Frame::Subscribe(FramePhase::Tick, {this, &TutorialWorld::Tick});
        IInjector& injector = context->Injector();
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<system::IFadeManager>().ToValue(fade);
        injector.Map<services::ITutorialAnalyticsManager>().ToValue(funnel);
        injector.Map<services::IZirur2AnalyticsManager>().ToValue(analytics);
        injector.Map<economy::IAdsFreeManager>().ToValue(adsFree);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<rewards::IStarChestManager>().ToValue(starChest);
        injector.Map<rewards::IPostcardManager>().ToValue(postcards);
        injector.Map<services::ISocialServiceConnection>().ToValue(social);
        injector.Map<clans::IClanManager>().ToValue(clans);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<shell::IUILayers>().ToValue(layers);
        injector.Map<ui::UILinkStorageManager>().ToValue(links);
        injector.Map<ITutorialCleanupManager>().ToValue(cleanup);
        injector.Map<IGameTutorialManager>().ToValue(manager);
        injector.Map<IMapTutorialManager>().ToValue(map);
        // Both managers are mapped by now as well, so either can be injected first even if it asks
        // for the other.
        injector.Inject(manager);
        injector.Inject(map);
        // Written once both managers are injected; a test that needs other numbers can overwrite
        // them in its own world.
        localData.config.powerUpTutorial = 5;
        localData.config.postcardTutorial = 10;
        localData.config.teamTutorial = 25;
    }
    ~TutorialWorld() {
        // Unsubscribing comes first, so that no frame can call Tick on a disposed context. The
        // fakes are still alive during Dispose, because members are destroyed after this body
        // ends.
        Frame::Unsubscribe(FramePhase::Tick, {this, &TutorialWorld::Tick});
        context->Dispose();
    }

    void Tick() {
        context->Require<ITick>().Tick();
        context->Require<ITick>().PostTick();
        // Runs last, so a Fade called during the two lines above completes in this same frame,
        // while one called between frames completes in the next.
        fade.Tick();
    }

    /// A button of the interface that the lessons can point at.
    Button& AddButton(UILinkKey key) {
        Button& button = SceneObject::Create(EnumName(key), &layers.canvas).AddComponent<Button>();
        // The link is what lets a lesson find the button by its key; the returned reference lets
        // the test add its own click handler.
        links.Link(key, button);
        return button;
    }
    /// An icon of the map's HUD: the view that the link names, with its button one level down.
    Button& AddIcon(UILinkKey key) {
        SceneObject& icon = SceneObject::Create(EnumName(key), &layers.canvas);
        // The link names the outer view, so code that starts from the key has to go down to the
        // child to reach the button that is returned here.
        links.Link(key, icon.AddComponent<RectTransform>());
        return SceneObject::Create("Button", &icon).AddComponent<Button>();
    }

    // Declared first and therefore destroyed last, after the managers and the fakes; the
    // destructor has disposed it by then.
    std::unique_ptr<shell::BaseGameContext> context;
    Texts texts;
    Windows windows;
    Sounds sounds;
    Player player;
    Bridge bridge;
    Fader fade;
    FunnelSteps funnel;
    Analytics analytics;
    AdsFree adsFree;
    States states;
    StarChest starChest;
    Postcards postcards;
    Social social;
    Clans clans;
    hv::test::FakeLocalData localData;
    Layers layers;
    ui::UILinkStorageManager links;
    TutorialCleanupManager cleanup;
    // The managers stand after the fakes so that they are destroyed before them.
    GameTutorialManager manager;
    MapTutorialManager map;
};

}  // namespace hv::tutorials::fakes
