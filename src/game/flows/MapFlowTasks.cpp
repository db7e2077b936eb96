/*
 * Holds single steps that the map and level flows wait for: loading a backdrop, showing an advert
 * or a window, saving, and asking the server for scores. A step starts its work in Execute and
 * completes there or later, from an event or a window's callback. Those that listen to an event
 * subscribe before they trigger the work and unsubscribe before they complete. The two treasure
 * chest tasks work together: the pop-up step runs the reward step first when it finds prizes
 * waiting, then opens the chest's window. The friends' scores end up in the social connection.
 */
#include "game/flows/MapFlowTasks.hpp"

#include <charconv>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IconRouters.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv::game {
namespace {

constexpr char OwnNetwork[] = "fb";

}  // namespace

// The renderer is cast to the game's own type here, but a failed cast is kept as null and reported
// only when the task runs.
MapLoadEpisodeViewTask::MapLoadEpisodeViewTask(IInjector& injector, std::string episodeId, bool isAsync,
                                               shell::PrefabPriority priority)
    : _mapEpisodeViewsManager(injector.Require<map::IMapEpisodeViewsManager>()),
      _nodeRenderManager(
          dynamic_cast<map::IKestruneMapNodeRenderManager*>(&injector.Require<map::IMapNodeRenderManager>())),
      _mapNodeManager(injector.Require<map::IMapNodeManager>()),
      _episodeId(std::move(episodeId)),
      _isAsync(isAsync),
      _priority(priority) {}

// An unknown id and a node whose model is not an episode both give a null episode, and both throw
// before anything is subscribed or loaded.
void MapLoadEpisodeViewTask::Execute() {
    const std::shared_ptr<map::MapNode> node = map::HVMapNodeExtensions::FindEpisode(_mapNodeManager, _episodeId);
    const auto* episode = node ? dynamic_cast<const map::MapEpisode*>(node->Model.get()) : nullptr;
    if (!episode) throw std::logic_error("There is no episode \"" + _episodeId + "\" on the map");
    if (!_nodeRenderManager) throw std::logic_error("The map's renderer is not the game's own");
    _assetId = episode->Meta.AssetName;
    // Subscribed before the load is asked for, so that a view which is ready at once, within the
    // call, is not missed.
    _mapEpisodeViewsManager.OnViewLoadedEvent.Add(this, &MapLoadEpisodeViewTask::OnViewLoaded);
    _mapEpisodeViewsManager.LoadMapEpisodeView(_assetId, _isAsync, _priority);
}

void MapLoadEpisodeViewTask::OnViewLoaded(const std::string& assetId, map::MapEpisodeView& episodeView) {
    // The event is shared by the views of the map, so a load of another asset leaves this task
    // waiting.
    if (assetId != _assetId) return;
    // Unsubscribed before completion, so that a later load of the same asset cannot bind and
    // complete a second time.
    _mapEpisodeViewsManager.OnViewLoadedEvent.RemoveAll(this);
    _nodeRenderManager->BindEpisodeView(assetId, episodeView);
    SetCompleted();
}

InterstitialAdLevelCompleteTask::InterstitialAdLevelCompleteTask(IInjector& injector, bool isHideAnimateRewards,
                                                                 bool isForceSyncCoins)
    : _adsManager(injector.Require<economy::IAdsManager>()),
      _networkManager(injector.Require<persistence::INetworkManager>()),
      _adsOfferCommonRouter(injector.Get<economy::IAdsOfferCommonRouter>()),
      _isHideAnimateRewards(isHideAnimateRewards),
      _isForceSyncCoins(isForceSyncCoins) {}

void InterstitialAdLevelCompleteTask::Execute() {
    constexpr economy::AdsPlacementId Placement = economy::AdsPlacementId::LevelComplete;
    // A missing router, connection or placement ends the step at once, so the flow is not held up
    // by an advert that cannot show.
    if (!_adsOfferCommonRouter || !_networkManager.IsInternetAvailable() ||
        !_adsManager.IsPlacementAvailable(Placement)) {
        SetCompleted();
        return;
    }
    _adsOfferCommonRouter->OnDoneEvent.Add(this, &InterstitialAdLevelCompleteTask::OnRouterDone);
    // The router takes its settings from these fields, not from arguments, so they have to be
    // written before Navigate.
    _adsOfferCommonRouter->Placement = Placement;
    _adsOfferCommonRouter->IsShowOffer = false;
    _adsOfferCommonRouter->IsHideAnimateRewards = _isHideAnimateRewards;
    _adsOfferCommonRouter->IsForceSyncCoins = _isForceSyncCoins;
    _adsOfferCommonRouter->Navigate();
}

