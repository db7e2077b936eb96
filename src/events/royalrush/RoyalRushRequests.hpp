#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/requests/AbstractServerRequestTask.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"

// The royal rush's five requests. None is replayed after a failure; each keeps its result for the caller.
namespace hv::events {

class RoyalRushGetEventActivityServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushGetEventsAvailabilityRequestDTO,
                                                    persistence::RoyalRushGetEventsAvailabilityResposeDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;
    std::optional<std::vector<persistence::RoyalRushEventData>> Events;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::RoyalRushGetEventsAvailabilityResposeDTO& response) override {
        Events = response.Events;
    }
};

class RoyalRushGetLeaderboardServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushLeaderboardGetRequestDTO,
                                                    persistence::RoyalRushLeaderboardGetResponseDTO> {
public:
    RoyalRushGetLeaderboardServerTask(IInjector& injector, int64_t eventId)
        : AbstractServerRequestTask(injector), _eventId(eventId) {}
    std::optional<persistence::RoyalRushLeaderboardGetResponseDTO> Leaderboard;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::RoyalRushLeaderboardGetResponseDTO& response) override {
        Leaderboard = response;
    }
    int64_t _eventId;
};

class RoyalRushItemsPutServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushItemsPutRequestDTO,
                                                    persistence::ResponseDTOBase> {
public:
    RoyalRushItemsPutServerTask(IInjector& injector, int64_t eventId, int count, int level, int stars)
        : AbstractServerRequestTask(injector),
          TicketsToAdd(count),
          StarsToAdd(stars),
          _eventId(eventId),
          _result{count, level, stars} {}
    /// What was not delivered: 0 after success.
    int TicketsToAdd;
    int StarsToAdd;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { TicketsToAdd = StarsToAdd = 0; }
    int64_t _eventId;
    persistence::RoyalRushResultDTO _result;
};

class RoyalRushPositionGetServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushPositionGetRequestDTO,
                                                    persistence::RoyalRushPositionGetResponseDTO> {
public:
    RoyalRushPositionGetServerTask(IInjector& injector, int64_t eventId)
        : AbstractServerRequestTask(injector), _eventId(eventId) {}
    std::optional<persistence::RoyalRushPositionGetResponseDTO> Position;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::RoyalRushPositionGetResponseDTO& response) override {
        Position = response;
    }
    int64_t _eventId;
};

class RoyalRushRewardStatusSetServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushRewardsSetRequestDTO,
                                                    persistence::ResponseDTOBase> {
public:
    RoyalRushRewardStatusSetServerTask(IInjector& injector, std::vector<int64_t> eventIds)
        : AbstractServerRequestTask(injector), _eventIds(std::move(eventIds)) {}
    bool IsAccepted = false;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { IsAccepted = true; }
    std::vector<int64_t> _eventIds;
};

}  // namespace hv::events
