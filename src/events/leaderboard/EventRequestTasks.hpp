#pragma once

#include <cstdint>
#include <vector>

#include "contracts/persistence/requests/AbstractServerRequestTask.hpp"

// What the team tournament's and the royal rush's requests share: the ask about one event, and the mark that
// rewards were handed out.
namespace hv::events {

/// A request whose own content is one event's id.
template <class TRequest, class TResponse, const persistence::Endpoint& Uri>
class EventServerTask : public persistence::AbstractServerRequestTask<TRequest, TResponse> {
    using Base = persistence::AbstractServerRequestTask<TRequest, TResponse>;

public:
    EventServerTask(IInjector& injector, int64_t eventId) : Base(injector), _eventId(eventId) {}

protected:
    typename Base::RequestContent Content() override { return {.URI = Uri, .requestDTO = {this->Ids(), _eventId}}; }

private:
    int64_t _eventId;
};

/// Tells the server that the rewards of these events were handed out.
template <class TRequest, const persistence::Endpoint& Uri>
class RewardsSetServerTask : public persistence::AbstractServerRequestTask<TRequest, persistence::ResponseDTOBase> {
    using Base = persistence::AbstractServerRequestTask<TRequest, persistence::ResponseDTOBase>;

public:
    RewardsSetServerTask(IInjector& injector, std::vector<int64_t> eventIds)
        : Base(injector), _eventIds(std::move(eventIds)) {}
    /// The server has the mark.
    bool IsAccepted = false;

protected:
    typename Base::RequestContent Content() override { return {.URI = Uri, .requestDTO = {this->Ids(), _eventIds}}; }
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { IsAccepted = true; }

private:
    std::vector<int64_t> _eventIds;
};

}  // namespace hv::events
