/*
 * Asks the server for the running ticket events, the league and the state of the rewards, and
 * reports added tickets and handed-out rewards. The request tasks leave their results in public
 * fields, which keep their starting values when no good answer comes. The last task chains two of
 * the others: it fetches the reward marks and, if one is still open, sends them all back as handed
 * out.
 */
#include "contracts/requests/TopScoresRequestTasks.hpp"

#include <algorithm>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::persistence {

auto TopScoresGetEventActivityServerTask::Content() -> RequestContent {
    return {.URI = ServerConstants::TOP_SCORES_GET_PROGRESS, .requestDTO = {Ids()}, .repeatOnFail = true};
}

void TopScoresGetEventActivityServerTask::OnSuccessCallback(const TopScoresGetEventsAvailabilityResposeDTO& response) {
    // Filled before the list is read, so an answer without events leaves an empty map, while a
    // failure leaves no map at all.
    EventsExpireDates.emplace();
    // The first entry of an id wins; a repeated one does not change its seconds.
    for (const auto& event :
         response.Events.value_or(std::vector<TopScoresGetEventsAvailabilityResposeDTO::EventData>()))
        if (!EventsExpireDates->contains(event.EventId)) (*EventsExpireDates)[event.EventId] = event.SecondsLeft;
    if (EventsExpireDates->empty()) return;
    EventId = EventsExpireDates->begin()->first;
    EventExpireTS = EventsExpireDates->begin()->second;
}

auto TopScoresAddTicketsServerTask::Content() -> RequestContent {
    TopScoresAddTicketsRequestDTO request;
    // Assigns only the base part, which holds the ids; the request's own fields follow.
    static_cast<RequestDTOBase&>(request) = Ids();
    request.EventId = _eventId;
    request.TicketsCount = _tickets;
    return {.URI = ServerConstants::TOP_SCORES_INSERT_PROGRESS, .requestDTO = request};
}

void TopScoresAddTicketsServerTask::OnSuccessCallback(const TopScoresAddTicketsResponseDTO& response) {
    TicketsToAdd = 0;
    NewPosition = response.NewPosition;
}

auto TopScoresGetLeagueServerTask::Content() -> RequestContent {
    TopScoresGetLeagueRequestDTO request;
    static_cast<RequestDTOBase&>(request) = Ids();
    request.EventId = _eventId;
    return {.URI = ServerConstants::TOP_SCORES_GET_LEAGUES, .requestDTO = request, .repeatOnFail = true};
}

void TopScoresGetLeagueServerTask::OnSuccessCallback(const TopScoresGetLeagueResponseDTO& response) {
    League = response.League;
    if (!League || !League->IsValid()) return Abort();
    const auto tables = Require<ILocalDataManager>()
                            .GetConfigOverridenByCDN<std::vector<OrderedMap<std::string, int>>>(
                                LocalPathConstants::TOP_SCORES_GENERATED_FAKE_NAMES_TABLES)
                            .value_or(std::vector<OrderedMap<std::string, int>>());
    Pad(*League, _eventId, tables);
}

void TopScoresGetLeagueServerTask::Pad(TopScoresLeague& league, int64_t eventId,
                                       const std::vector<OrderedMap<std::string, int>>& tables) {
    if (!league.Players) return;
    std::vector<TopScoresLeaguePlayer>& players = *league.Players;
    if (!tables.empty()) {
        // The low half of the id, as a signed number, picks the table; a negative one counts from the end.
        const auto count = static_cast<int32_t>(tables.size());
        // With 3 tables, a low half of 7 picks table 1. A low half of -1 leaves the remainder -1,
        // which becomes (-1 + 3) % 3 = 2; without the added count it would index before the first
        // table.
        const int32_t index = ((static_cast<int32_t>(eventId) % count) + count) % count;
        std::vector<std::pair<std::string, int>> entries(tables[index].begin(), tables[index].end());
        // Negated counts sort the richest entries first, so the padding takes the table from its
        // top.
        StableSortBy(entries, [](const std::pair<std::string, int>& entry) { return -entry.second; });
        // The sizes are unsigned, so the comparison keeps a league larger than its table from
        // wrapping to a huge number. A table of 50 and a league of 12 add 38 players.
        const size_t wanted = entries.size() > players.size() ? entries.size() - players.size() : 0;
        for (size_t i = 0; i < wanted; ++i) {
            TopScoresLeaguePlayer generated;
            generated.PlayerId = "-1";
            generated.PlayerNameBase64 = entries[i].first.empty() ? "" : CryptoHelper::ToBase64(entries[i].first);
            // Ranking below starts at the second place, so a generated player that sorts first
            // keeps this 1.
            generated.Position = 1;
            generated.TicketsCount = entries[i].second;
            players.push_back(std::move(generated));
        }
    }
    // Real players stand before the generated ones here, and the stable sort keeps them ahead on
    // equal tickets.
    StableSortBy(players,
                 [](const TopScoresLeaguePlayer& player) { return -static_cast<int64_t>(player.TicketsCount); });
    // The leader keeps the place it came with.
    for (size_t i = 1; i < players.size(); ++i) players[i].Position = static_cast<int>(i) + 1;
}

