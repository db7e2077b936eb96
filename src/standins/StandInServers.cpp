/*
 * Joins the endpoint families into one router and answers the listener's requests with it. Each
 * request goes through Answer, which holds one lock while it notes the caller's secret, runs the
 * handler in a transaction and turns what is thrown into a failure answer. The embedded servers
 * reach the game through the `server` setting, which holds their address.
 */
#include "standins/StandInServers.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::standins {

namespace {

constexpr EndpointFamily* Families[] = {
    AddUserEndpoints,         AddProgressEndpoints, AddEventEndpoints,     AddPersonalRewardEndpoints,
    AddFileEndpoints,         AddPictureEndpoints,  AddAccountIdEndpoints, AddCorvellaServiceEndpoints,
    AddClanEndpoints,         AddChatEndpoints,     AddTopTeamEndpoints,   AddRoyalRushEndpoints,
    AddGoldenTicketEndpoints, AddLogStoreEndpoints, AddFileStoreEndpoints, AddSheetEndpoints,
};

PerRun<std::optional<StandInServers>> embedded;

Router AllEndpoints(ServerState& state) {
    Router router;
    state.database.InTransaction([&] {
        for (EndpointFamily* add : Families) add(router, state);
    });
    return router;
}

}  // namespace

// Built in the order of the members: the endpoints refer to `_state`, and the listener, whose
// threads call Answer, needs both.
StandInServers::StandInServers(const Options& options)
    : _state(options.folder),
      _router(AllEndpoints(_state)),
      _listener(options.port, options.workers, std::bind_front(&StandInServers::Answer, this)) {}

void StandInServers::StartEmbedded() {
    if (Settings::Has("server")) return;
    const Options options{Folders::Persistent() / "Server"};  // First, so that a scratch profile outlives them.
    try {
        // The setting is written only once the servers stand, so a failed start leaves it unset
        // and `embedded` empty.
        Settings::Set("server", embedded->emplace(options).Url());
    } catch (const std::runtime_error& error) {
        Console::Error("Playing offline, because the local servers cannot start: {}", error.what());
    }
}

StandInServers* StandInServers::Embedded() {
    std::optional<StandInServers>* servers = embedded.IfCreated();
    // After a failed start the optional exists but is empty, hence both tests.
    return servers && *servers ? &**servers : nullptr;
}

void StandInServers::SetFault(const Fault& fault) {
    Http::ExpectStall(fault.kind == FaultKind::Stall, /*isSetAsideNoted=*/true);
    _listener.SetFault(fault);
}

ServerAnswer StandInServers::Answer(const ServerRequest& request) {
    const std::lock_guard lock(_mutex);
    try {
        ServerAnswer answer;
        _state.secrets.Begin(request);
        // A request id answered before gets its first answer again, without the router.
        _state.database.InTransaction(
            [&] { answer = _state.answers.Answer(request, [&] { return _router.Answer(request); }); });
        // Read after the transaction, so a request that throws sends no new secret.
        if (!_state.secrets.Issued().empty()) answer.headers[ServerSecret::Header] = _state.secrets.Issued();
        return answer;
    } catch (const Refusal& refusal) {
        return Router::Failure(200, refusal.what());
    } catch (const DataError& error) {
        return Router::Failure(400, error.what());
    } catch (const std::exception& error) {
        // The details go to the console; the caller gets only fixed words.
        Console::Error("{} {} failed: {}", request.method, request.path, error.what());
        return Router::Failure(500, "The server failed");
    }
}

}  // namespace hv::standins
