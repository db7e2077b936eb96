// Whatever a server answers, each decoder gives a record or a DataError, and the record survives a round trip.
#include <cstdlib>

#include "backoffice/account/ServerProtocol.hpp"
#include "backoffice/account/ServerRequests.hpp"
#include "backoffice/remoteconfig/Promo.hpp"
#include "backoffice/remoteconfig/RemoteConfigs.hpp"
#include "contracts/map/MapPointUtil.hpp"
#include "contracts/persistence/config/CDNManifestDTO.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/wire/ABTestRecords.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/persistence/wire/PostcardStorageDTO.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/persistence/wire/TopScoresLeagueRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"

namespace {

using namespace hv;
using namespace hv::persistence;

// A DataError from the first read means that the body is no T, which is a proper answer and ends
// the attempt quietly. Once a T has been read, writing it must give JSON that reads as a T again.
template <class T>
void Decode(const Value& body) {
    std::string written;
    try {
        written = ToJson(FromValue<T>(body));
    } catch (const DataError&) {
        return;
    }
    // This read stands outside the try on purpose: a DataError here leaves the entry point
    // uncaught and stops the fuzzer as a finding. The result is dropped, so only readability is
    // checked, not that both texts are equal.
    FromJson<T>(written);
}

// The fold runs the types in the order listed. A type that refuses the body does not keep the
// later ones from trying it, because Decode returns normally after a refusal.
template <class... Responses>
void DecodeAll(const Value& body) {
    (Decode<Responses>(body), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    // Runs on the raw text, before the JSON parse can end the round, so bytes that are not JSON
    // reach it too. Whatever was decoded must encode to exactly 12 characters.
    if (map::MapPointUtil::Encode(map::MapPointUtil::DecodeAttempts(text)).size() != 12) std::abort();

    // Called outside any try, so text that is not an error answer, or not even JSON, must not make
    // it throw.
    backoffice::DecodeError(text);

    Value body;
    try {
        body = Value::ParseJson(text);
    } catch (const DataError&) {
        // The record decoders take a parsed Value, so a text that does not parse has nothing more
        // to test.
        return 0;
    }
    // Nothing in the input says which answer it is, so one body is tried as each type in turn, and
    // a body that fits several is round-tripped as each of them.
    DecodeAll<GetAllProgressResponseDTO, GetServerDictionaryResponseDTO, CreateUserResponseDTO, ConflictResponseDTO,
              GetFriendsScoresResponse, TimeResponse, GetUserTrafficTypeResponseDTO, HillClimbGetActivityResponseDTO,
              CheckPersonalRewardResponse, TopScoresGetLeagueResponseDTO, TopScoresGetRewardsStatusResponseDTO,
              TopScoresGetEventsAvailabilityResposeDTO, TopScoresAddTicketsResponseDTO, PostcardStorageDTO,
              CDNManifestDTO, ResetRewardVO, ConfigJson>(body);
    DecodeAll<GetCrownRushResponseDTO, GetTreasureChestResponse, TopScoresReportRewardsStatusResponseDTO,
              ABTestCheckResponse, TopTeamGetEventsAvailabilityResposeDTO, TopTeamTournamentGetResponseDTO,
              ClientLeaguesPlayersTopTeamGetResponseDTO, TopTeamGetRewardStatusResposeDTO,
              RoyalRushGetEventsAvailabilityResposeDTO, RoyalRushLeaderboardGetResponseDTO,
              RoyalRushPositionGetResponseDTO>(body);
    // The top-scores league in its short wire form, and the answer to linking a social account.
    DecodeAll<TopScoresGetProgressResponse, TopScoresGetLeaguesResponse, TopScoresGetRewardsResponse,
              TopScoresGetTutorialProgressResponse, ConnectSocialResponse>(body);
    // The account server's and the remote configuration's answers.
    DecodeAll<backoffice::InitResponseData, backoffice::ServiceAuthResponseData, backoffice::LogOutResponseData,
              backoffice::AuthResponseData, backoffice::FetchConfigsResponseData, backoffice::PromoCodeResponseData>(
        body);
    return 0;
}