// The flag is ignored: the flow goes on whatever the router reports.
void InterstitialAdLevelCompleteTask::OnRouterDone(bool) {
    _adsOfferCommonRouter->OnDoneEvent.RemoveAll(this);
    SetCompleted();
}

void ResetAllModelsTask::Execute() {
    for (persistence::ISavableManager* manager : _serializableProcessorManager.SerializableManagers) manager->Reset();
    SetCompleted();
}

SaveModelsTask::SaveModelsTask(IInjector& injector)
    : _serializableProcessorManager(injector.Require<SerializableProcessorManager>()),
      _saveManager(injector.Require<persistence::ISaveManager>()) {}

void SaveModelsTask::Execute() {
    std::vector<persistence::ISavableManager*> models;
    // Null entries are left out, so Save gets only pointers to managers.
    for (persistence::ISavableManager* manager : _serializableProcessorManager.SerializableManagers) {
        if (manager) models.push_back(manager);
    }
    _saveManager.Save(models);
    SetCompleted();
}

void AnimateNewPostcardTask::Execute() {
    _windowsManager.CLOSE.Add(this, &AnimateNewPostcardTask::OnClose);
    _windowsManager.Open(_id, _wd);
}

// CLOSE reports windows by id, and the close of a window other than the awaited one is passed
// over.
void AnimateNewPostcardTask::OnClose(ui::WindowId id) {
    if (id != _id) return;
    _windowsManager.CLOSE.Remove(this, &AnimateNewPostcardTask::OnClose);
    SetCompleted();
}

TreasureChestRewardHierarchyPopUpsOpenSequenceTask::TreasureChestRewardHierarchyPopUpsOpenSequenceTask(
    IInjector& injector)
    : _windowsManager(injector.Require<ui::IWindowsManager>()),
      _treasureChestManager(injector.Require<events::ITreasureChestManager>()) {}

void TreasureChestRewardHierarchyPopUpsOpenSequenceTask::Execute() {
    if (!_treasureChestManager.IsAvailable() || !_treasureChestManager.HasPendingRewards()) {
        SetCompleted();
        return;
    }
    ShowRewards();
}

void TreasureChestRewardHierarchyPopUpsOpenSequenceTask::ShowRewards() {
    // There must be a pending entry here; Execute and the animation's callback both ask
    // HasPendingRewards first. A window takes up to five items of the first type, so twelve items
    // of one type come up as 5, 5 and 2.
    const auto& [type, items] = *_treasureChestManager.PendingRewards.begin();
    auto data = std::make_shared<rewards::RewardsWindowData>();
    data->Type = type;
    data->Rewards.assign(items.begin(),
                         items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), RewardsPerWindow)));
    data->IgnoreRewardDispatch = true;
    // The type is copied into the callback, because the entry that the binding refers to may be
    // erased before the task is done.
    data->OnRewardReceived = {
        this, [this, type = type](const std::vector<persistence::RewardItem>&) { OnRewardReceived(type); }};
    _windowsManager.Open(ui::WindowId::REWARDS, data);
}

void TreasureChestRewardHierarchyPopUpsOpenSequenceTask::OnRewardReceived(rewards::ChestType type) {
    // A chest with more than fits into one window shows the rest in the next.
    auto& pending = _treasureChestManager.PendingRewards;
    if (auto* items = pending.Find(type)) {
        // What the window showed is removed only now that it was received. With exactly five items
        // the size is not above the limit, so the type goes altogether and no empty window
        // follows.
        if (items->size() > RewardsPerWindow)
            items->erase(items->begin(), items->begin() + RewardsPerWindow);
        else
            pending.erase(type);
    }
    auto animation = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
    // Closes the loop: the next window waits for this flight to end, and the task completes when
    // no reward is left.
    animation->Callback = {this, [this] {
                               if (_treasureChestManager.HasPendingRewards())
                                   ShowRewards();
                               else
                                   SetCompleted();
                           }};
    _windowsManager.Open(ui::WindowId::ACHIEVE_REWARD, animation);
}

