/*
 * Shows HUDs, testers' panels and the world map according to the game's state. Each table row
 * names a mediator, a template and two lists of states; MapRows looks the mediator up and passes
 * the row to the manager injected into the table. A manager turns a row into a provider through
 * its ProviderFactory, and forwards every CHANGE_STATE signal to ChangeState in its base. HUD
 * providers also keep their row's states, so that a mediator can ask whether the present state is
 * among them.
 */
#include "shell/mediation/GameStateObjects.hpp"

#include "contracts/game/IGameStateManager.hpp"
#include "framework/util/Conversions.hpp"
#include "platform/core/Settings.hpp"

namespace hv::shell {
namespace {

using game::GameState;

struct StateObjectRow {
    std::string_view mediator;
    std::string prefabPath;
    StateAction action;
    StateList states;
    StateList unloadStates;
};

constexpr StateAction Deactivate = StateAction::DeactiveInAnotherState;
// Only the addresses are taken here, so building a table does not depend on the states having been
// constructed.
constexpr const State* Main = &GameState::Main;
constexpr const State* Game = &GameState::Game;
constexpr const State* HillClimb = &GameState::HillClimb;
constexpr const State* Temporary = &GameState::Temporary;
constexpr const State* LevelEditor = &GameState::LevelEditor;

/// `map` registers one row whose mediator is in the program.
template <class MapOne>
void MapRows(std::initializer_list<StateObjectRow> rows, const MapOne& map) {
    for (const StateObjectRow& row : rows) {
        // A misspelt name is skipped as quietly as an absent class, so it shows up as a missing
        // object and not as an error.
        if (const MediatorClass* mediator = MediatorClasses::Find(row.mediator)) {
            map(*mediator, row.prefabPath, row.action, row.states, row.unloadStates);
        }
    }
}

}  // namespace

bool GameHUDPrefabProvider::IsContainsState() const {
    // With no current state, or with an empty list, the answer is false.
    const GameState* current = _gameStateManager->Current();
    return current && std::ranges::any_of(_stateList, [&](const State* listed) { return listed->Is(*current); });
}

void GameHUDPrefabProvider::ProvideStates(IMediator& mediator) {
    // The mediator sees this provider only through the narrow interface. Each question is answered
    // from the state current at that moment, not from the one at mediation.
    CastTo<IHUDMediator>(mediator).StatePrefabTargetProvider = this;
}

void MapMediatorManager::StateListenerChange(const GameState& state) { ChangeState(state); }

void GameHUDMediatorManager::StateListenerChange(const GameState& state) { ChangeState(state); }

MapMediatorManager::MapMediatorManager(IMediatorContext& context, IStateListener& stateListener,
                                       game::IGameStateManager& stateManager)
    : StatePrefabMediatorManager(context, stateListener) {
    stateManager.CHANGE_STATE.Add(this, &MapMediatorManager::StateListenerChange);
}

GameHUDMediatorManager::GameHUDMediatorManager(IMediatorContext& context, IStateListener& stateListener,
                                               game::IGameStateManager& stateManager)
    : HUDMediatorManager(context, stateListener) {
    stateManager.CHANGE_STATE.Add(this, &GameHUDMediatorManager::StateListenerChange);
}

std::shared_ptr<StatePrefabTargetProvider> GameHUDMediatorManager::ProviderFactory(std::string prefabPath,
                                                                                   const StateList& states) {
    // Unlike the base factory, this one passes the states on, because IsContainsState needs them.
    return std::make_shared<GameHUDPrefabProvider>(std::move(prefabPath), states);
}

void HUDMediatorConfiguration::Config(IContext&) {
    // In the first three rows the two lists together name each of the five states once:
    // MainHUDMediator has Main in the first and the other four in the second. A further state has
    // to be added to these rows by hand. The last row has no action and no unload states.
    MapRows(
        {{"MainHUDMediator", "BASEHUD - MAP", Deactivate, {Main}, {Game, HillClimb, Temporary, LevelEditor}},
         {"HillClimbHUDMediator", "BASEHUD - HILLCLIMB", Deactivate, {HillClimb}, {Game, Main, Temporary, LevelEditor}},
         {"GameHUDMediator", "BASEHUD - FIELD", Deactivate, {Game}, {Main, HillClimb, Temporary, LevelEditor}},
         {"DailyTaskGameHUDMediator", "DAILYTASKGAMEHUDEFFECTVIEW", StateAction::None, {Game}, {}}},
        [this](auto&&... row) { Map(row...); });
    // The testers' panels, for a run started with --set devtools.panels=true.
    if (Settings::GetBool("devtools.panels", false)) {
        // Used as unload states, so it holds the four states other than Main and is paired with
        // {Main}.
        const StateList mapOnly = {Game, HillClimb, Temporary, LevelEditor};
        // The counterpart for panels of the Game state: the four states other than Game.
        const StateList levelOnly = {Main, HillClimb, Temporary, LevelEditor};
        MapRows({{"DebugPanelMediator", "DEBUGPANEL - PANEL", Deactivate, {Main}, mapOnly},
                 {"MainCheatsMediator", "MAINCHEATS - PANEL", Deactivate, {Main}, mapOnly},
                 {"SendLogsMediator", "SENDLOGS - PANEL", Deactivate, {Main}, mapOnly},
                 {"AnalyticCheatsMediator", "ANALYTICSCHEATS - PANEL", Deactivate, {Main}, mapOnly},
                 {"LogTagsPanelMediator", "LOGTABS - PANEL", Deactivate, {Main}, mapOnly},
                 {"VersionMediator", "VERSION - PANEL", Deactivate, {Main}, mapOnly},
                 {"FieldCheatsMediator", "GAMECHEATS - PANEL", Deactivate, {Game}, levelOnly},
                 {"DDAHUDMediator", "DDA - PANEL", Deactivate, {Game}, levelOnly}},
                [this](auto&&... row) { Map(row...); });
    }
}

void MapMediatorConfiguration::Config(IContext&) {
    // Only Game is an unload state here; HillClimb, Temporary and LevelEditor are in neither list,
    // unlike in the HUD rows.
    MapRows({{"MapMediator", "MAP", Deactivate, {Main}, {Game}}},
            [this](auto&&... row) { _mediatorManager->Map(row...); });
}

void HUDExtension::Extend(IContext& context) {
    // Each table follows the manager that it injects.
    context.Install({TypeOf<GameHUDMediatorManager>(), std::make_shared<HUDMediatorConfiguration>(),
                     TypeOf<MapMediatorManager>(), std::make_shared<MapMediatorConfiguration>()});
}

}  // namespace hv::shell
