#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Guid.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

editor::LevelEditorContextRoot* FindEditor() {
    for (auto* editor : Scene::FindComponents<editor::LevelEditorContextRoot>())
        if (editor->Context()) return editor;
    return nullptr;
}

}  // namespace

std::vector<std::string> EditorSignInAsRoot() {
    return {"tap TopBar/Settings",
            "until idle",
            "tap AuthSettings/ChangeUser",
            "until idle",
            "tap UserCredentialsPopUp/Box/Body/UserName",
            "type root",
            "tap UserCredentialsPopUp/Box/Body/Password",
            "type mupz4",
            "tap UserCredentialsPopUp/Box/Body/Submit",
            "until idle",
            "tap SettingsPopUp/Box/Close",
            "until idle"};
}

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
    // As the library's add button does: a new level in the sandbox block, then opened for editing.
    driver.Add("editor new level", [&driver] {
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        editor::SignalHub& signals = root->Context()->Signals();
        std::string created;
        const Tracked listener;
        signals.Get<editor::LevelCreatedSignal>().AddOnce(
            &listener, [&created](const editor::LevelPtr& level) { created = level ? level->LevelGUID : ""; });
        signals.Get<editor::CreateLevelSignal>().Dispatch();
        try {
            driver.Until("the new level", [&] { return !created.empty(); });
        } catch (...) {
            signals.Get<editor::LevelCreatedSignal>().RemoveListener(&listener);
            throw;
        }
        signals.Get<editor::SelectLevelSignal>().Dispatch(created);
        driver.UntilIdle();
        return Value::Of({{"level", created}});
    });
    // Moves the sandbox's levels into a new block of the episodes, and lets the signed-in designer publish, so that
    // changed levels can be listed for publishing. The library is kept and shown as a sorting period leaves it.
    driver.Add("editor episode", [&driver] {
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        auto& injector = root->Context()->InjectionBinder();
        auto& library = injector.Require<editor::LevelsModel>();
        auto block = std::make_shared<editor::BlockModel>(NewGuid(), "Episode_1",
                                                          library.GetNewBlockOrder(std::string("Episode")));
        block->GameMode = "Episode";
        library.AddBlock(block);
        int order = 0;
        for (const editor::LevelPtr& level : library.FindSandboxLevels()) level->Sort(block->GUID, ++order);
        library.Commit();
        library.ClearCaches();
        auto unsaved = std::make_shared<std::optional<std::string>>();
        const auto noting = [unsaved](bool saved, const std::string& why) {
            if (!saved) *unsaved = why;
        };
        injector.Require<editor::ILevelBlocksService>().SaveLocalConfig(library.GenerateConfigDTO(), noting);
        auto& signals = root->Context()->Signals();
        signals.Get<editor::LevelBlocksChangedSignal>().Dispatch();
        signals.Get<editor::BlocksChangedSignal>().Dispatch();
        for (const editor::BlockPtr& each : library.Blocks()) signals.Get<editor::BlockChangedSignal>().Dispatch(each);
        // A user who may do everything keeps that: the mask of every right is a value of its own, not a bit among
        // the others.
        auto& auth = injector.Require<editor::AuthModel>();
        if (const std::optional<editor::User> user = auth.ActiveUser();
            user && !auth.IsUserHasPermission(user->GUID, editor::AuthPermissions::Publish))
            auth.SetUserPermissions(user->GUID, auth.GetUserPermissions(user->GUID) |
                                                    static_cast<int32_t>(editor::AuthPermissions::Publish));
        driver.UntilIdle();
        if (*unsaved) throw std::runtime_error("the library was not saved: " + **unsaved);
        return Value::Of({{"block", block->GUID}, {"levels", order}});
    });
    // The sync's pop-up as a first sync against an empty store shows it: every block and level only on the device.
    driver.Add("editor vcs changes", [&driver] {
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        auto& injector = root->Context()->InjectionBinder();
        const editor::LevelsConfigDTO library = injector.Require<editor::LevelsModel>().GenerateConfigDTO();
        auto& model = injector.Require<editor::VCSModel>();
        model.ClearChanges();
        for (const auto& block : library.Blocks)
            model.SetBlockChangesStatus(
                std::make_shared<editor::VCSBlockChangesDTO>(editor::VCSBlockChangesDTO{block, {}}),
                editor::VCSChangesStatus::Remote);
        for (const auto& level : library.Levels)
            model.SetLevelChangesStatus(
                std::make_shared<editor::VCSLevelChangesDTO>(editor::VCSLevelChangesDTO{level, {}}),
                editor::VCSChangesStatus::Remote);
        root->Context()->Signals().Get<editor::VCSChangesRequestedSignal>().Dispatch();
        driver.UntilIdle();
        return Value::Of({{"blocks", static_cast<int64_t>(library.Blocks.size())},
                          {"levels", static_cast<int64_t>(library.Levels.size())}});
    });
    // A sorting period of that many minutes, as a granted sorting lock opens it.
    driver.Add("editor sorting", [&driver](Arguments& arguments) {
        const auto minutes = static_cast<int>(arguments.Number("minutes", 1, 24 * 60));
        arguments.End();
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        const DateTime end = Clock::UtcNow() + std::chrono::minutes(minutes);
        root->Context()->Signals().Get<editor::SortingBlockLevelsStartedSignal>().Dispatch(end.UnixSeconds());
        driver.UntilIdle();
        return Value::Of({{"until", end.ToIso()}});
    });
    // As a tap on a row of the library does: opens the level shown with that number, the first in block order.
    driver.Add("editor open level", [&driver](Arguments& arguments) {
        const int number = static_cast<int>(arguments.Number("the level's number", 1, 100000));
        arguments.End();
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        auto& library = root->Context()->InjectionBinder().Require<editor::LevelsModel>();
        for (const editor::BlockPtr& block : library.Blocks()) {
            if (block->IsCDN()) continue;
            for (const editor::LevelPtr& level : library.FindBlockLevels(block->GUID)) {
                if (library.CalculateLevelIndex(level->LevelGUID, false) + 1 != number) continue;
                root->Context()->Signals().Get<editor::SelectLevelSignal>().Dispatch(level->LevelGUID);
                driver.UntilIdle();
                return Value::Of({{"level", level->LevelGUID}, {"block", block->Name}});
            }
        }
        throw std::runtime_error("the library has no level " + std::to_string(number));
    });
    // Opens the overlay of a long operation, as the start of one does, and leaves it open: what else shows meanwhile
    // can be looked at.
    driver.Add("editor busy", [] {
        editor::LevelEditorContextRoot* root = FindEditor();
        if (!root) throw std::runtime_error("the level editor is not open");
        root->Context()->Signals().Get<editor::ContiniousOperationStartedSignal>().Dispatch();
        return Value::Of({{"overlay", "Starting"}});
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