auto TopScoresGetRewardsStatusServerTask::Content() -> RequestContent {
    return {.URI = ServerConstants::TOP_SCORES_GET_REWARDS, .requestDTO = {Ids()}, .repeatOnFail = true};
}

void TopScoresGetRewardsStatusServerTask::OnSuccessCallback(const TopScoresGetRewardsStatusResponseDTO& response) {
    // An answer without rewards becomes an empty map, so that a missing RewardsStatus stands for
    // failure only.
    RewardsStatus = response.Rewards.value_or(TopScoresRewardsMap());
    RewardEventId = LastUndispatched(*RewardsStatus);
}

int64_t TopScoresGetRewardsStatusServerTask::LastUndispatched(const TopScoresRewardsMap& status,
                                                              const std::vector<int64_t>& ignored) {
    int64_t last = 0;
    // Later entries overwrite earlier ones: with 7 open, 8 handed out and 9 open the result is 9,
    // or 7 if 9 is ignored.
    for (const auto& [eventId, isDispatched] : status) {
        if (!isDispatched && std::ranges::find(ignored, eventId) == ignored.end()) last = eventId;
    }
    return last;
}

auto TopScoresSetRewardsStatusServerTask::Content() -> RequestContent {
    TopScoresReportRewardsStatusRequestDTO request;
    static_cast<RequestDTOBase&>(request) = Ids();
    request.DispatchedRewards = _status;
    request.RequestId = _requestId;
    return {.URI = ServerConstants::TOP_SCORES_SET_REWARDS, .requestDTO = request, .repeatOnFail = true};
}

void TopScoresSetRewardsDispatchedTask::Execute() {
    auto status = std::make_shared<TopScoresGetRewardsStatusServerTask>(_injector);
    _current = status;
    // Both outcomes lead to OnStatus, which tells them apart by whether RewardsStatus is filled.
    // The handlers are added before the start, so a request that ends at once is not missed.
    status->Complete.Add(this, &TopScoresSetRewardsDispatchedTask::OnStatus);
    status->Aborted.Add(this, &TopScoresSetRewardsDispatchedTask::OnStatus);
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(status);
}

void TopScoresSetRewardsDispatchedTask::OnStatus(Task& task) {
    const auto& status = static_cast<TopScoresGetRewardsStatusServerTask&>(task).RewardsStatus;
    // A failed status request completes this task with IsAnswered still false.
    if (!status) return SetCompleted();
    // This also holds for an empty map, so without any rewards no second request is made and Sent
    // stays empty.
    if (std::ranges::all_of(*status, [](const auto& entry) { return entry.second; })) {
        IsAnswered = true;  // The server holds every mark already.
        return SetCompleted();
    }
    // Marks already set are sent again along with the open ones: 7 handed out and 9 open sends
    // both as true.
    for (const auto& [eventId, isDispatched] : *status) Sent[eventId] = true;
    auto set = std::make_shared<TopScoresSetRewardsStatusServerTask>(_injector, Sent, _requestId);
    // This gives up the task's hold on the status request, so `status`, which points into it, must
    // not be read from here on.
    _current = set;
    // The handler takes a raw pointer, because a shared one stored in the request's own event
    // would keep the request alive through itself.
    set->Complete.Add(this, [this, marks = set.get()](Task&) {
        IsAnswered = marks->IsAnswered;
        SetCompleted();
    });
    // Unlike an aborted status request, an aborted marks request aborts this task too.
    set->Aborted.Add(this, [this](Task&) { Abort(); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(set);
}

}  // namespace hv::persistence
