#pragma once

#include <functional>
#include <optional>
#include <string>

#include "standins/server/Database.hpp"
#include "standins/server/Exchange.hpp"
#include "standins/server/PlayerSecrets.hpp"
#include "standins/server/Router.hpp"

namespace hv::standins {

/// The answers that the servers gave to requests which carry a request id.
///
/// The game writes what it asks a server to spend or grant into its outbox, with a request id, before the request
/// goes, and sends it again when it never heard the answer (a lost connection, a game ended on the way). The id is the
/// optional member `RequestId` of the request's record, read as the records read their members (in any case); a
/// request with one is carried out once, and the same id on the same path from the same caller (the key of its
/// secret, `PlayerSecrets::KeyIn`) is answered again with the first answer, whatever the request says now. For any
/// other caller the id is a new request's: an id tells nobody's answer to whoever learns it. A request without one
/// (an older game), or without a secret, is served as it always was; one whose id is longer than the memory keeps is
/// refused as malformed. Answers are kept for `KeptDays`.
///
/// The answers of a route that hands out a credential (Router::Answers::CarryCredentials: the chat's token, an
/// account's token, a code request's id, a link token, an access token) are never kept, since the database holds no
/// credential as it was sent: such a request is carried out each time, under any id, and hands out a new one.
///
/// An answer kept by an earlier server, which named no caller, goes to the first request under its id that its secret
/// shows to be of the player and the device that it names, and is that caller's from then on: the game that sent it
/// before the upgrade, sending it again.
class RequestMemory {
public:
    static constexpr int KeptDays = 30;
    static constexpr char Field[] = "RequestId";

    /// Makes its table, or takes an earlier server's, and forgets the answers older than `KeptDays`.
    RequestMemory(Database& database, PlayerSecrets& secrets);

    /// What the request does on the router: for one with a request id, the first answer to that id, or else what its
    /// route does and answers, which is made inside the transaction and kept there when the server answered it
    /// (status 200), so that it commits or rolls back with what the request did. A request without one, or to a route
    /// whose answers carry credentials, is left as the router prepares it.
    Router::Action Remembering(const ServerRequest& request, const Router& router);

    /// Forgets the answers that an earlier server kept of the router's routes whose answers carry credentials: at
    /// the folder's opening, once its routes are added, in the transaction that makes the servers' tables.
    void ForgetCredentials(const Router& router);

    /// The request id of a body: empty without one, or when the body is no record or its id no text, which the
    /// handler refuses in its own words. Throws DataError for an id too long to keep.
    static std::string IdOf(const std::string& body);

private:
    /// What a body names: its request id, and the player and the device of the game's records.
    struct Named {
        std::string id;
        std::string player;
        std::optional<int64_t> device;
    };
    static Named NamedIn(const std::string& body);
    /// The first answer to the caller's request under that id, if it has one, inside the request's transaction.
    std::optional<ServerAnswer> Kept(const std::string& path, const Named& named, const std::string& caller);

    Database& _database;
    PlayerSecrets& _secrets;
};

}  // namespace hv::standins
