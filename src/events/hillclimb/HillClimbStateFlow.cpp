/*
 * Runs the Hill Climb screen as a chain of states in which a finished step calls SetState for the
 * next. Load goes from Initialize to the map request; the flow then waits in turn for the map, the
 * loading screen, any advert or reward after a win, and the level pointer, and ends in Idle.
 * Callbacks carry the generation they were made in and do nothing once it has moved on. Unload
 * runs Dispose and Disposed in one go.
 */
#include "events/hillclimb/HillClimbStateFlow.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IRewardFlightTasks.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "events/hillclimb/HillClimbMap.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/core/Console.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::events {

// Listeners hear of the state before its work is done, and Run may enter further states before
// this call returns.
void HillClimbStateFlowManager::SetState(HillClimbFlowStates state) {
    _state = state;
    OnStateChangedEvent.Invoke(state);
    Run(state);
}

bool HillClimbStateFlowManager::ComesFromMain() const {
    return _gameStateManager->IsPreviousState(game::GameState::Main);
}

void HillClimbStateFlowManager::Run(HillClimbFlowStates state) {
    using enum HillClimbFlowStates;
    switch (state) {
        case Initialize:
            // Both Initialize and Dispose raise the count: a first Load makes it 1, Unload 2 and
            // the next Load 3, so a callback that captured 1 stays silent from the first Unload
            // on.
            ++_generation;
            _zirur2Bridge->SetGameType(level::Zirur2GameType::HillClimb);
            return SetState(DownloadBundles);
        case DownloadBundles: return SetState(LoadMap);
        case LoadMap: return LoadMapTemplate(_skinManager->GetValidSkin(MapPrefab));
        case Initialized: {
            const int generation = _generation;
            const TaskPtr hide = std::make_shared<shell::HideLoadingAsyncTask>(*_injector, 0.5f);
            // The listener is added before the task starts, so that even a task that finishes at
            // once is heard.
            hide->Complete.Add(this, [this, generation] {
                if (generation == _generation && _state == Initialized) AfterLoadingHidden();
            });
            _taskScheduler->ExecuteImmediately(hide);
            return;
        }
        case SetLevel:
            _zirur2Bridge->SetZirur2SelectedIndex(_hillClimbManager->LevelIndex());
            return SetState(AnimateLevelPointer);
        case AnimateLevelPointer: {
            // Without a map mediator, or with the reward already received, there is no pointer to
            // wait for and the flow moves straight on.
            if (_hillClimbManager->IsRewardReceived() || !_mapMediator) return SetState(SetWindowsQueue);
            const int generation = _generation;
            // This callback is not bound to an owner as the others are, so it carries a handle to
            // the manager and tests it before it touches any member.
            _mapMediator->TryAnimateIcon([this, self = Handle<Tracked>(this), generation] {
                if (self && generation == _generation && _state == AnimateLevelPointer) SetState(SetWindowsQueue);
            });
            return;
        }
        // At most one window is opened here, and the order of the cases decides which: a reward to
        // take comes first, then nothing if the reward is received or the level is not loaded,
        // then the level start when coming from elsewhere than Main, then the rules for a player
        // not yet introduced. From Main with the event already introduced, the map stays alone.
        case SetWindowsQueue:
            if (_hillClimbManager->CanTakeReward()) {
                _hillClimbManager->ReportWin();
                _hillClimbManager->ShowPendingReward(nullptr);
            } else if (_hillClimbManager->IsRewardReceived() || !_zirur2Bridge->IsLevelLoaded()) {
                // A step whose level file cannot be read is not offered; the map stays, and its back key leaves it.
            } else if (!ComesFromMain()) {
                _windowsManager->Open(ui::WindowId::HILL_CLIMB_LEVEL_START);
            } else if (!_hillClimbManager->IsEventIntroduced()) {
                // The first way in tells the rules, whose Continue here opens the start of the first step.
                _windowsManager->Open(ui::WindowId::HILL_CLIMB_RULES);
            }
            return SetState(Idle);
        case Idle: return;
        case Dispose:
            ++_generation;
            if (_mapLoad) _mapLoad->COMPLETE.RemoveAll(this);
            _mapLoad.reset();
            // The mediator lets go of the view before the map that holds the view is released.
            if (_mapMediator) _mapMediator->UnMediate();
            if (_map) _prefabManager->Release(*_map);
            return SetState(Disposed);
        case Disposed:
            // Cleared only after the listeners of Disposed have run, so Map() still returns the
            // mediator while they are called.
            _map = nullptr;
            _mapMediator.reset();
            return;
    }
}

