#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/records/Fields.hpp"
#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// A request that is well formed but cannot be granted. It is answered with the status Error and this message.
class Refusal : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A request that names a player or a device without bringing its secret. Answered as a Refusal, with the header
/// `ServerSecret::RefusedHeader`, so that the game can tell its player that the servers take it for another's.
class NotThePlayers : public Refusal {
public:
    NotThePlayers() : Refusal("The request is not the player's") {}
};

/// The longest body that a route reads, declared with the route. A body whose length passes it is refused before it is
/// read, and one sent in chunks as soon as it passes it, so that what a request can make the servers hold stays within
/// what the game sends.
struct LongestBody {
    /// Any record of the game but a report of its levels: a few kilobytes at most.
    static constexpr size_t Record = 64 << 10;
    /// A report of the progress, or of levels won: 10,000 levels at most, some 1.1 MiB when every number is at its
    /// largest.
    static constexpr size_t Levels = 4 << 20;
    /// A file of the testers' stores: a log, a published level, a sheet.
    static constexpr size_t File = 16 << 20;
};

/// The endpoints of the servers. Handlers run on the servers' threads, each in a transaction: they must touch nothing
/// of the game. One that throws DataError is answered with 400.
class Router {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;
    /// Asked of a request whose route takes more than a record, from its header alone, before any of its body is read:
    /// the answer that refuses it, or nullopt. It may throw what a handler throws. It refuses only what the header
    /// shows to be nobody's to send (no secret, or one that the servers never gave out; a wrong credential): what the
    /// body says is checked once it is read.
    using Gate = std::function<std::optional<ServerAnswer>(const ServerRequest& header)>;
    /// Makes the answer, after the transaction.
    using Finish = std::function<ServerAnswer()>;
    /// What a request does inside its transaction.
    using Action = std::function<Finish()>;
    /// What the replay memory (RequestMemory) may keep of a route's answers.
    enum class Answers {
        /// The first answer to a request id, given again to the caller that sends it again.
        Kept,
        /// Nothing: the answer hands out a credential (a token, a code request's id), which the servers keep only as
        /// its hash. A request sent again under its id is carried out again and hands out a new one.
        CarryCredentials,
    };

    /// A path that ends in "/" also takes everything below it that has no longer route. GET answers HEAD too.
    /// A route that takes more than a record has a gate.
    void Add(HttpMethod method, std::string path, Handler handler, size_t mostBody = LongestBody::Record,
             Gate gate = {}, Answers answers = Answers::Kept);

    /// A record in, a record out:
    ///
    ///     router.Post<LivesChangedRequest>(ServerConstants::LIFES_CHANGED, [&](const auto& request) { ... });
    ///
    /// A handler that returns nothing answers with the status Success.
    ///
    /// The record is read before the transaction, and the answer written after it.
    template <class Request, class Function>
    void Post(const persistence::Endpoint& endpoint, Function handler, size_t mostBody = LongestBody::Record,
              Gate gate = {}, Answers answers = Answers::Kept) {
        AddPrepared(
            HttpMethod::POST, endpoint.FullPath(),
            [handler](const ServerRequest& received) -> Action {
                auto request = std::make_shared<const Request>(FromValue<Request>(ParseRecord(received.body)));
                return [handler, request]() -> Finish {
                    if constexpr (std::is_void_v<decltype(handler(*request))>) {
                        handler(*request);
                        return &Success;
                    } else {
                        return [response = handler(*request)] { return ServerAnswer{.body = ToJson(response)}; };
                    }
                };
            },
            mostBody, std::move(gate), answers);
    }

    /// Reads the request, before its transaction, and gives what it does inside it.
    using Preparer = std::function<Action(const ServerRequest&)>;
    /// A route that reads its request and writes its answer outside the transaction, as Post does.
    /// Throws std::logic_error for a route that takes more than a record and has no gate.
    void AddPrepared(HttpMethod method, std::string path, Preparer prepare, size_t mostBody = LongestBody::Record,
                     Gate gate = {}, Answers answers = Answers::Kept);

    /// Reads the request, outside any transaction, and gives what it does; 404 when no route takes it.
    Action Prepare(const ServerRequest& request) const;
    /// The longest body that the route of a request takes, from its method and decoded path alone, before its body is
    /// read. A request that no route takes may bring a record.
    size_t MostBody(std::string_view method, std::string_view path) const;
    /// What the gate of the request's route says of its header: nullopt for a route without one.
    std::optional<ServerAnswer> Admit(const ServerRequest& header) const;
    /// Whether the answers of the request's route may be kept (Answers::Kept); false when no route takes it.
    bool KeepsAnswers(const ServerRequest& request) const;
    /// All of it at once, in whatever transaction the caller holds.
    ServerAnswer Answer(const ServerRequest& request) const { return Prepare(request)()(); }
    /// The paths of the routes that take the method, in the order in which they were added.
    std::vector<std::string> Paths(HttpMethod method) const;
    /// The paths of the routes whose answers carry credentials (Answers::CarryCredentials).
    std::vector<std::string> PathsCarryingCredentials() const;
    static ServerAnswer Failure(int httpStatus, std::string message);
    /// The most values that a record's body may hold, each container and each item or member one: a report of the
    /// most levels holds some 80,000. What a body can make the servers hold while it is read is bounded by it, some
    /// 40 MB, and not by its length, of which each byte may be a value.
    static constexpr size_t MostValues = 1 << 19;
    /// What Post does with a body and with a handler that returns nothing, for a handler of Add that reads more of
    /// the request than its body.
    static Value ParseRecord(const std::string& body);
    static ServerAnswer Success();

private:
    struct Route {
        HttpMethod method;
        std::string path;
        Preparer prepare;
        size_t mostBody;
        Gate gate;
        Answers answers;
    };

    /// The route that takes a request, or null.
    const Route* Find(std::string_view method, std::string_view path) const;

    std::vector<Route> _routes;
};

}  // namespace hv::standins
