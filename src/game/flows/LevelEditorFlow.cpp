/*
 * Takes the game into the level editor, plays the edited level as a test and takes the editor down
 * again. StartLevelEditorTask shows the loading screen and switches to the LevelEditor state; the
 * state flow then loads LevelEditorManager, raises the edit event and hides the loading screen. A
 * play event from the editor reaches OnEditorPlay, whose task parses the edited level, hands it to
 * the engine and switches to the Game state. The two sides share LevelEditorBridge, a singleton,
 * so what Load puts there has to be taken back by Dispose.
 */
#include "game/flows/LevelEditorFlow.hpp"

#include "contracts/devtools/IFilePicker.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "game/flows/FlowWaits.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"
#include "tutorials/level/LevelTutorialScripts.hpp"

namespace hv::game {

// The handlers are mapped in the constructor so that they exist before Load or UnLoad sets a
// state.
LevelEditorStateFlowManager::LevelEditorStateFlowManager() { MapStates(); }

// The task is handed back unstarted; the caller schedules it.
TaskPtr LevelEditorStateFlowManager::StartLevelEditorTask(ui::WindowId windowToClose) {
    return std::make_shared<game::StartLevelEditorTask>(*_injector, windowToClose);
}

void LevelEditorStateFlowManager::MapStates() {
    using enum LevelEditorFlowStates;
    // The manager's Load ends before Initialized is set, so the editor's root object and the
    // bridge's callbacks are in place when the edit event is raised.
    Map(Initialize, {this, [this] {
                         Screen::SetOrientation(ScreenOrientation::Landscape);
                         _levelEditorManager->Load();
                         SetState(Initialized);
                     }});
    // The edit event is raised while the loading screen still covers the scene; the flow moves on
    // once the pause and the hiding are over.
    Map(Initialized, {this, [this] {
                          _levelEditorManager->RaiseOnEdit();
                          Run(PauseThenHideLoading(*_loadingTasks), ThenNext());
                      }});
    // Undoes Initialize. Nothing here has to be waited for, so Next follows in the same call.
    Map(Dispose, {this, [this] {
                      Screen::SetOrientation(ScreenOrientation::Portrait);
                      _levelEditorManager->Dispose();
                      Next();
                  }});
}

void LevelEditorStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(LevelEditorFlowStates::Initialize);
}

void LevelEditorStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    SetState(LevelEditorFlowStates::Dispose);
}

// These accessors go straight to the bridge and keep no copy, so a change made by the editor shows
// at the next call.
int LevelEditorManager::SelectedLevelIndex() const { return editor::LevelEditorBridge::Instance().SelectedLevelIndex; }
void LevelEditorManager::SetSelectedLevelIndex(int index) {
    editor::LevelEditorBridge::Instance().SelectedLevelIndex = index;
}
int LevelEditorManager::Attempts() const { return editor::LevelEditorBridge::Instance().Attempts; }
std::string LevelEditorManager::FileName() const { return editor::LevelEditorBridge::Instance().ConfigName; }
std::string LevelEditorManager::FilePath() const { return editor::LevelEditorBridge::Instance().ConfigPath; }
bool LevelEditorManager::IsEditorPlaying() const { return editor::LevelEditorBridge::Instance().IsEditorPlaying; }

// Parses the bridge's text anew at each call, so the caller owns the result and may change it
// without touching the edited level. An exception from Read passes through; StartTestPlay catches
// it.
std::shared_ptr<engine::LevelConfig> LevelEditorManager::ConfigJson() const {
    return std::make_shared<engine::LevelConfig>(
        engine::LevelConfig::Read(editor::LevelEditorBridge::Instance().ConfigJson));
}

void LevelEditorManager::Load() {
    constexpr char RootTemplate[] = "LEVELEDITORROOT";
    editor::LevelEditorBridge::Instance().FilePicker = _injector->Get<devtools::IFilePicker>();
    // An empty string stands for "no misfit". The lambda captures nothing, so it does not depend
    // on this manager's lifetime.
    editor::LevelEditorBridge::Instance().LessonMisfit = [](int levelIndex, const std::string& levelJson) {
        try {
            const engine::LevelConfig level = engine::LevelConfig::Read(levelJson);
            return tutorials::LessonMisfit(levelIndex, level.FillElements).value_or("");
        } catch (const std::exception&) {
            return std::string();  // A level that cannot be read is reported by its own check.
        }
    };
    // Without the template the editor goes on with no root object: the handle stays empty and
    // Dispose skips the destroying.
    if (const Template root = Template::Find(RootTemplate))
        _editorRoot = &root.Instantiate();
    else
        Console::Warning("There is no template \"{}\" for the level editor", RootTemplate);
    editor::LevelEditorBridge::Instance().OnPlayEvent.Add(this, &LevelEditorManager::OnEditorPlay);
}