void HillClimbStateFlowManager::LoadMapTemplate(const std::string& name) {
    const int generation = _generation;
    // The pending result is kept so that Dispose can take its listener off.
    _mapLoad = _loadPrefabHelpManager->LoadPrefab(name,
                                                  {this,
                                                   [this, generation](shell::PrefabResult& result) {
                                                       if (generation == _generation) OnMapLoaded(result);
                                                   }},
                                                  shell::PrefabPriority::Normal);
}

// Ends in Initialized even when no map could be made, since that state is what hides the loading
// screen.
void HillClimbStateFlowManager::OnMapLoaded(shell::PrefabResult& result) {
    _mapLoad.reset();
    // A theme without a map of its own climbs the default one.
    if ((result.IsError() || !result.Asset<Template>()) && result.Name() != MapPrefab) {
        // The test on the name stops this after one retry: a themed map that fails asks for
        // HILLCLIMB, and if that fails too, the error below is logged.
        return LoadMapTemplate(MapPrefab);
    }
    if (result.IsError() || !result.Asset<Template>()) {
        Console::Error("The Hill Climb map {} cannot be loaded: {}", result.Name(), result.Error());
        return SetState(HillClimbFlowStates::Initialized);
    }
    SceneObject& map = result.Instantiate();
    if (_uiLayers) _uiLayers->GetLayer(shell::UILayer::ROOT).Add(map);
    map.SetAsFirstSibling();
    _map = map;
    // A map without this view is still shown, but then there is no mediator and the level pointer
    // step is skipped.
    auto* view = map.GetComponentInChildren<HillClimbMapView>(Inactive::Include);
    if (view) {
        _mapMediator = std::make_shared<HillClimbMapMediator>();
        _injector->Inject(*_mapMediator);
        _mapMediator->SetTarget(Handle<Component>(*view));
        _mapMediator->Mediate();
    }
    SetState(HillClimbFlowStates::Initialized);
}

void HillClimbStateFlowManager::AfterLoadingHidden() {
    // Advert, pending reward and reward flights follow only a win just played; coming from Main
    // skips them.
    if (ComesFromMain() || !_hillClimbManager->IsLastLevelWon()) return AfterAdverts();
    const int generation = _generation;
    const auto isCurrent = [this, generation] {
        return generation == _generation && _state == HillClimbFlowStates::Initialized;
    };
    TaskSequenceBuilder sequence;
    if (_mapFlowTasks) {
        if (TaskPtr advert = _mapFlowTasks->InterstitialAdLevelComplete(true, false)) sequence.Add(advert);
    }
    // The sequence may be empty here, and the flow relies on its completion all the same to go on.
    const TaskPtr advert = sequence.Build();
    advert->Complete.Add(this, [this, isCurrent] {
        if (!isCurrent()) return;
        // The top's chest opens over the climb; what it holds flies to the climb's counters as it closes.
        if (_hillClimbManager->ShowPendingReward({this, [this, isCurrent] {
                                                      if (isCurrent()) AfterAdverts();
                                                  }}))
            return;
        TaskSequenceBuilder flights;
        if (_rewardFlightTasks) {
            if (TaskPtr flight = _rewardFlightTasks->AnimateAchieveDeSyncReward()) flights.Add(flight);
        }
        const TaskPtr all = flights.Build();
        all->Complete.Add(this, [this, isCurrent] {
            if (isCurrent()) AfterAdverts();
        });
        _taskScheduler->ExecuteImmediately(all);
    });
    _taskScheduler->ExecuteImmediately(advert);
}

void HillClimbStateFlowManager::AfterAdverts() {
    // A received reward leaves nothing to play, so the level, pointer and window steps are all
    // passed over.
    SetState(_hillClimbManager->IsRewardReceived() ? HillClimbFlowStates::Idle : HillClimbFlowStates::SetLevel);
}

}  // namespace hv::events
