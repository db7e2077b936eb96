#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

// The wire form of the golden-ticket league.

struct TopScoresEventData {
    int64_t EventId = 0;
    int64_t SecondsLeft = 0;

    static void Describe(Fields<TopScoresEventData>& f);
};

struct TopScoresGetProgressRequest : RequestDTOBase {};

struct TopScoresGetProgressResponse : ResponseDTOBase {
    std::vector<TopScoresEventData> Events;

    static void Describe(Fields<TopScoresGetProgressResponse>& f);
};

struct TopScoresInsertProgressRequest : RequestDTOBase {
    int64_t EventId = 0;
    int TicketsCount = 0;

    static void Describe(Fields<TopScoresInsertProgressRequest>& f);
};

struct TopScoresInsertProgressResponse : ResponseDTOBase {};

struct TopScoresPlayerDTO {
    std::string PlayerId;
    std::string PlayerNameBase64;
    int Position = 0;
    int TicketsCount = 0;
    bool IsCurrentUser = false;

    static void Describe(Fields<TopScoresPlayerDTO>& f);
};

struct TopScoresLeagueDTO {
    std::optional<int> LeagueTypeId;
    std::optional<int64_t> GroupId;
    std::vector<TopScoresPlayerDTO> Players;

    static void Describe(Fields<TopScoresLeagueDTO>& f);
};

struct TopScoresGetLeaguesRequest : RequestDTOBase {
    int64_t EventId = 0;

    static void Describe(Fields<TopScoresGetLeaguesRequest>& f);
};

struct TopScoresGetLeaguesResponse : ResponseDTOBase {
    std::optional<TopScoresLeagueDTO> League;

    static void Describe(Fields<TopScoresGetLeaguesResponse>& f);
};

struct TopScoresGetRewardsRequest : RequestDTOBase {};

struct TopScoresGetRewardsResponse : ResponseDTOBase {
    std::map<int64_t, bool> Rewards;

    static void Describe(Fields<TopScoresGetRewardsResponse>& f);
};

struct TopScoresSetRewardsRequest : RequestDTOBase {
    std::map<int64_t, bool> Rewards;

    static void Describe(Fields<TopScoresSetRewardsRequest>& f);
};

struct TopScoresSetRewardsResponse : ResponseDTOBase {};

struct TopScoresGetTutorialProgressRequest : RequestDTOBase {};

struct TopScoresGetTutorialProgressResponse : ResponseDTOBase {
    ServerDictionary Tutorials;

    static void Describe(Fields<TopScoresGetTutorialProgressResponse>& f);
};

struct TopScoresSetTutorialProgressRequest : RequestDTOBase {
    ServerDictionary Tutorials;

    static void Describe(Fields<TopScoresSetTutorialProgressRequest>& f);
};

struct TopScoresSetTutorialProgressResponse : ResponseDTOBase {};

}  // namespace hv::persistence
