#include "events/royalrush/RoyalRushRequests.hpp"

#include "platform/device/Device.hpp"

namespace hv::events {

namespace Endpoints = persistence::ServerConstants;

auto RoyalRushGetEventActivityServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_EVENT_ACTIVE, .requestDTO = {Ids(), AppInfo::Version()}};
}

auto RoyalRushGetLeaderboardServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_GET_LEADERBOARD, .requestDTO = {Ids(), _eventId}};
}

auto RoyalRushItemsPutServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_ITEMS_PUT, .requestDTO = {Ids(), _eventId, _result}};
}

auto RoyalRushPositionGetServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_POSITION_GET, .requestDTO = {Ids(), _eventId}};
}

auto RoyalRushRewardStatusSetServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_REWARD_STATUS_SET, .requestDTO = {Ids(), _eventIds}};
}

}  // namespace hv::events
