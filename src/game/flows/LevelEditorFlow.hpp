#pragma once

#include <memory>
#include <string>

#include "contracts/editor/ILevelEditorManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "game/flows/AbstractStateFlowManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::game {

/// Sets the level editor up, and takes it down when the game leaves it.
class LevelEditorStateFlowManager final
    : public AbstractStateFlowManager<ILevelEditorStateFlowManager, LevelEditorFlowStates> {
public:
    LevelEditorStateFlowManager();

    void Load() override;
    void UnLoad() override;
    TaskPtr StartLevelEditorTask(ui::WindowId windowToClose) override;

private:
    void MapStates();

    Inject<editor::ILevelEditorManager> _levelEditorManager{this};
    Inject<ILoadingTasks> _loadingTasks{this};
    Inject<IInjector> _injector{this};
};

/// The game's side of the level editor: its root object, and the test plays that it asks for.
class LevelEditorManager final : public editor::ILevelEditorManager, public Tracked {
public:
    int SelectedLevelIndex() const override;
    void SetSelectedLevelIndex(int index) override;
    int Attempts() const override;
    std::string FileName() const override;
    std::string FilePath() const override;
    std::shared_ptr<engine::LevelConfig> ConfigJson() const override;
    bool IsEditorPlaying() const override;
    void Load() override;
    void RaiseOnEdit() override;
    void Dispose() override;

private:
    void OnEditorPlay();

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Handle<SceneObject> _editorRoot;
};

/// Shows the loading screen and starts a test play of the edited level.
class StartGameFromEditorTask final : public AsyncTaskBase {
public:
    explicit StartGameFromEditorTask(IInjector& injector) : _injector(injector) { _injector.Inject(*this); }

private:
    void Execute() override;
    /// Plays the edited level with the difficulty variant of the editor's attempt.
    void StartTestPlay();

    IInjector& _injector;
    Inject<IGameStateManager> _gameStateManager{this};
    Inject<editor::ILevelEditorManager> _levelEditorManager{this};
};

/// Enters the level editor from the game, closing a window first unless it is UNDEFINED.
class StartLevelEditorTask final : public AsyncTaskBase {
public:
    StartLevelEditorTask(IInjector& injector, ui::WindowId windowToClose)
        : _injector(injector), _windowToClose(windowToClose) {
        _injector.Inject(*this);
    }

private:
    void Execute() override;

    IInjector& _injector;
    ui::WindowId _windowToClose;
    Inject<IGameStateManager> _gameStateManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<editor::ILevelEditorManager> _levelEditorManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
};

}  // namespace hv::game
