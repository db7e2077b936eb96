#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::persistence {

// The wire form of the golden-ticket league. Member names are the field names.

/// Event id to a flag, in the order of the document.
using TopScoresRewardsMap = OrderedMap<int64_t, bool>;

struct TopScoresGetEventsAvailabilityRequestDTO : RequestDTOBase {
    static void Describe(Fields<TopScoresGetEventsAvailabilityRequestDTO>& f);
};

struct TopScoresGetEventsAvailabilityResposeDTO : ResponseDTOBase {
    struct EventData {
        int64_t EventId = 0;
        /// Until the event ends.
        int64_t SecondsLeft = 0;

        static void Describe(Fields<EventData>& f);
    };

    std::optional<std::vector<EventData>> Events;

    static void Describe(Fields<TopScoresGetEventsAvailabilityResposeDTO>& f);
};

struct TopScoresAddTicketsRequestDTO : RequestDTOBase {
    int64_t EventId = 0;
    int TicketsCount = 0;

    static void Describe(Fields<TopScoresAddTicketsRequestDTO>& f);
};

struct TopScoresAddTicketsResponseDTO : ResponseDTOBase {
    /// The player's place after adding, from 1.
    int NewPosition = 0;

    static void Describe(Fields<TopScoresAddTicketsResponseDTO>& f);
};

struct TopScoresGetLeagueRequestDTO : RequestDTOBase {
    int64_t EventId = 0;

    static void Describe(Fields<TopScoresGetLeagueRequestDTO>& f);
};

struct TopScoresGetLeagueResponseDTO : ResponseDTOBase {
    struct LeagueDTO {
        struct PlayerDTO {
            std::string PlayerId;
            /// The name's UTF-8 bytes in Base64.
            std::string PlayerNameBase64;
            /// From 1.
            int Position = 0;
            int TicketsCount = 0;
            bool IsCurrentUser = false;

            static void Describe(Fields<PlayerDTO>& f);
        };

        std::optional<int> LeagueTypeId;
        std::optional<int64_t> GroupId;
        std::optional<std::vector<PlayerDTO>> Players;

        /// Its players, group and type are all there.
        bool IsValid() const { return Players && GroupId && LeagueTypeId; }
        static void Describe(Fields<LeagueDTO>& f);
    };

    std::optional<LeagueDTO> League;

    static void Describe(Fields<TopScoresGetLeagueResponseDTO>& f);
};

using TopScoresLeague = TopScoresGetLeagueResponseDTO::LeagueDTO;
using TopScoresLeaguePlayer = TopScoresLeague::PlayerDTO;

struct TopScoresGetRewardsStatusRequestDTO : RequestDTOBase {
    static void Describe(Fields<TopScoresGetRewardsStatusRequestDTO>& f);
};

struct TopScoresGetRewardsStatusResponseDTO : ResponseDTOBase {
    /// True where that event's rewards were handed out already.
    std::optional<TopScoresRewardsMap> Rewards;

    static void Describe(Fields<TopScoresGetRewardsStatusResponseDTO>& f);
};

struct TopScoresReportRewardsStatusRequestDTO : RequestDTOBase {
    TopScoresRewardsMap DispatchedRewards;

    static void Describe(Fields<TopScoresReportRewardsStatusRequestDTO>& f);
};

struct TopScoresReportRewardsStatusResponseDTO : ResponseDTOBase {
    static void Describe(Fields<TopScoresReportRewardsStatusResponseDTO>& f);
};

}  // namespace hv::persistence
