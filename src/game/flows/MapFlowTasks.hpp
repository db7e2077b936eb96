#pragma once

#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "shell/assets/IPrefabManager.hpp"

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
namespace hv::economy {
class IAdsManager;
class IAdsOfferCommonRouter;
}  // namespace hv::economy
namespace hv::map {
class IKestruneMapNodeRenderManager;
class IMapEpisodeViewsManager;
class IMapNodeManager;
class MapEpisodeView;
}  // namespace hv::map
namespace hv::persistence {
class INetworkManager;
}
namespace hv::events {
class ITreasureChestManager;
}
namespace hv::rewards {
enum class ChestType;
}

namespace hv::game {

/// Loads one episode's backdrop and hands it to the map's renderer; it lasts until the backdrop is there.
class MapLoadEpisodeViewTask final : public AsyncTaskBase {
public:
    MapLoadEpisodeViewTask(IInjector& injector, std::string episodeId, bool isAsync, shell::PrefabPriority priority);

private:
    void Execute() override;
    void OnViewLoaded(const std::string& assetId, map::MapEpisodeView& episodeView);

    map::IMapEpisodeViewsManager& _mapEpisodeViewsManager;
    map::IKestruneMapNodeRenderManager* _nodeRenderManager;
    map::IMapNodeManager& _mapNodeManager;
    std::string _episodeId;
    bool _isAsync;
    shell::PrefabPriority _priority;
    std::string _assetId;
};

/// The advert after a won level, where the placement has one; it ends with the advert, or at once without one.
class InterstitialAdLevelCompleteTask final : public AsyncTaskBase {
public:
    InterstitialAdLevelCompleteTask(IInjector& injector, bool isHideAnimateRewards, bool isForceSyncCoins);

private:
    void Execute() override;
    void OnRouterDone(bool);

    economy::IAdsManager& _adsManager;
    persistence::INetworkManager& _networkManager;
    economy::IAdsOfferCommonRouter* _adsOfferCommonRouter;
    bool _isHideAnimateRewards;
    bool _isForceSyncCoins;
};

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

/// Shows the treasure chest's pending rewards, each chest type in its window followed by the flight to the HUD.
class TreasureChestRewardHierarchyPopUpsOpenSequenceTask final : public AsyncTaskBase {
public:
    static constexpr size_t RewardsPerWindow = 5;

    explicit TreasureChestRewardHierarchyPopUpsOpenSequenceTask(IInjector& injector);

private:
    void Execute() override;
    void ShowRewards();
    void OnRewardReceived(rewards::ChestType type);

    ui::IWindowsManager& _windowsManager;
    events::ITreasureChestManager& _treasureChestManager;
};

/// The treasure chest's step of the launch and after-level pop-ups: its window, after its pending rewards, or
/// nothing to show.
class RegularTreasureChestHierarchyPopUpsOpenSequenceTask final : public AsyncTaskBase {
public:
    RegularTreasureChestHierarchyPopUpsOpenSequenceTask(IInjector& injector,
                                                        std::shared_ptr<ui::SequenceData> sequence);

private:
    void Execute() override;
    void OpenTreasureChest();

    std::shared_ptr<ui::SequenceData> _sequence;
    ui::IWindowsManager& _windowsManager;
    events::ITreasureChestManager& _treasureChestManager;
    IInjector& _injector;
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