void LevelEditorManager::RaiseOnEdit() {
    // The board keeps no flags of the test play that came before.
    if (auto* bridge = _injector->Get<level::IZirur2Bridge>()) bridge->ResetFlag();
    // Raised last, so that its listeners find the flags already reset.
    editor::LevelEditorBridge::Instance().RaiseOnEdit();
}

// Passes the bridge's play event on through the manager's own OnPlayEvent. The start task waits
// for the loading screen first, so listeners must not count on the level running already.
void LevelEditorManager::OnEditorPlay() {
    _taskScheduler->ExecuteImmediately(std::make_shared<StartGameFromEditorTask>(*_injector));
    OnPlayEvent.Invoke();
}

void LevelEditorManager::Dispose() {
    // Unsubscribed first, so that no test play can start while the editor is being taken down.
    editor::LevelEditorBridge::Instance().OnPlayEvent.Remove(this, &LevelEditorManager::OnEditorPlay);
    if (_editorRoot) _editorRoot->Destroy();
    // The emptied handle keeps a second Dispose from destroying the root twice.
    _editorRoot = {};
    editor::LevelEditorBridge::Instance().FilePicker = nullptr;
    editor::LevelEditorBridge::Instance().LessonMisfit = nullptr;
}

// Loading screen, start, then lifting of the blocks, in this order. StartTestPlay returns normally
// for an unreadable level too, so the blocks are lifted and the task completes in that case as
// well.
void StartGameFromEditorTask::Execute() {
    auto& scheduler = _injector.Require<IManageableTaskScheduler>();
    const auto sequence = std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{_injector.Require<ILoadingTasks>().ShowLoading(),
                             std::make_shared<ActionTask>(TaskAction(this, [this] { StartTestPlay(); })),
                             std::make_shared<ActionTask>(TaskAction(this, [this] {
                                 auto& bridge = _injector.Require<level::IZirur2Bridge>();
                                 bridge.SetIsInputBlock(false);
                                 bridge.SetIsZirur2Block(false);
                             }))});
    // Subscribed before the sequence is started, since it may finish within ExecuteImmediately.
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    scheduler.ExecuteImmediately(sequence);
}

void StartGameFromEditorTask::StartTestPlay() {
    std::shared_ptr<engine::LevelConfig> config;
    try {
        // Parsed before anything else is touched, so a failure leaves the variant, the engine's
        // level and the game state as they were.
        config = _levelEditorManager->ConfigJson();
    } catch (const std::exception& error) {
        // The editor stays where it was; nothing of the edited level is lost.
        Console::Warning("The edited level cannot be played: {}", error.what());
        // The sequence has already shown the loading screen; without this it would stay over the
        // editor.
        _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(
            _injector.Require<ILoadingTasks>().HideLoading());
        return;
    }
    auto& bridge = _injector.Require<level::IZirur2Bridge>();
    auto& difficulty = _injector.Require<map::IDynamicDifficultyAdjustmentsManager>();
    // The board keeps this variant for the whole test play; the map's record of its levels' variants stays as it was.
    bridge.SetConfigIndex(difficulty.CalculateAlternateColorConfigIndex(_levelEditorManager->Attempts()));
    // The engine gets the level before the switch, so that it is there when the Game state begins.
    // The config is moved from and must not be used afterwards.
    engine::Zirur2Events::Instance().SetConfig(std::move(config), true);
    _gameStateManager->SetCurrent(GameState::Game);
}

void StartLevelEditorTask::Execute() {
    // Every booster counts as unlocked in the editor, until the configuration is read again.
    persistence::ConfigJson& config = _localDataManager->EditableConfig();
    config.eraserTutorial = config.colorMagnetTutorial = config.rollingPinTutorial = config.boxOfSodaTutorial = 0;
    auto& scheduler = _injector.Require<IManageableTaskScheduler>();
    const auto sequence = std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{_injector.Require<ILoadingTasks>().ShowLoading(),
                             std::make_shared<ActionTask>(TaskAction(this,
                                                                     [this] {
                                                                         if (_windowToClose != ui::WindowId::UNDEFINED)
                                                                             _windowsManager->Close(_windowToClose);
                                                                     })),
                             std::make_shared<ActionTask>(TaskAction(this, [this] {
                                 // The index is passed on before the state changes, so the editor
                                 // opens on the level selected in the game. Without a bridge the
                                 // editor keeps the index it had.
                                 if (const auto* bridge = _injector.Get<level::IZirur2Bridge>())
                                     _levelEditorManager->SetSelectedLevelIndex(bridge->Zirur2SelectedIndex());
                                 _gameStateManager->SetCurrent(GameState::LevelEditor);
                             }))});
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    scheduler.ExecuteImmediately(sequence);
}

}  // namespace hv::game
