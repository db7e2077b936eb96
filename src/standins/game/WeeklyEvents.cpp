/*
 * Serves the events that return each week: two that keep a single level per account, and a climb
 * that keeps a history of progress records. Nothing is scheduled or reset: week number, time left
 * and theme are computed from the server's clock whenever they are needed. A level is stored with
 * its week and reads as 0 once that week has passed. Progress arrives and leaves both through the
 * events' own endpoints and as groups of a full progress, and both ways share the same stored
 * documents.
 */
#include "standins/game/WeeklyEvents.hpp"
#include "standins/game/GameEndpoints.hpp"

#include <fmt/format.h>

#include <algorithm>
#include "contracts/persistence/wire/EventRecords.hpp"
#include "standins/Endpoints.hpp"

namespace hv::standins {

namespace {

using namespace persistence;

constexpr int64_t SecondsPerDay = int64_t{24} * 60 * 60;
constexpr int64_t SecondsPerWeek = 7 * SecondsPerDay;
/// The first Monday of 1970.
constexpr int64_t FirstWeekStart = 4 * SecondsPerDay;

// Counts whole weeks from that Monday, so the number steps up at Monday 00:00 UTC.
int CurrentWeek() { return static_cast<int>((ServerState::Now() - FirstWeekStart) / SecondsPerWeek); }

/// An event that runs on the same days of every week, in UTC. Monday is day 1.
struct WeeklyEvent {
    /// 0 while it does not run.
    int SecondsLeft() const {
        const int64_t intoWeek = (ServerState::Now() - FirstWeekStart) % SecondsPerWeek;
        const bool hasBegun = intoWeek >= (firstDay - 1) * SecondsPerDay;
        // The last day counts in full. With days 2 to 3, Wednesday noon is 216000 seconds into the
        // week, and 3 * 86400 - 216000 leaves 43200.
        return hasBegun ? static_cast<int>(std::max<int64_t>(0, lastDay * SecondsPerDay - intoWeek)) : 0;
    }

    std::string_view document;
    int firstDay;
    int lastDay;
};

constexpr WeeklyEvent TreasureChest{"treasure-chest", 1, 7};
constexpr WeeklyEvent CrownRush{"crown-rush", 1, 7};
/// A climb a week, all week long; the weeks take the themes in turn, each with the next episode's levels.
constexpr WeeklyEvent HillClimb{"hill-climb", 1, 7};
// The order and count decide which week gets which theme, so adding one also changes the running
// week's event id.
constexpr std::string_view HillClimbThemes[] = {"china", "atlantis"};
constexpr int HillClimbStartLevel = 30;

struct WeeklyLevel {
    int week = 0;
    int level = 0;
};
HV_RECORD(WeeklyLevel, (), (week, level))

/// Every week begins at level 0.
int LevelOf(const Account& account, const WeeklyEvent& event) {
    const auto reached = account.Load<WeeklyLevel>(event.document);
    return reached.week == CurrentWeek() ? reached.level : 0;
}

// A level for another week is dropped, so a late upload cannot overwrite this week's. Within the
// week the last write wins, even with a lower level.
void SetLevel(const Account& account, const WeeklyEvent& event, int level, int week = CurrentWeek()) {
    if (week == CurrentWeek()) account.Save(event.document, WeeklyLevel{week, level});
}

/// The records of the crown rush and the treasure chest have the same shape.
template <class Group>
Group GroupOf(const Account& account, const WeeklyEvent& event) {
    // Filled by position: level, seconds left, week, then the first and last day.
    return {LevelOf(account, event), event.SecondsLeft(), CurrentWeek(), {event.firstDay, event.lastDay}};
}

using HillClimbHistory = std::vector<std::optional<HillClimbProgressDTO>>;

void StoreHillClimb(const Account& account, const HillClimbProgressDTO& progress) {
    if (progress.EventId.empty()) return;
    account.Update<HillClimbHistory>(HillClimb.document, [&](HillClimbHistory& history) {
        // Keeps one record per event, the latest stored last: storing A into [A, null, B] leaves
        // [B, A].
        std::erase_if(history, [&](const auto& earlier) { return !earlier || earlier->EventId == progress.EventId; });
        history.push_back(progress);
    });
}

HillClimbGetActivityResponseDTO HillClimbActivity(const HillClimbGetActivityRequestDTO&) {
    if (HillClimb.SecondsLeft() == 0) return {};
    const int week = CurrentWeek();
    // Episodes count from 1: week 2900 gives episode 1 and "hc-china-2900", week 2901 episode 2
    // and "hc-atlantis-2901".
    const int episode = week % static_cast<int>(std::size(HillClimbThemes)) + 1;
    const std::string id = fmt::format("hc-{}-{}", HillClimbThemes[episode - 1], week);
    return {.Data = {{HillClimb.SecondsLeft(), id, episode, HillClimbStartLevel}}};
}

}  // namespace

void StoreEventProgress(const Account& account, const FullProgressGroups& upload) {
    if (const auto& rush = upload.CrownRushData) SetLevel(account, CrownRush, rush->CrownRushLevel, rush->WeekNumber);
    if (const auto& chest = upload.TreasureChestData)
        SetLevel(account, TreasureChest, chest->ReceivedChests, chest->WeekNumber);
    // Merged record by record: stored climbs that the upload lacks stay, and no week is checked
    // here.
    for (const auto& progress : upload.HcProgress.value_or(HillClimbHistory())) {
        if (progress) StoreHillClimb(account, *progress);
    }
}

void FillEventProgress(const Account& account, FullProgressGroups& download) {
    download.CrownRushData = GroupOf<CrownRushDTO>(account, CrownRush);
    download.TreasureChestData = GroupOf<TreasureChestDTO>(account, TreasureChest);
    download.HcProgress = account.Load<HillClimbHistory>(HillClimb.document);
}

// The handlers hold references into `state`, which must outlive their use by the router.
void AddEventEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    Accounts& accounts = state.accounts;

    router.Post<GetCrownRushRequestDTO>(GET_CROWNRUSH, [&](const auto& request) {
        return GetCrownRushResponseDTO{{}, GroupOf<CrownRushDTO>(accounts.Of(request), CrownRush)};
    });
    router.Post<CrownRushLevelRequestDTO>(CROWNRUSH_LEVEL, [&](const auto& request) {
        // No week is passed, so the level counts for the week in which the request is handled.
        SetLevel(accounts.Of(request), CrownRush, request.CrownRushLevel);
    });
    router.Post<GetTreasureChestRequest>(GET_TREASURE_CHEST, [&](const auto& request) {
        return GetTreasureChestResponse{{}, GroupOf<TreasureChestDTO>(accounts.Of(request), TreasureChest)};
    });
    router.Post<TreasureChestLevelRequest>(TR_CHEST_LEVEL, [&](const auto& request) {
        SetLevel(accounts.Of(request), TreasureChest, request.TreasureChestLevel);
    });
    router.Post<HillClimbGetActivityRequestDTO>(HILL_CLIMB_GET_ACTIVITY, HillClimbActivity);
    router.Post<HillClimbSetProgressRequestDTO>(
        HILL_CLIMB_SET_PROGRESS, [&](const auto& request) { StoreHillClimb(accounts.Of(request), request.Progress); });
}

}  // namespace hv::standins
