/*
 * Binds the golden-ticket records to long wire keys, where the short league records abbreviate
 * much the same data. The two sets are not interchangeable: an event's remaining time is
 * SecondsLeft here and ext there. Requests and responses take their base's keys through Base; the
 * nested event, league and player records have no base to call.
 */
#include "contracts/persistence/wire/TopScoresRecords.hpp"

namespace hv::persistence {

void TopScoresGetEventsAvailabilityRequestDTO::Describe(Fields<TopScoresGetEventsAvailabilityRequestDTO>& f) {
    // No key is added, so the body holds just the base's: id, did and, when set, RequestId.
    f.Base<RequestDTOBase>();
}

void TopScoresGetEventsAvailabilityResposeDTO::EventData::Describe(Fields<EventData>& f) {
    f("EventId", &EventData::EventId);
    f("SecondsLeft", &EventData::SecondsLeft);
}

void TopScoresGetEventsAvailabilityResposeDTO::Describe(Fields<TopScoresGetEventsAvailabilityResposeDTO>& f) {
    f.Base<ResponseDTOBase>();
    // The list is optional, so no list and an empty list are two different states.
    f("Events", &TopScoresGetEventsAvailabilityResposeDTO::Events);
}

void TopScoresAddTicketsRequestDTO::Describe(Fields<TopScoresAddTicketsRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("EventId", &TopScoresAddTicketsRequestDTO::EventId);
    f("TicketsCount", &TopScoresAddTicketsRequestDTO::TicketsCount);
}

void TopScoresAddTicketsResponseDTO::Describe(Fields<TopScoresAddTicketsResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("NewPosition", &TopScoresAddTicketsResponseDTO::NewPosition);
}

void TopScoresGetLeagueRequestDTO::Describe(Fields<TopScoresGetLeagueRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("EventId", &TopScoresGetLeagueRequestDTO::EventId);
}

// The alias names the nested PlayerDTO; after the qualified name the class's own scope applies, so
// the parameter can say PlayerDTO alone.
void TopScoresLeaguePlayer::Describe(Fields<PlayerDTO>& f) {
    f("PlayerId", &PlayerDTO::PlayerId);
    f("PlayerNameBase64", &PlayerDTO::PlayerNameBase64);
    f("Position", &PlayerDTO::Position);
    f("TicketsCount", &PlayerDTO::TicketsCount);
    f("IsCurrentUser", &PlayerDTO::IsCurrentUser);
}

void TopScoresLeague::Describe(Fields<LeagueDTO>& f) {
    // IsValid asks for all three: type 0, group 5 and an empty player list pass, but the same
    // league without a list does not.
    f("LeagueTypeId", &LeagueDTO::LeagueTypeId);
    f("GroupId", &LeagueDTO::GroupId);
    f("Players", &LeagueDTO::Players);
}

void TopScoresGetLeagueResponseDTO::Describe(Fields<TopScoresGetLeagueResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("League", &TopScoresGetLeagueResponseDTO::League);
}

void TopScoresGetRewardsStatusRequestDTO::Describe(Fields<TopScoresGetRewardsStatusRequestDTO>& f) {
    f.Base<RequestDTOBase>();
}

void TopScoresGetRewardsStatusResponseDTO::Describe(Fields<TopScoresGetRewardsStatusResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("Rewards", &TopScoresGetRewardsStatusResponseDTO::Rewards);
}

void TopScoresReportRewardsStatusRequestDTO::Describe(Fields<TopScoresReportRewardsStatusRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    // Unlike the optional map in the status response, this one is a plain member, so a report
    // without entries holds an empty map.
    f("DispatchedRewards", &TopScoresReportRewardsStatusRequestDTO::DispatchedRewards);
}

void TopScoresReportRewardsStatusResponseDTO::Describe(Fields<TopScoresReportRewardsStatusResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
}

}  // namespace hv::persistence
