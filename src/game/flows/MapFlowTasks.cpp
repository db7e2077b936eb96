#include "game/flows/MapFlowTasks.hpp"

#include <charconv>

#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::game {
namespace {

constexpr char OwnNetwork[] = "fb";

}  // namespace

void ResetAllModelsTask::Execute() {
    for (persistence::ISavableManager* manager : _serializableProcessorManager.SerializableManagers) manager->Reset();
    SetCompleted();
}

SaveModelsTask::SaveModelsTask(IInjector& injector)
    : _serializableProcessorManager(injector.Require<SerializableProcessorManager>()),
      _saveManager(injector.Require<persistence::ISaveManager>()) {}

void SaveModelsTask::Execute() {
    std::vector<persistence::ISavableManager*> models;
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

void AnimateNewPostcardTask::OnClose(ui::WindowId id) {
    if (id != _id) return;
    _windowsManager.CLOSE.Remove(this, &AnimateNewPostcardTask::OnClose);
    SetCompleted();
}

auto GetFriendsScoresServerTask::Content() -> RequestContent {
    persistence::GetFriendsScoresRequest request;
    static_cast<persistence::RequestDTOBase&>(request) = Ids();
    request.Level = Require<level::IZirur2Bridge>().Zirur2SelectedIndex();
    for (const services::UserServiceData& friendData : Require<services::ISocialServiceConnection>().FriendsData())
        request.Friends.push_back(std::to_string(friendData.ID));
    request.Friends.push_back(Require<services::ISocialManager>().GetSocialId(OwnNetwork));
    return {.URI = persistence::ServerConstants::GET_FRIENDS_SCORES, .requestDTO = std::move(request)};
}

void GetFriendsScoresServerTask::OnSuccessCallback(const persistence::GetFriendsScoresResponse& response) {
    using persistence::RequestStatus;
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
            const bool isNumber = error == std::errc() && end == id.data() + id.size();
            const auto known =
                std::ranges::find_if(friends, [&](const auto& one) { return isNumber && one.ID == number; });
            if (known != friends.end()) name = known->userName;
        }
        scores.Scores.push_back({score, std::move(name), id});
    }
    connection.SetFriendsScore(std::move(scores));
}

}  // namespace hv::game
