/*
 * Ties the tournament's request and response DTOs to server tasks that a caller runs and then
 * reads through a public field. Tasks built on AbstractServerRequestTask supply their address and
 * body through Content(), while those built on EventServerTask or RewardsSetServerTask take the
 * address as a template argument. Results are written in the success callbacks, so a field that
 * still has its initial value means that no answer has filled it.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"
#include "events/leaderboard/EventRequestTasks.hpp"

// The team tournament's six requests. None is replayed after a failure; each keeps its result for the caller.
namespace hv::events {

class TopTeamGetEventActivityServerTask final
    : public persistence::AbstractServerRequestTask<persistence::TopTeamGetEventsAvailabilityRequestDTO,
                                                    persistence::TopTeamGetEventsAvailabilityResposeDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;
    /// None after a failure.
    std::optional<std::vector<persistence::TopTeamEventData>> Events;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::TopTeamGetEventsAvailabilityResposeDTO& response) override;
};

class TopTeamGetTournamentServerTask final
    : public EventServerTask<persistence::TopTeamTournamentGetRequestDTO, persistence::TopTeamTournamentGetResponseDTO,
                             persistence::ServerConstants::TOP_TEAM_TOURNAMENT_GET> {
public:
    using EventServerTask::EventServerTask;
    // Empty until the success callback runs, so a caller must check it before use.
    std::optional<persistence::TopTeamsDTO> TopTeamsDto;

private:
    void OnSuccessCallback(const persistence::TopTeamTournamentGetResponseDTO& response) override {
        TopTeamsDto = response.TopTeams;
    }
};

class TopTeamGetLeagueServerTask final : public EventServerTask<persistence::TopTeamLeagueGetRequestDTO,
                                                                persistence::ClientLeaguesPlayersTopTeamGetResponseDTO,
                                                                persistence::ServerConstants::TOP_TEAM_LEAGUE_GET> {
public:
    using EventServerTask::EventServerTask;
    // The team from the league answer; empty until the success callback runs, so check it first.
    std::optional<persistence::TeamDTO> TeamDto;

private:
    void OnSuccessCallback(const persistence::ClientLeaguesPlayersTopTeamGetResponseDTO& response) override {
        TeamDto = response.Team;
    }
};

class TopTeamItemsPutStatusServerTask final
    : public persistence::AbstractServerRequestTask<persistence::TopTeamItemsPutRequestDTO,
                                                    persistence::ResponseDTOBase> {
public:
    // The count is stored twice: _count is what the body sends, TicketsToAdd what is still owed.
    // With a count of 5 the caller reads 5 after a failure and 0 after success, and can keep the
    // remainder for a later attempt.
    TopTeamItemsPutStatusServerTask(IInjector& injector, int64_t eventId, int count)
        : AbstractServerRequestTask(injector), TicketsToAdd(count), _eventId(eventId), _count(count) {}
    /// The stars not delivered: 0 after success.
    int TicketsToAdd;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::ResponseDTOBase&) override { TicketsToAdd = 0; }
    int64_t _eventId;
    // Kept apart from TicketsToAdd, so the amount in the body does not depend on the callback that
    // zeroes the other field.
    int _count;
};

class TopTeamGetRewardStatusServerTask final
    : public persistence::AbstractServerRequestTask<persistence::TopTeamGetRewardStatusRequestDTO,
                                                    persistence::TopTeamGetRewardStatusResposeDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;
    /// The smallest event id whose reward is not handed out; 0 for none or after a failure.
    int64_t EventID = 0;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::TopTeamGetRewardStatusResposeDTO& response) override;
};

// Adds only the DTO and the address; the constructors and the handling of the answer are
// inherited.
class TopTeamSetRewardStatusServerTask final
    : public RewardsSetServerTask<persistence::TopTeamRewardsSetRequestDTO,
                                  persistence::ServerConstants::TOP_TEAM_REWARD_STATUS_SET> {
public:
    using RewardsSetServerTask::RewardsSetServerTask;
};

}  // namespace hv::events