RegularTreasureChestHierarchyPopUpsOpenSequenceTask::RegularTreasureChestHierarchyPopUpsOpenSequenceTask(
    IInjector& injector, std::shared_ptr<ui::SequenceData> sequence)
    : _sequence(std::move(sequence)),
      _windowsManager(injector.Require<ui::IWindowsManager>()),
      _treasureChestManager(injector.Require<events::ITreasureChestManager>()),
      _injector(injector) {}

void RegularTreasureChestHierarchyPopUpsOpenSequenceTask::Execute() {
    const auto& chest = _treasureChestManager;
    if (chest.IsAvailable() && chest.IsActive() && !chest.IsPresented()) {
        // The window reports through the sequence.
        OpenTreasureChest();
        return;
    }
    if (chest.IsAvailable() && chest.HasPendingRewards()) {
        const auto rewards = std::make_shared<TreasureChestRewardHierarchyPopUpsOpenSequenceTask>(_injector);
        // The chest's window opens only when the reward step has completed, so it does not come up
        // over the prizes.
        rewards->Complete.Add(this, [this] { OpenTreasureChest(); });
        _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(rewards);
        return;
    }
    // With nothing to show, the sequence hears an abort if someone listens for it. This is the one
    // path on which the task completes itself; on the others the window is given the sequence to
    // report to.
    if (_sequence && _sequence->ABORTED) _sequence->ABORTED();
    SetCompleted();
}

void RegularTreasureChestHierarchyPopUpsOpenSequenceTask::OpenTreasureChest() {
    // The window is told of at least one chest: 0 received gives 1, 3 received gives 3.
    auto data = std::make_shared<rewards::TreasureChestWindowData>(std::max(_treasureChestManager.ReceivedChests(), 1));
    data->Sequence = _sequence;
    _windowsManager.Open(ui::WindowId::TREASURE_CHEST, data);
}

auto GetFriendsScoresServerTask::Content() -> RequestContent {
    persistence::GetFriendsScoresRequest request;
    // Assigning through the base fills in just the common identity part of the request and leaves
    // the level and friends to the lines below.
    static_cast<persistence::RequestDTOBase&>(request) = Ids();
    request.Level = Require<level::IZirur2Bridge>().Zirur2SelectedIndex();
    for (const services::UserServiceData& friendData : Require<services::ISocialServiceConnection>().FriendsData())
        request.Friends.push_back(std::to_string(friendData.ID));
    // The player's own id goes in after the friends' ids, so that the answer can hold the own
    // score as well; OnSuccessCallback recognises it by the same id.
    request.Friends.push_back(Require<services::ISocialManager>().GetSocialId(OwnNetwork));
    return {.URI = persistence::ServerConstants::GET_FRIENDS_SCORES, .requestDTO = std::move(request)};
}

void GetFriendsScoresServerTask::OnSuccessCallback(const persistence::GetFriendsScoresResponse& response) {
    using persistence::RequestStatus;
    // With another status the method leaves before it touches the scores that the connection
    // holds.
    if (response.Status != RequestStatus::Success && response.Status != RequestStatus::Attached) return;
    auto& connection = Require<services::ISocialServiceConnection>();
    const std::string ownId = Require<services::ISocialManager>().GetSocialId(OwnNetwork);
    const std::vector<services::UserServiceData> friends = connection.FriendsData();
    persistence::FriendsScoreDTO scores;
    for (const auto& [id, score] : response.Scores) {
        std::string name;
        if (id == ownId) {
            if (const services::UserServiceData* own = connection.GetUserData()) name = own->userName;
        } else {
            int64_t number = 0;
            const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
            // The whole id must be a number. For "12a" the parser stops at the letter with 12
            // already stored, and without this check the score would get the name of friend 12.
            const bool isNumber = error == std::errc() && end == id.data() + id.size();
            const auto known =
                std::ranges::find_if(friends, [&](const auto& one) { return isNumber && one.ID == number; });
            if (known != friends.end()) name = known->userName;
        }
        // A score whose name was not found stays in the list with an empty name.
        scores.Scores.push_back({score, std::move(name), id});
    }
    connection.SetFriendsScore(std::move(scores));
}

}  // namespace hv::game
