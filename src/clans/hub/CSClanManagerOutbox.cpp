// The hub's requests that grant, a team mate's life collected and the coins of a life given, go through the outbox:
// written into the save with a request id before they are sent, settled with their grant in one save, and sent again
// at the next start when a game ended before the answer. The servers answer a request id again with their first
// answer, so nothing is lost and nothing is granted twice.

#include "clans/hub/CSClanManager.hpp"
#include "contracts/persistence/IOutbox.hpp"

namespace hv::clans {

namespace {

constexpr char LifeKind[] = "team.life";
constexpr char HelpKind[] = "team.help";

const char* OutboxKind(RequestKind kind) { return kind == RequestKind::UseLife ? LifeKind : HelpKind; }

/// A reply of the server, as against none: a transport failure or a time-out leaves the request for the next start.
bool IsAnswer(const CSResponseError& error) {
    return error.Type != CSResponseError::EType::bad_connection &&
           error.Type != CSResponseError::EType::response_parse_exception;
}

}  // namespace

void CSClanManager::Init() {
    for (const RequestKind kind : {RequestKind::UseLife, RequestKind::SendLife}) {
        _outbox->Resume(OutboxKind(kind), {this, [this, kind](const persistence::OutboxEntry& entry) {
                                               SendGrant(kind, entry, {}, {});
                                           }});
    }
}

void CSClanManager::PostGrant(RequestKind kind, Value record, SuccessAction success, FailAction fail) {
    _outbox->Post(OutboxKind(kind), record.ToJson(),
                  {this, [this, kind, success = std::move(success), fail = std::move(fail)](
                             const persistence::OutboxEntry& entry) { SendGrant(kind, entry, success, fail); }});
}

void CSClanManager::SendGrant(RequestKind kind, const persistence::OutboxEntry& entry, SuccessAction success,
                              FailAction fail) {
    Value record = Value::ParseJson(entry.Request);
    record.Set(persistence::OutboxEntry::Field, entry.RequestId);
    // The grant is the player's whatever became of the page that asked: a window's clear does not silence it.
    _requests.Spared([&] {
        _requests.Send(
            kind, std::move(record),
            [this, kind, id = entry.RequestId, success](const ModelPtr& model) {
                // A second answer to the same request (sent again while the first was on its way) grants nothing.
                const bool isFirst = _outbox->Settle(id, [this, kind] { Grant(kind); }, {this, [success, model](bool) {
                                                                                             if (success)
                                                                                                 success(model);
                                                                                         }});
                if (!isFirst && success) success(model);
            },
            [this, id = entry.RequestId, fail](const CSResponseError& error) {
                if (IsAnswer(error)) _outbox->Settle(id);
                if (fail) fail(error);
            });
    });
}

void CSClanManager::Grant(RequestKind kind) {
    if (kind == RequestKind::UseLife) {
        _livesAndCoins.AddEnergy(1);
        _clanAnalytics.EnergyUse();
    } else {
        _livesAndCoins.PayRewardForAskLifeHelp();
        _clanAnalytics.EnergySend(_team.OwnClan());
    }
}

}  // namespace hv::clans
