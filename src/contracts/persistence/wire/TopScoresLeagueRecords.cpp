/*
 * Binds the short wire keys of the league records to their members. Requests and responses pull in
 * their base's keys first through Base, while the event, player and league records travel inside a
 * response, have no base and list only their own. The strings are the contract with the server, so
 * a member may be renamed freely but a key may not.
 */
#include "contracts/persistence/wire/TopScoresLeagueRecords.hpp"

namespace hv::persistence {

void TopScoresEventData::Describe(Fields<TopScoresEventData>& f) {
    f("id", &TopScoresEventData::EventId);
    // The key shares nothing with the member's name.
    f("ext", &TopScoresEventData::SecondsLeft);
}

void TopScoresGetProgressResponse::Describe(Fields<TopScoresGetProgressResponse>& f) {
    f.Base<ResponseDTOBase>();
    // The key r recurs in the responses below with another type each time: here a list of events,
    // later one league, a map of flags and a map of steps.
    f("r", &TopScoresGetProgressResponse::Events);
}

void TopScoresInsertProgressRequest::Describe(Fields<TopScoresInsertProgressRequest>& f) {
    f.Base<RequestDTOBase>();
    f("eid", &TopScoresInsertProgressRequest::EventId);
    f("tck", &TopScoresInsertProgressRequest::TicketsCount);
}

void TopScoresGetLeaguesRequest::Describe(Fields<TopScoresGetLeaguesRequest>& f) {
    f.Base<RequestDTOBase>();
    f("eid", &TopScoresGetLeaguesRequest::EventId);
}

void TopScoresPlayerDTO::Describe(Fields<TopScoresPlayerDTO>& f) {
    f("fid", &TopScoresPlayerDTO::PlayerId);
    f("n", &TopScoresPlayerDTO::PlayerNameBase64);
    f("pos", &TopScoresPlayerDTO::Position);
    f("tck", &TopScoresPlayerDTO::TicketsCount);
    f("me", &TopScoresPlayerDTO::IsCurrentUser);
}

void TopScoresLeagueDTO::Describe(Fields<TopScoresLeagueDTO>& f) {
    f("tp", &TopScoresLeagueDTO::LeagueTypeId);
    f("gid", &TopScoresLeagueDTO::GroupId);
    f("plr", &TopScoresLeagueDTO::Players);
}

void TopScoresGetLeaguesResponse::Describe(Fields<TopScoresGetLeaguesResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &TopScoresGetLeaguesResponse::League);
}

void TopScoresGetRewardsResponse::Describe(Fields<TopScoresGetRewardsResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &TopScoresGetRewardsResponse::Rewards);
}

void TopScoresSetRewardsRequest::Describe(Fields<TopScoresSetRewardsRequest>& f) {
    f.Base<RequestDTOBase>();
    // The same kind of map arrives under r but is sent under tsrwd.
    f("tsrwd", &TopScoresSetRewardsRequest::Rewards);
}

void TopScoresGetTutorialProgressResponse::Describe(Fields<TopScoresGetTutorialProgressResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &TopScoresGetTutorialProgressResponse::Tutorials);
}

void TopScoresSetTutorialProgressRequest::Describe(Fields<TopScoresSetTutorialProgressRequest>& f) {
    f.Base<RequestDTOBase>();
    f("trl", &TopScoresSetTutorialProgressRequest::Tutorials);
}

}  // namespace hv::persistence
