#pragma once

#include <cstdint>
#include <vector>

#include "contracts/requests/AbstractServerRequestTask.hpp"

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

/// Tells the server that the rewards of these events were handed out, under the request id that the outbox gave the
/// mark (`IOutbox`).
template <class TRequest, const persistence::Endpoint& Uri>
class RewardsSetServerTask : public persistence::AbstractServerRequestTask<TRequest, persistence::ResponseDTOBase> {
    using Base = persistence::AbstractServerRequestTask<TRequest, persistence::ResponseDTOBase>;

public:
    RewardsSetServerTask(IInjector& injector, std::vector<int64_t> eventIds, std::string requestId)
        : Base(injector), _eventIds(std::move(eventIds)), _requestId(std::move(requestId)) {}
    /// The server has the mark.
    bool IsAccepted = false;
    /// The server answered, with the mark or with a refusal; without an answer the mark waits for the next start.
    bool IsAnswered = false;

protected:
    typename Base::RequestContent Content() override {
        TRequest request{this->Ids(), _eventIds};
        request.RequestId = _requestId;
        return {.URI = Uri, .requestDTO = std::move(request)};
    }
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { IsAccepted = IsAnswered = true; }
    void OnServerSideTypedErrorCallback() override { IsAnswered = true; }

private:
    std::vector<int64_t> _eventIds;
    std::string _requestId;
};

}  // namespace hv::events
