#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

// The league records of the game server's top-scores endpoints, with their short names on the wire. The golden
// ticket speaks to the same endpoints with records of its own (TopScoresRecords.hpp); these stand ready for a
// client that speaks the short form, and nothing in the game builds or reads them yet.

struct TopScoresGetProgressRequest : RequestDTOBase {};

struct TopScoresEventData {
    int64_t EventId = 0;
    int64_t SecondsLeft = 0;

    static void Describe(Fields<TopScoresEventData>& f);
};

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

struct TopScoresGetLeaguesRequest : RequestDTOBase {
    int64_t EventId = 0;

    static void Describe(Fields<TopScoresGetLeaguesRequest>& f);
};

struct TopScoresPlayerDTO {
    std::string PlayerId;
    /// The name's UTF-8 bytes in Base64.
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

struct TopScoresGetLeaguesResponse : ResponseDTOBase {
    std::optional<TopScoresLeagueDTO> League;

    static void Describe(Fields<TopScoresGetLeaguesResponse>& f);
};

struct TopScoresGetRewardsRequest : RequestDTOBase {};

/// By event id, whether its reward was given.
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

/// By lesson name, the step reached.
struct TopScoresGetTutorialProgressResponse : ResponseDTOBase {
    std::map<std::string, int> Tutorials;

    static void Describe(Fields<TopScoresGetTutorialProgressResponse>& f);
};

struct TopScoresSetTutorialProgressRequest : RequestDTOBase {
    std::map<std::string, int> Tutorials;

    static void Describe(Fields<TopScoresSetTutorialProgressRequest>& f);
};

struct TopScoresSetTutorialProgressResponse : ResponseDTOBase {};

}  // namespace hv::persistence
