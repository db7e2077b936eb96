/*
 * Wraps the royal rush's server calls as tasks whose outcome the caller reads from the finished
 * task. A request supplies its address either through Content or as a template argument of a
 * shared base. On success OnSuccessCallback copies the answer into a public member; on failure
 * that member keeps its initial value, which is how the caller tells the two apart.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"
#include "events/leaderboard/EventRequestTasks.hpp"

// The royal rush's five requests. None is replayed after a failure; each keeps its result for the caller.
namespace hv::events {

class RoyalRushGetEventActivityServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushGetEventsAvailabilityRequestDTO,
                                                    persistence::RoyalRushGetEventsAvailabilityResposeDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;
    // Still unset after the task ends when the request did not succeed.
    std::optional<std::vector<persistence::RoyalRushEventData>> Events;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::RoyalRushGetEventsAvailabilityResposeDTO& response) override {
        Events = response.Events;
    }
};

class RoyalRushGetLeaderboardServerTask final
    : public EventServerTask<persistence::RoyalRushLeaderboardGetRequestDTO,
                             persistence::RoyalRushLeaderboardGetResponseDTO,
                             persistence::ServerConstants::ROYAL_RUSH_GET_LEADERBOARD> {
public:
    using EventServerTask::EventServerTask;
    std::optional<persistence::RoyalRushLeaderboardGetResponseDTO> Leaderboard;

private:
    void OnSuccessCallback(const persistence::RoyalRushLeaderboardGetResponseDTO& response) override {
        Leaderboard = response;
    }
};

class RoyalRushItemsPutServerTask final
    : public persistence::AbstractServerRequestTask<persistence::RoyalRushItemsPutRequestDTO,
                                                    persistence::ResponseDTOBase> {
public:
    // Count, level and stars are all ints, so swapped arguments compile unnoticed. With count 2,
    // level 5 and stars 3, the task reads 2 and 3 as undelivered until it succeeds, then 0 and 0.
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
    // The answer's content is not needed: success alone means that both amounts arrived, so they
    // are cleared together.
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { TicketsToAdd = StarsToAdd = 0; }
    int64_t _eventId;
    // A copy apart from the public counters, so clearing those does not alter what is sent.
    persistence::RoyalRushResultDTO _result;
};

class RoyalRushPositionGetServerTask final
    : public EventServerTask<persistence::RoyalRushPositionGetRequestDTO, persistence::RoyalRushPositionGetResponseDTO,
                             persistence::ServerConstants::ROYAL_RUSH_POSITION_GET> {
public:
    using EventServerTask::EventServerTask;
    std::optional<persistence::RoyalRushPositionGetResponseDTO> Position;

private:
    void OnSuccessCallback(const persistence::RoyalRushPositionGetResponseDTO& response) override {
        Position = response;
    }
};

// Adds no result member of its own; only the record type and the address differ from the shared
// task.
class RoyalRushRewardStatusSetServerTask final
    : public RewardsSetServerTask<persistence::RoyalRushRewardsSetRequestDTO,
                                  persistence::ServerConstants::ROYAL_RUSH_REWARD_STATUS_SET> {
public:
    using RewardsSetServerTask::RewardsSetServerTask;
};

}  // namespace hv::events
