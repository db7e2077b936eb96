/*
 * Fakes with fixed answers for the managers that the service tests inject. Most describe a quiet
 * state, in which no event runs and nothing is saved, so a test that needs an event has to
 * override the answers or fill in the public fields. The template NotRunning holds the answers
 * common to the events, and the fakes for single events derive from it and add their own.
 */
#pragma once

#include <map>
#include <string>

#include "stubs/IHillClimbManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "stubs/ITopTeamManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeDictionary.hpp"

namespace hv::services::fakes {

using Dictionary = hv::test::FakeDictionary;

/// The last level's result as a plain record, which a test fills in.
struct LastLevel : level::ILastLevelResultManagerStub {
    // Hands out the record itself, not a copy, so what is written through it shows in the getters
    // below, which read the same fields.
    level::LevelResult& Result() override { return result; }
    int Level() const override { return result.Level; }
    int Score() const override { return result.Score; }
    int Stars() const override { return result.Stars; }
    int StarsToAdd() const override { return result.StarsToAdd; }
    int Attempts() const override { return result.Attempts; }
    int FirstCompletionAttempts() const override { return result.FirstCompletionAttempts; }
    // Does nothing, so a result that a test has filled in outlives a reset by the code under test.
    void Reset() override {}
    // Saving gives an empty record and loading ignores what it is given, so the result changes
    // only when someone writes to it.
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}

    level::LevelResult result;
};

/// A board on which the first level of a normal game is being played.
struct Bridge : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return 0; }
    level::Zirur2GameType GameType() const override { return level::Zirur2GameType::Normal; }
    // Moves are left, so the board does not count as out of moves.
    bool IsMovesEmpty() const override { return false; }
};

/// No Hill Climb event runs.
struct NoHillClimb : events::IHillClimbManagerStub {
    bool IsHillClimbGame() const override { return false; }
    bool IsEventActive() const override { return false; }
    int Level() const override { return 0; }
    int AttemptsCount() const override { return 0; }
    // The id is empty, as no event is there to be named.
    std::string EventId() const override { return {}; }
    double GetRemainingHours() const override { return 0; }
};

/// An event that is not running, has nothing saved and shows no icon; the fake of each event adds its own answers.
template <class Stub>
struct NotRunning : Stub {
    // Each override must match a virtual function of Stub, so wrapping a stub that lacks one of
    // them does not compile.
    int64_t EventExpireTS() const override { return 0; }
    bool IsIntroduced() const override { return false; }
    bool IsAvailable() const override { return false; }
    bool IsActive() const override { return false; }
    void RequestActivity() override {}
    // Wins and losses are dropped without being counted; a test that wants to see them needs a
    // fake that records them.
    void ReportWin(int) override {}
    void ReportLose(int) override {}
    void ReportIntroduce() override {}
    bool IsIconAvailable() const override { return false; }
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}
    void EarlyInit() override {}
    void Init() override {}
};

/// No team tournament is running.
struct NoTopTeam : NotRunning<events::ITopTeamManagerStub> {
    // An int where a bool might be expected; 0 goes with the inactive answers of the base.
    int EventActiveForAnalytics() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
    // These three return references to optionals, so the values have to live in members; a local
    // nullopt would be gone once the call returned.
    const std::optional<persistence::TopTeamsDTO>& TeamsDto() const override { return teams; }
    const std::optional<persistence::ClanDTO>& MyTeamDto() const override { return myTeam; }
    const std::optional<persistence::TeamDTO>& TeamLeaderboard() const override { return team; }

    // Empty from the start. They are public, so a test can fill one in without deriving another
    // fake.
    std::optional<persistence::TopTeamsDTO> teams;
    std::optional<persistence::ClanDTO> myTeam;
    std::optional<persistence::TeamDTO> team;
};

/// No royal rush is running.
struct NoRoyalRush : NotRunning<events::IRoyalRushManagerStub> {
    // Says that the current level is an ordinary one, which is a separate question from whether
    // the event is active.
    bool IsRoyalRushGame() const override { return false; }
    bool NeedToShowAlternativeUI() const override { return false; }
    int LevelIndex() const override { return 0; }
    int RealLevelIndex() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
    int RewardCount() const override { return 0; }
    int StarsCount() const override { return 0; }
    int TicketsCashed() const override { return 0; }
    int GroupID() const override { return 0; }
    int LeaderboradPlace() const override { return 0; }
    int64_t EventId() const override { return 0; }
    int LeaderBoardPlaceCashed() const override { return 0; }
    // An empty optional means that there is no leaderboard at all, which differs from a
    // leaderboard with no rows.
    const std::optional<std::vector<persistence::RoyalRushPlayerDTO>>& Leaderboard() const override { return rows; }

    // Kept as a member because Leaderboard returns a reference to it.
    std::optional<std::vector<persistence::RoyalRushPlayerDTO>> rows;
};

}  // namespace hv::services::fakes
