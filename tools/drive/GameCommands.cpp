#include <fmt/format.h>
#include <malloc.h>
#include <algorithm>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/Config.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/flows/FlowManagers.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/DevConsole.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Nodes.hpp"

namespace hv::drive {
namespace {

using game::GameState;

const std::pair<std::string_view, const GameState&> States[] = {
    {"Privacy", GameState::Privacy},
    {"PreloadBuildConfiguration", GameState::PreloadBuildConfiguration},
    {"ForceUpdate", GameState::ForceUpdate},
    {"CDN", GameState::CDN},
    {"Initialization", GameState::Initialization},
    {"Welcome", GameState::Welcome},
    {"Main", GameState::Main},
    {"Game", GameState::Game},
    {"HillClimb", GameState::HillClimb},
    {"Temporary", GameState::Temporary},
    {"LevelEditor", GameState::LevelEditor},
};

std::string_view StateName(const DrivenGame& game) {
    for (const auto& [name, state] : States) {
        if (game.FindContext() && game.Require<game::IGameStateManager>().IsCurrent(state)) return name;
    }
    return States[0].first;
}

/// Null for a manager that this program does not have.
template <class T>
T* Find(const DrivenGame& game) {
    return game.FindContext() ? game.FindContext()->Injector().Get<T>() : nullptr;
}

Value Describe(const DrivenGame& game) {
    Value::Array windows;
    if (auto* manager = Find<ui::IWindowsManager>(game)) {
        for (const ui::WindowIdData& window : manager->WindowIdList()) windows.emplace_back(EnumName(window.Id));
    }
    const auto* player = Find<services::IPlayerManager>(game);
    const auto* lives = Find<map::ILivesManager>(game);
    const auto* inventory = Find<economy::IInventoryManager>(game);
    const auto* mapFlow = Find<game::IMainStateFlowManager>(game);
    // The climb while it runs: the step that its next level stands on, its own lives, and whether the top is reached.
    Value climb;
    const auto* climbEvent = Find<events::IHillClimbManager>(game);
    const auto* climbLives = Find<events::IHillClimbLivesManager>(game);
    if (climbEvent && climbLives && climbEvent->IsEventActive()) {
        climb = Value::Of({{"level", climbEvent->Level() + 1},
                           {"lives", climbLives->LivesCount()},
                           {"top", climbEvent->IsRewardReceived()}});
    }
    return Value::Of({{"state", std::string(StateName(game))},
                      {"mapFlow", mapFlow ? Value(EnumName(mapFlow->State())) : Value()},
                      {"windows", std::move(windows)},
                      {"level", player ? Value(player->VisibleLevel()) : Value()},
                      {"lives", lives ? Value(lives->LivesCount()) : Value()},
                      {"coins", inventory ? Value(inventory->VisibleCoins()) : Value()},
                      {"stars", inventory ? Value(inventory->Stars()) : Value()},
                      {"climb", std::move(climb)}});
}

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The bytes that the program's allocations hold. AddressSanitizer's allocator is not malloc's, and keeps its own
/// count, which leaves out the blocks held in its quarantine.
size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// What the resources' caches keep, the handles of templates and assets in use, the scene (and of it the board's
/// pools, which keep what the largest level so far has needed) and the heap.
Value DescribeCaches(const DrivenGame& game) {
    const Sprite::LibrarySize sprites = Sprite::KeptInLibrary();
    const auto [sounds, soundBytes] = AudioClip::Kept();
    const auto [bundles, bundleBytes] = Resources::MountedBundles();
    const auto* prefabs = Find<shell::IPrefabManager>(game);
    const SceneObject* pools = Scene::Find(engine::Config::Zirur2PoolName);
    Value::Array pages(sprites.pages.begin(), sprites.pages.end());
    return Value::Of({{"sprites", sprites.sprites},
                      {"pages", std::move(pages)},
                      {"pageTexels", sprites.pageTexels},
                      {"templates", Template::KeptExpansions()},
                      {"documents", Resources::KeptDocuments()},
                      {"sounds", sounds},
                      {"soundBytes", soundBytes},
                      {"bundles", bundles},
                      {"bundleBytes", bundleBytes},
                      {"handlesInUse", prefabs ? Value(prefabs->Used().size()) : Value()},
                      {"objects", Scene::ObjectCount()},
                      {"poolObjects", pools ? CountObjects(*pools) : 0},
                      {"heap", HeapInUse()}});
}

/// Agrees to the privacy policy as a player would, by tapping the dialog's button.
bool Consent(Driver& driver) {
    if (!game::PrivacyPolicyChecker::IsDialogShown()) return false;
    driver.Tap(AimAt(FindObject("Buttons/First")));
    return true;
}

/// Whether the game is still on its way from its launch to the first of its states after the start-up ones, where
/// the map's start takes over: the managers being made, or a state of the start-up, unless the start waits for the
/// player (the privacy dialog, or a window such as an update that the game insists on).
bool IsGameStarting(const DrivenGame& game) {
    if (game::PrivacyPolicyChecker::IsDialogShown()) return false;
    if (!game.FindContext()) return game.IsLaunching();
    const auto* states = Find<game::IGameStateManager>(game);
    const auto* windows = Find<ui::IWindowsManager>(game);
    if (!states) return false;
    if (states->Current() && states->Current()->Value() >= GameState::Main.Value()) return false;
    return !windows || windows->TotalOpened() == 0;
}

/// Whether the map is still on its way to rest: a step of its start, or a new player's first visit until its welcome
/// is up. The first visit plays the opening of the first point and a pause before the welcome, in which the map looks
/// at rest and is not; once the welcome has come, the visit rests on it until the player starts the first level.
bool IsMapStarting(const DrivenGame& game) {
    const auto* flow = Find<game::IMainStateFlowManager>(game);
    const auto* states = Find<game::IGameStateManager>(game);
    if (!flow || !states || !states->IsCurrent(GameState::Main)) return false;
    if (flow->State() == game::MainFlowStates::FirstStart) {
        const auto* steps = dynamic_cast<const game::MainStateFlowManager*>(flow);
        return steps && steps->IsStateTaskRunning();
    }
    return flow->State() != game::MainFlowStates::Idle;
}

/// The map's start that holds `until idle` up: its step, and the window that it waits for the player to answer.
std::string DescribeMapStart(const DrivenGame& game) {
    const auto* flow = Find<game::IMainStateFlowManager>(game);
    std::string what =
        fmt::format("the map's start, at its step {}", flow ? EnumName(flow->State()) : std::string("?"));
    if (flow && flow->State() == game::MainFlowStates::FirstStart) what += ", before the welcome of the first visit";
    const auto* windows = Find<ui::IWindowsManager>(game);
    if (!windows || windows->IsAnimationPlay()) return what;
    std::string open;
    for (const ui::WindowIdData& window : windows->WindowIdList())
        open += (open.empty() ? "" : ", ") + EnumName(window.Id);
    if (!open.empty()) what += fmt::format(", which waits for the player to answer {}", open);
    return what;
}

}  // namespace

void AddGameCommands(Driver& driver, const DrivenGame& game) {
    // The developers' console: its actions, and running one by name.
    driver.Add("console", [] {
        Value::Array names;
        for (const std::string& name : DevConsole::Names()) names.emplace_back(name);
        return Value::Of({{"actions", Value(std::move(names))}});
    });
    driver.Add("console run", [&driver](Arguments& arguments) {
        const std::string name = arguments.Rest("ACTION");
        if (!DevConsole::Run(name)) throw std::runtime_error("the console has no action \"" + name + "\"");
        driver.Frames().RunFor(0.1);
        return Value::Of({{"ran", name}});
    });
    driver.Add("until state", [&driver, game](Arguments& arguments) {
        const std::string wanted = arguments.Rest("the state");
        if (std::ranges::none_of(States, [&](const auto& state) { return EqualsIgnoreCase(state.first, wanted); })) {
            throw std::runtime_error("there is no state \"" + wanted + "\"");
        }
        // Any state after the first needs the player's consent, which the dialog asks for.
        bool hasConsented = false;
        driver.Until("state " + wanted, [&] {
            if (!EqualsIgnoreCase(wanted, States[0].first) && Consent(driver)) hasConsented = true;
            return EqualsIgnoreCase(StateName(game), wanted);
        });
        return hasConsented ? Value::Of({{"consent", "given"}}) : Value::Of({});
    });
    driver.Add("state", [game] { return Describe(game); });
    driver.Add("caches", [game] { return DescribeCaches(game); });
    driver.AddBusyCheck(
        "the game's start", [game] { return IsGameStarting(game); },
        [game] { return fmt::format("the game's start, in the state {}", StateName(game)); });
    driver.AddBusyCheck(
        "the map's start", [game] { return IsMapStarting(game); }, [game] { return DescribeMapStart(game); });
    driver.Add("language", [&driver, game](Arguments& arguments) {
        const std::string name = arguments.Rest("NAME");
        const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name);
        if (!language) throw std::runtime_error("there is no language \"" + name + "\"");
        // The settings offer only the languages that the game has texts in; another would show English.
        if (const auto available = game.Require<game::IHVLocalizationManager>().AvailableLanguages();
            std::ranges::find(available, *language) == available.end())
            throw std::runtime_error("the game has no texts in " + name);
        game.Require<game::ISettings>().SetLanguage(*language);
        driver.Frames().RunFor(0.1);
        return Value::Of({{"language", EnumName(*language)}});
    });
    driver.Add("reach", [&driver, game](Arguments& arguments) {
        const int level = static_cast<int>(arguments.Number("LEVEL", 1, 100'000));
        arguments.End();
        auto& states = game.Require<game::IGameStateManager>();
        if (!states.IsCurrent(GameState::Main)) throw std::runtime_error("the game is not on the map");
        // The points before it pass, and the map's progress is saved with the player's level.
        game.Require<map::IMapCheatsManager>().OpenLevel(level - 1);
        game.Require<map::IMapProgressManager>().RaiseOnChanged();
        auto& player = game.Require<services::IPlayerManager>();
        player.CheatSetLevel(level - 1, false);
        player.RaiseOnChanged();
        // The golden ticket hears of a level only at a level's end or at a start: it is asked as a start asks it, as it
        // would have been on the way to this level.
        game.Require<events::IKestruneTopScoresManager>().RequestActivity();
        // The map's lessons of the levels passed over count as taken, as they would be for a player who played them.
        // Some are due only once the reloaded map shows their button, so they are taken again before it asks for them.
        auto& lessons = game.Require<tutorials::IMapTutorialManager>();
        const auto takeLessons = [&lessons] {
            for (int lesson = 0; lesson < 32 && lessons.GetCurrentTutorial() != tutorials::TutorialIDS::None; ++lesson)
                lessons.CompleteTutorial(lessons.GetCurrentTutorial());
        };
        takeLessons();
        // A player who has passed those levels is past the welcome of the first visit, which the reload would leave
        // over the map with no level to start.
        auto& windows = game.Require<ui::IWindowsManager>();
        if (windows.CurrentPopupId() == ui::WindowId::WELCOME_MESSAGE) windows.Close(ui::WindowId::WELCOME_MESSAGE);
        // The cities' bundles come before the map is drawn again, as they would have on the way there. A check that
        // fails says so in its window, and the map is drawn without them.
        const TaskPtr bundles = game.Require<game::ILoadingTasks>().CheckBundles();
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(bundles);
        driver.Until("the cities' bundles",
                     [&] { return bundles->IsCompleted() || bundles->IsAborted() || windows.TotalOpened() > 0; });
        states.SetCurrent(GameState::Temporary);
        states.SetCurrent(GameState::Main);
        auto& flow = game.Require<game::IMainStateFlowManager>();
        const auto mapAtRest = [&] {
            const game::MainFlowStates step = flow.State();
            if (step >= game::MainFlowStates::Initialized && step < game::MainFlowStates::CheckTutorials) takeLessons();
            // A sight passed over shows its new postcard, which the player takes on the way.
            if (windows.CurrentPopupId() == ui::WindowId::NEW_POSTCARD) windows.Close(ui::WindowId::NEW_POSTCARD);
            // A new player's map rests in its first visit, on the welcome that leads into the first level.
            return step == game::MainFlowStates::Idle || (step == game::MainFlowStates::FirstStart && level == 1);
        };
        // An advert that the reloaded map plays is watched to its end and closed, as a player would; the map's start
        // goes on after it.
        const auto isAdvertPlaying = [] {
            try {
                FindObject("LearnMore");
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        try {
            constexpr int MostAdverts = 3;
            for (int advert = 0; advert < MostAdverts; ++advert) {
                driver.Until("the map at rest", [&] { return mapAtRest() || isAdvertPlaying(); });
                if (!CloseAdvert(driver)) break;
            }
            driver.Until("the map at rest", mapAtRest);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}; the game: {}", error.what(), Describe(game).ToJson()));
        }
    });
}

}  // namespace hv::drive
