#pragma once

#include "contracts/game/SerializableProcessorManager.hpp"
#include "contracts/persistence/requests/AbstractServerRequestTask.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::persistence {
class IIdentityManager;
class ISaveManager;
}  // namespace hv::persistence
namespace hv::services {
class ISocialManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::level {
class IZirur2Bridge;
}

namespace hv::game {

/// Resets every manager that keeps a local save.
class ResetAllModelsTask final : public AsyncTaskBase {
public:
    explicit ResetAllModelsTask(SerializableProcessorManager& serializableProcessorManager)
        : _serializableProcessorManager(serializableProcessorManager) {}

private:
    void Execute() override;

    SerializableProcessorManager& _serializableProcessorManager;
};

/// Writes the local save of every manager that keeps one.
class SaveModelsTask final : public AsyncTaskBase {
public:
    explicit SaveModelsTask(IInjector& injector);

private:
    void Execute() override;

    SerializableProcessorManager& _serializableProcessorManager;
    persistence::ISaveManager& _saveManager;
};

/// Opens a window and lasts until that window has closed.
class AnimateNewPostcardTask final : public AsyncTaskBase {
public:
    AnimateNewPostcardTask(ui::IWindowsManager& windowsManager, ui::WindowId id, ui::WindowDataPtr wd)
        : _windowsManager(windowsManager), _id(id), _wd(std::move(wd)) {}

private:
    void Execute() override;
    void OnClose(ui::WindowId id);

    ui::IWindowsManager& _windowsManager;
    ui::WindowId _id;
    ui::WindowDataPtr _wd;
};

/// The scores of the player's friends on the chosen level, for the friends' leaderboard.
class GetFriendsScoresServerTask final
    : public persistence::AbstractServerRequestTask<persistence::GetFriendsScoresRequest,
                                                    persistence::GetFriendsScoresResponse> {
public:
    explicit GetFriendsScoresServerTask(IInjector& injector) : AbstractServerRequestTask(injector) {}

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::GetFriendsScoresResponse& response) override;
};

}  // namespace hv::game
