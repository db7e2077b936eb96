#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

// The golden-ticket league's requests. Each completes after its answer, good or bad; a failure leaves the empty
// results told below.

/// The running events. Only the first listed one counts.
class TopScoresGetEventActivityServerTask final
    : public AbstractServerRequestTask<TopScoresGetEventsAvailabilityRequestDTO,
                                       TopScoresGetEventsAvailabilityResposeDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

    /// Event id to seconds left, in the order of the answer; empty after a failure.
    std::optional<OrderedMap<int64_t, int64_t>> EventsExpireDates;
    int64_t EventId = 0;
    /// Seconds left of that event.
    int64_t EventExpireTS = 0;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TopScoresGetEventsAvailabilityResposeDTO& response) override;
};

class TopScoresAddTicketsServerTask final
    : public AbstractServerRequestTask<TopScoresAddTicketsRequestDTO, TopScoresAddTicketsResponseDTO> {
public:
    TopScoresAddTicketsServerTask(IInjector& injector, int64_t eventId, int tickets)
        : AbstractServerRequestTask(injector), TicketsToAdd(tickets), _eventId(eventId), _tickets(tickets) {}

    /// The tickets that the server has not taken: all that were sent until it answers well, then 0.
    int TicketsToAdd;
    /// 0 unless the server answered.
    int NewPosition = 0;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TopScoresAddTicketsResponseDTO& response) override;

    int64_t _eventId;
    int _tickets;
};

/// The player's group, padded with generated players to a full one and ranked by tickets. An answer without
/// players, group or type is kept as it came and ends the task aborted.
class TopScoresGetLeagueServerTask final
    : public AbstractServerRequestTask<TopScoresGetLeagueRequestDTO, TopScoresGetLeagueResponseDTO> {
public:
    TopScoresGetLeagueServerTask(IInjector& injector, int64_t eventId)
        : AbstractServerRequestTask(injector), _eventId(eventId) {}

    std::optional<TopScoresLeague> League;

    /// Pads `league` from `tables`, the table being chosen by the event id, and ranks it. Without tables the league
    /// is only ranked; a league without players is left as it is.
    static void Pad(TopScoresLeague& league, int64_t eventId, const std::vector<OrderedMap<std::string, int>>& tables);

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TopScoresGetLeagueResponseDTO& response) override;

    int64_t _eventId;
};

class TopScoresGetRewardsStatusServerTask final
    : public AbstractServerRequestTask<TopScoresGetRewardsStatusRequestDTO, TopScoresGetRewardsStatusResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

    /// Empty after a failure.
    std::optional<TopScoresRewardsMap> RewardsStatus;
    /// The last event, in the answer's order, whose rewards are not handed out; 0 for none.
    int64_t RewardEventId = 0;

    /// The last event of `status` that is not handed out, skipping `ignored`; 0 for none.
    static int64_t LastUndispatched(const TopScoresRewardsMap& status, const std::vector<int64_t>& ignored = {});

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TopScoresGetRewardsStatusResponseDTO& response) override;
};

class TopScoresSetRewardsStatusServerTask final
    : public AbstractServerRequestTask<TopScoresReportRewardsStatusRequestDTO,
                                       TopScoresReportRewardsStatusResponseDTO> {
public:
    /// With the request id that the outbox gave the mark (`IOutbox`), if it has one.
    TopScoresSetRewardsStatusServerTask(IInjector& injector, TopScoresRewardsMap status,
                                        std::optional<std::string> requestId = std::nullopt)
        : AbstractServerRequestTask(injector), _status(std::move(status)), _requestId(std::move(requestId)) {}
    TopScoresSetRewardsStatusServerTask(IInjector& injector, int64_t eventId, bool isDispatched)
        : AbstractServerRequestTask(injector) {
        _status[eventId] = isDispatched;
    }

    /// The server answered, with the marks or a refusal.
    bool IsAnswered = false;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TopScoresReportRewardsStatusResponseDTO&) override { IsAnswered = true; }
    void OnServerSideTypedErrorCallback() override { IsAnswered = true; }

    TopScoresRewardsMap _status;
    std::optional<std::string> _requestId;
};

/// Asks which rewards wait, and marks every one of them handed out under the outbox's request id. It completes also
/// when a request failed, and aborts only when it is aborted.
class TopScoresSetRewardsDispatchedTask final : public AsyncTaskBase {
public:
    TopScoresSetRewardsDispatchedTask(IInjector& injector, std::string requestId)
        : _injector(injector), _requestId(std::move(requestId)) {}

    /// The marks sent; empty when none was needed.
    TopScoresRewardsMap Sent;
    /// The server answered: it holds every reward handed out, or it answered the marks (or refused them). Without an
    /// answer the mark waits in the outbox for the next start.
    bool IsAnswered = false;

private:
    void Execute() override;
    void OnStatus(Task& task);

    IInjector& _injector;
    std::string _requestId;
    TaskPtr _current;
};

}  // namespace hv::persistence
