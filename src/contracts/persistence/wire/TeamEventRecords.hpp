#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

// The wire form of the team tournament and the royal rush. Member names are the wire names.

// ---- Team tournament ----

struct TopTeamEventData {
    int64_t EventId = 0;
    int64_t SecondsLeft = 0;
    /// Set by the game when the answer arrives: now + SecondsLeft.
    int64_t ExpireTS = 0;
};
HV_RECORD(TopTeamEventData, (), (EventId, SecondsLeft, ExpireTS))

struct TopTeamGetEventsAvailabilityRequestDTO : RequestDTOBase {};
HV_RECORD(TopTeamGetEventsAvailabilityRequestDTO, (RequestDTOBase), ())

struct TopTeamGetEventsAvailabilityResposeDTO : ResponseDTOBase {
    std::vector<TopTeamEventData> Events;
};
HV_RECORD(TopTeamGetEventsAvailabilityResposeDTO, (ResponseDTOBase), (Events))

struct ClanDTO {
    std::string ClanId;
    std::string ClanName;
    int Icon = 0;
    int League = 0;
    /// From 1.
    int Position = 0;
    /// The team's stars.
    int ItemsCount = 0;
    bool IsOwn = false;
    int ClubPower = 0;
};
HV_RECORD(ClanDTO, (), (ClanId, ClanName, Icon, League, Position, ItemsCount, IsOwn, ClubPower))

/// The standings of the player's group.
struct TopTeamsDTO {
    std::optional<int> NumClansLeagueDown;
    std::optional<int> NumClansLeagueUp;
    std::optional<int> AliasId;
    std::optional<int64_t> GroupId;
    std::optional<std::vector<ClanDTO>> Clans;
};
HV_RECORD(TopTeamsDTO, (), (NumClansLeagueDown, NumClansLeagueUp, AliasId, GroupId, Clans))

struct TopTeamTournamentGetRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
};
HV_RECORD(TopTeamTournamentGetRequestDTO, (RequestDTOBase), (EventId))

struct TopTeamTournamentGetResponseDTO : ResponseDTOBase {
    std::optional<TopTeamsDTO> TopTeams;
};
HV_RECORD(TopTeamTournamentGetResponseDTO, (ResponseDTOBase), (TopTeams))

struct TopTeamPlayerDTO {
    std::string Id;
    /// Base64 of the UTF-8 name, or the name itself.
    std::string Name;
    int Position = 0;
    int ItemsCount = 0;
    bool IsOwn = false;
    /// 0 for a member who has not left.
    int IsLeaver = 0;
};
HV_RECORD(TopTeamPlayerDTO, (), (Id, Name, Position, ItemsCount, IsOwn, IsLeaver))

/// The standings of the player's own team.
struct TeamDTO {
    std::optional<int> League;
    std::optional<int64_t> GroupId;
    std::optional<std::vector<TopTeamPlayerDTO>> Players;
};
HV_RECORD(TeamDTO, (), (League, GroupId, Players))

struct TopTeamLeagueGetRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
};
HV_RECORD(TopTeamLeagueGetRequestDTO, (RequestDTOBase), (EventId))

struct ClientLeaguesPlayersTopTeamGetResponseDTO : ResponseDTOBase {
    std::optional<TeamDTO> Team;
};
HV_RECORD(ClientLeaguesPlayersTopTeamGetResponseDTO, (ResponseDTOBase), (Team))

struct TopTeamItemsPutRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
    /// Stars to add.
    int ItemsCount = 0;
};
HV_RECORD(TopTeamItemsPutRequestDTO, (RequestDTOBase), (EventId, ItemsCount))

struct TopTeamGetRewardStatusRequestDTO : RequestDTOBase {};
HV_RECORD(TopTeamGetRewardStatusRequestDTO, (RequestDTOBase), ())

