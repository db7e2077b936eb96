/*
 * Serves gifts to players from two stores: a shared table of rewards, and a set of claimed ids
 * kept with each account. A check reads both and offers what is meant for the player and not yet
 * claimed. A claim only adds to the account's set, so the shared row stays for others.
 */
#include <algorithm>
#include "contracts/persistence/wire/EventRecords.hpp"
#include "standins/Endpoints.hpp"
#include "standins/game/GameEndpoints.hpp"
#include "standins/server/OperatorCredential.hpp"

namespace hv::standins {

namespace {

using namespace persistence;

constexpr char ClaimedDocument[] = "claimed-rewards";

using RewardIds = std::set<std::string>;

/// A reward that lists no players is for everybody.
CheckPersonalRewardResponse OpenRewards(ServerState& state, const PersonalRewardCheckDTO& request) {
    const auto claimed = state.accounts.Of(request).Load<RewardIds>(ClaimedDocument);
    // A reward for a player goes to that player's own secret, whichever of its devices asks.
    if (!state.accounts.AdmitPlayer(request.DeviceId, request.PlayerId)) throw NotThePlayers();
    CheckPersonalRewardResponse response;
    for (const auto& row : state.database.Run("SELECT json FROM rewards ORDER BY rowid")) {
        auto reward = FromJson<PersonalRewardDTO>(row[0].AsString());
        // Must be worked out before the list is overwritten below: with players {A, B}, B counts 1
        // and is offered the reward, while C counts 0.
        const bool isTheirs = reward.Players.empty() || std::ranges::count(reward.Players, request.PlayerId) > 0;
        reward.Players = {request.PlayerId};  // Nobody learns who else gets it.
        if (isTheirs && !claimed.contains(reward.ID)) response.Rewards.push_back(std::move(reward));
    }
    return response;
}

}  // namespace

// The handlers keep references to `state`, so it must outlive the router.
void AddPersonalRewardEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    state.database.Run("CREATE TABLE IF NOT EXISTS rewards (id TEXT PRIMARY KEY, json TEXT)");

    router.Post<PersonalRewardCheckDTO>(CHECK_REWARD, std::bind_front(OpenRewards, std::ref(state)));
    router.Post<PersonalRewardClaimDTO>(CLAIM_REWARD, [&](const PersonalRewardClaimDTO& request) {
        // Ids form a set, so a repeated claim changes nothing.
        state.accounts.Of(request).Update<RewardIds>(ClaimedDocument,
                                                     [&](RewardIds& ids) { ids.insert(request.RewardID); });
    });
    // Only the operator leaves gifts.
    router.Add(HttpMethod::POST, ADD_PRESONAL_REWARD.FullPath(), [&](const ServerRequest& received) -> ServerAnswer {
        if (!IsOperator(received)) return OperatorRefusal();
        const auto reward = FromValue<PersonalRewardDTO>(Router::ParseRecord(received.body));
        // Replacing an id gives its row a new rowid, so a gift sent again moves to the end of the
        // list; accounts that claimed that id still don't see it.
        state.database.Run("REPLACE INTO rewards VALUES (?, ?)", {reward.ID, ToJson(reward)});
        return Router::Success();
    });
}

}  // namespace hv::standins
