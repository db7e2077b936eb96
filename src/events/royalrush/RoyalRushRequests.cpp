/*
 * Builds the address and body of the two royal rush requests that do not take them from a shared
 * event task.
 */
#include "events/royalrush/RoyalRushRequests.hpp"

#include "platform/device/Device.hpp"

namespace hv::events {

namespace Endpoints = persistence::ServerConstants;

auto RoyalRushGetEventActivityServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::ROYAL_RUSH_EVENT_ACTIVE, .requestDTO = {Ids(), AppInfo::Version()}};
}

auto RoyalRushItemsPutServerTask::Content() -> RequestContent {
    // Sends the amounts fixed at construction.
    return {.URI = Endpoints::ROYAL_RUSH_ITEMS_PUT, .requestDTO = {Ids(), _eventId, _result}};
}

}  // namespace hv::events
