/*
 * Binds each of the game's states to the action that runs when the state is entered, and enters
 * the privacy state once the machine is initialised. States with a scene share one template: its
 * action loads the flow on entry, then listens for the change of state that leaves it and unloads
 * the flow.
 */
#include "game/states/GameStateManager.hpp"

#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "game/startup/BuildConfiguration.hpp"
#include "game/startup/ContentDelivery.hpp"
#include "game/startup/ForceUpdate.hpp"
#include "game/startup/Privacy.hpp"
#include "game/states/InitializationState.hpp"

namespace hv::game {
namespace {

/// The action of a state that has a scene: its flow is loaded on entry and unloaded when the state is left.
template <class Flow, const GameState& OwnState, void (Flow::*Unload)() = &Flow::UnLoad>
class FlowState final : public ActionBase {
    // Listens before loading, so a change of state made while the flow loads is heard too.
    bool Do() override {
        _gameStateManager->CHANGE_STATE.Add(this, &FlowState::OnChangeState);
        _flow->Load();
        return true;
    }

    void OnChangeState() {
        // The machine records the previous state before it raises the event. On a change from Main
        // to Game, the action of Main finds its own state there and unloads.
        if (!_gameStateManager->IsPreviousState(OwnState)) return;
        // Removed before the unload, so that a later change of state does not unload the flow
        // again.
        _gameStateManager->CHANGE_STATE.Remove(this, &FlowState::OnChangeState);
        ((*_flow).*Unload)();
    }

    Inject<IGameStateManager> _gameStateManager{this};
    Inject<Flow> _flow{this};
};

using MainState = FlowState<IMainStateFlowManager, GameState::Main>;
using GameMainState = FlowState<IGameStateFlowManager, GameState::Game>;
using HillClimbState =
    FlowState<events::IHillClimbStateFlowManager, GameState::HillClimb, &events::IHillClimbStateFlowManager::Unload>;
using LevelEditorState = FlowState<ILevelEditorStateFlowManager, GameState::LevelEditor>;

// Nothing happens in these two.
using WelcomeState = ActionBase;
using TemporaryState = ActionBase;

}  // namespace

// Entering a state looks its action up with at(), which throws for a state that has no entry here.
GameStateManager::GameStateManager() {
    Map<PrivacyPolicyState>(GameState::Privacy);
    Map<PreloadBuildConfigurationState>(GameState::PreloadBuildConfiguration);
    Map<ForceUpdateState>(GameState::ForceUpdate);
    Map<CDNState>(GameState::CDN);
    Map<InitializationState>(GameState::Initialization);

    Map<WelcomeState>(GameState::Welcome);
    Map<MainState>(GameState::Main);
    Map<GameMainState>(GameState::Game);
    Map<HillClimbState>(GameState::HillClimb);
    Map<TemporaryState>(GameState::Temporary);
    Map<LevelEditorState>(GameState::LevelEditor);
}

void GameStateManager::Initialize() {
    GameStateMachine::Initialize();
    // Comes after the base class is initialised, since entering a state hands its action to the
    // action manager at once.
    SetCurrent(GameState::Privacy);
}

}  // namespace hv::game