struct TopTeamGetRewardStatusResposeDTO : ResponseDTOBase {
    /// By event id: false while the reward of that event has not been handed out.
    std::optional<std::map<int64_t, bool>> Rewards;
};
HV_RECORD(TopTeamGetRewardStatusResposeDTO, (ResponseDTOBase), (Rewards))

struct TopTeamRewardsSetRequestDTO : RequestDTOBase {
    std::vector<int64_t> Rewards;
};
HV_RECORD(TopTeamRewardsSetRequestDTO, (RequestDTOBase), (Rewards))

// ---- Royal rush ----

struct RoyalRushEventData {
    int64_t EventId = 0;
    int64_t SecondsLeft = 0;
    /// Seconds left until the event ends.
    int64_t TimeToGetReward = 0;
    int64_t PrizePlaces = 0;
    int64_t GroupSize = 0;
    int64_t Episode = 0;
    /// By event id: true once the reward of that event is handed out.
    std::optional<std::map<int64_t, bool>> PendingRewards;
};
HV_RECORD(RoyalRushEventData, (),
          (EventId, SecondsLeft, TimeToGetReward, PrizePlaces, GroupSize, Episode, PendingRewards))

struct RoyalRushGetEventsAvailabilityRequestDTO : RequestDTOBase {
    std::string ApplicationVersion;
};
HV_RECORD(RoyalRushGetEventsAvailabilityRequestDTO, (RequestDTOBase), (ApplicationVersion))

struct RoyalRushGetEventsAvailabilityResposeDTO : ResponseDTOBase {
    std::vector<RoyalRushEventData> Events;
};
HV_RECORD(RoyalRushGetEventsAvailabilityResposeDTO, (ResponseDTOBase), (Events))

struct RoyalRushPlayerDTO {
    std::string Id;
    /// Base64 of the UTF-8 name.
    std::string Name;
    int Position = 0;
    int GroupID = 0;
    /// Points.
    int ItemsCount = 0;
    bool IsOwn = false;
};
HV_RECORD(RoyalRushPlayerDTO, (), (Id, Name, Position, GroupID, ItemsCount, IsOwn))

struct RoyalRushLeaderboardGetRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
};
HV_RECORD(RoyalRushLeaderboardGetRequestDTO, (RequestDTOBase), (EventId))

struct RoyalRushLeaderboardGetResponseDTO : ResponseDTOBase {
    std::optional<std::vector<RoyalRushPlayerDTO>> Players;
};
HV_RECORD(RoyalRushLeaderboardGetResponseDTO, (ResponseDTOBase), (Players))

struct RoyalRushResultDTO {
    /// Points to add, or the server's total.
    int ItemsCount = 0;
    /// Steps won so far.
    int CurrentLevel = 0;
    int Stars = 0;
};
HV_RECORD(RoyalRushResultDTO, (), (ItemsCount, CurrentLevel, Stars))

struct RoyalRushItemsPutRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
    RoyalRushResultDTO Result;
};
HV_RECORD(RoyalRushItemsPutRequestDTO, (RequestDTOBase), (EventId, Result))

struct RoyalRushPositionDTO {
    int Position = 0;
    std::optional<RoyalRushResultDTO> Result;
};
HV_RECORD(RoyalRushPositionDTO, (), (Position, Result))

struct RoyalRushPositionGetRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
};
HV_RECORD(RoyalRushPositionGetRequestDTO, (RequestDTOBase), (EventId))

struct RoyalRushPositionGetResponseDTO : ResponseDTOBase {
    std::optional<RoyalRushPositionDTO> Position;
};
HV_RECORD(RoyalRushPositionGetResponseDTO, (ResponseDTOBase), (Position))

struct RoyalRushRewardsSetRequestDTO : RequestDTOBase {
    std::vector<int64_t> Rewards;
};
HV_RECORD(RoyalRushRewardsSetRequestDTO, (RequestDTOBase), (Rewards))

}  // namespace hv::persistence
