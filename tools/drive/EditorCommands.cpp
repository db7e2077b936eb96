#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "editor/shell/LevelEditorContextRoot.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

editor::LevelEditorContextRoot* FindEditor() {
    for (auto* editor : Scene::FindComponents<editor::LevelEditorContextRoot>())
        if (editor->Context()) return editor;
    return nullptr;
}

}  // namespace

void AddEditorCommands(Driver& driver, const DrivenGame& game) {
    // As the board cheats' button does: the loading screen, the editor's state, and the editor at rest.
    driver.Add("editor", [&driver, game] {
        auto& states = game.Require<game::IGameStateManager>();
        if (!states.IsCurrent(game::GameState::LevelEditor)) {
            auto& flow = game.Require<game::ILevelEditorStateFlowManager>();
            game.Require<IManageableTaskScheduler>().ExecuteImmediately(
                flow.StartLevelEditorTask(ui::WindowId::UNDEFINED));
            driver.Until("the level editor",
                         [&] { return states.IsCurrent(game::GameState::LevelEditor) && FindEditor(); });
        }
        driver.UntilIdle();
        return Value::Of({{"editor", FindEditor() ? "open" : "missing"}});
    });
    // Leaves the editor for the map, as the game does when the designer is done.
    driver.Add("editor leave", [&driver, game] {
        auto& states = game.Require<game::IGameStateManager>();
        if (!states.IsCurrent(game::GameState::LevelEditor)) throw std::runtime_error("the level editor is not open");
        states.SetCurrent(game::GameState::Main);
        driver.Until("the map", [&] { return !FindEditor() && states.IsCurrent(game::GameState::Main); });
        driver.UntilIdle();
        return Value::Of({{"editor", "closed"}});
    });
}

}  // namespace hv::drive
