#pragma once

#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/records/Enum.hpp"

// What the windows of the team tournament and the royal rush are opened with. Their actions run after the window has
// closed, or, for the rules windows, in its place.
namespace hv::events {

/// What the windows of the gallery and the drive's "open" show: invented standings and a running countdown, with
/// nothing asked of the server or changed in the event.
struct TeamEventSample {
    bool IsSample = false;
};

/// TOPTEAM_LEADERBOARD.
struct TopTeamLeaderboardWindowData : ui::SequenceWindowData, TeamEventSample {
    TopTeamLeaderboardWindowData() = default;
    TopTeamLeaderboardWindowData(Callback infoClick, Callback leaderboardLeagueClick)
        : InfoClick(std::move(infoClick)), LeaderboardLeagueClick(std::move(leaderboardLeagueClick)) {}
    Callback InfoClick;
    Callback LeaderboardLeagueClick;
};

/// TOPTEAM_RULES.
struct TopTeamRulesWindowData : ui::SequenceWindowData {
    TopTeamRulesWindowData() = default;
    TopTeamRulesWindowData(Callback backClick, Callback continueClick, Callback infoClick)
        : BackClick(std::move(backClick)), ContinueClick(std::move(continueClick)), InfoClick(std::move(infoClick)) {}
    Callback BackClick;
    Callback ContinueClick;
    Callback InfoClick;
};

/// TOPTEAM_LEAGUE_RULES.
struct TopTeamLeagueRulesWindowData : ui::SequenceWindowData {
    TopTeamLeagueRulesWindowData() = default;
    TopTeamLeagueRulesWindowData(Callback backClick, Callback continueClick)
        : BackClick(std::move(backClick)), ContinueClick(std::move(continueClick)) {}
    Callback BackClick;
    Callback ContinueClick;
};

enum class TopTeamWelcomeWindowState { PassLevels = 0, JoinTeam = 1, NotEnoughPlayers = 2 };
HV_ENUM(TopTeamWelcomeWindowState, PassLevels, JoinTeam, NotEnoughPlayers)

/// TOPTEAM_WELCOME.
struct TopTeamWelcomeWindowData : ui::SequenceWindowData, TeamEventSample {
    TopTeamWelcomeWindowData() = default;
    explicit TopTeamWelcomeWindowData(TopTeamWelcomeWindowState state) : State(state) {}
    TopTeamWelcomeWindowState State = TopTeamWelcomeWindowState::PassLevels;
};

/// TOPTEAM_LEAGUE_CHANGE.
struct TopTeamLeagueChangeWindowData : ui::SequenceWindowData, TeamEventSample {};

/// ROYALRUSH_RULES.
struct RoyalRushRulesWindowData : ui::SequenceWindowData {
    RoyalRushRulesWindowData() = default;
    RoyalRushRulesWindowData(Callback backClick, Callback continueClick)
        : BackClick(std::move(backClick)), ContinueClick(std::move(continueClick)) {}
    Callback BackClick;
    Callback ContinueClick;
};

enum class RoyalRushWelcomeWindowState { PassLevels = 0, Welcome = 1 };
HV_ENUM(RoyalRushWelcomeWindowState, PassLevels, Welcome)

/// ROYALRUSH_WELCOME: the announcement, or the start.
struct RoyalRushWelcomeWindowData : ui::SequenceWindowData, TeamEventSample {
    RoyalRushWelcomeWindowData() = default;
    RoyalRushWelcomeWindowData(RoyalRushWelcomeWindowState state, Callback infoClick)
        : State(state), InfoClick(std::move(infoClick)) {}
    RoyalRushWelcomeWindowState State = RoyalRushWelcomeWindowState::Welcome;
    Callback InfoClick;
};

/// ROYALRUSH_LEADERBOARD.
struct RoyalRushLeaderboardWindowData : ui::SequenceWindowData, TeamEventSample {
    RoyalRushLeaderboardWindowData() = default;
    RoyalRushLeaderboardWindowData(Callback infoClick, Callback continueClick)
        : InfoClick(std::move(infoClick)), ContinueClick(std::move(continueClick)) {}
    Callback InfoClick;
    Callback ContinueClick;
};

}  // namespace hv::events
