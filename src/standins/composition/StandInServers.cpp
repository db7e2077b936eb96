#include "standins/composition/StandInServers.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <set>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/account/AccountEndpoints.hpp"
#include "standins/clans/ClanEndpoints.hpp"
#include "standins/content/ContentEndpoints.hpp"
#include "standins/game/GameEndpoints.hpp"
#include "standins/sheets/SheetEndpoints.hpp"

namespace hv::standins {

namespace {

constexpr EndpointFamily* Families[] = {
    AddUserEndpoints,         AddProgressEndpoints,     AddEventEndpoints,     AddPersonalRewardEndpoints,
    AddFileEndpoints,         AddPictureEndpoints,      AddAccountIdEndpoints, AddPromoCodeEndpoints,
    AddRemoteConfigEndpoints, AddClanEndpoints,         AddChatEndpoints,      AddTopTeamEndpoints,
    AddRoyalRushEndpoints,    AddGoldenTicketEndpoints, AddLogStoreEndpoints,  AddFileStoreEndpoints,
    AddSheetEndpoints,        AddStoreEndpoints,
};

PerRun<std::optional<StandInServers>> embedded;

/// A write whose body is this long or longer, such as a report of thousands of levels, has a commit of its own.
constexpr size_t LargeWrite = 256 << 10;
/// A body this long may have been parsed into a megabyte or two, which the heap is given back once the workers rest.
constexpr size_t TrimmedAfter = 8 << 10;
constexpr std::chrono::milliseconds RestBeforeTrim{200};

Router AllEndpoints(ServerState& state) {
    Router router;
    state.database.InTransaction([&] {
        for (EndpointFamily* add : Families) add(router, state);
        state.answers.ForgetCredentials(router);
    });
    return router;
}

/// Requests that only read, which run side by side. Any other runs as a write, and so does one of these that would
/// write after all, such as a player's first request, which claims it.
bool IsReading(const ServerRequest& request) {
    static const std::set<std::string> paths = [] {
        using namespace persistence::ServerConstants;
        std::set<std::string> reading;
        for (const persistence::Endpoint& endpoint :
             {GET_ALL_PROGRESS, TOP_SCORES_GET_PROGRESS, TOP_SCORES_GET_LEAGUES, TOP_SCORES_GET_REWARDS,
              TOP_TEAM_EVENT_ACTIVE, TOP_TEAM_TOURNAMENT_GET, TOP_TEAM_LEAGUE_GET, ROYAL_RUSH_EVENT_ACTIVE,
              ROYAL_RUSH_GET_LEADERBOARD, ROYAL_RUSH_POSITION_GET, GET_FRIENDS_SCORES, CLAN_SYSTEM_GET_CLANS_LIST,
              TOP_TEAM_CNS_INFO})
            reading.insert(endpoint.FullPath());
        for (std::string_view path : {"v1/cns/clan/members/get", "v1/cns/clan/members/lite/get", "v1/cns/top/clan/get",
                                      "v1/cns/top/player/get", "v1/cns/invitation/get"})
            reading.insert(persistence::Endpoint{persistence::Server::Game, path}.FullPath());
        reading.insert(persistence::Endpoint{persistence::Server::Chat, "message/get"}.FullPath());
        return reading;
    }();
    return request.method == "GET" || request.method == "HEAD" || paths.contains(request.path);
}

}  // namespace

StandInServers::StandInServers(const Options& options)
    : _state(options.folder),
      _router(AllEndpoints(_state)),
      _listener(options.port, options.workers, std::bind_front(&StandInServers::Answer, this),
                std::bind_front(&Router::MostBody, &_router), std::bind_front(&StandInServers::Admit, this),
                // The player that the secret holds, by the key that stands for its secret: a newcomer while it has
                // stored no progress.
                [this](const ServerRequest& header) {
                    std::string key = PlayerSecrets::KeyIn(header);
                    const bool isNewcomer = !_state.accounts.HasStoredProgress(key);
                    return HttpListener::Caller(std::move(key), isNewcomer);
                }),
      _trimmer([this] { TrimWhenRested(); }) {}

std::optional<ServerAnswer> StandInServers::Admit(const ServerRequest& header) const {
    try {
        return _router.Admit(header);
    } catch (...) {
        return Failed(header, std::current_exception());
    }
}

void StandInServers::StartEmbedded() {
    if (Settings::Has("server")) return;
    const Options options{Folders::Persistent() / "Server"};  // First, so that a scratch profile outlives them.
    try {
        Settings::Set("server", embedded->emplace(options).Url());
    } catch (const std::runtime_error& error) {
        Console::Error("Playing offline, because the local servers cannot start: {}", error.what());
    }
}

StandInServers* StandInServers::Embedded() {
    std::optional<StandInServers>* servers = embedded.IfCreated();
    return servers && *servers ? &**servers : nullptr;
}

void StandInServers::SetFault(const Fault& fault) {
    Http::ExpectStall(fault.kind == FaultKind::Stall, /*isSetAsideNoted=*/true);
    _listener.SetFault(fault);
}

/// A request that waits for the next commit.
struct StandInServers::Write {
    const ServerRequest& request;
    const Router::Action& act;
    Router::Finish finish;
    std::exception_ptr failure;
    Database::Mark mark;
    bool isDone = false;
    /// Woken when it is done, or when it is the first to wait and no commit is under way.
    std::condition_variable woken;
};

ServerAnswer StandInServers::Answer(const ServerRequest& request) {
    ++_answering;
    ServerAnswer answer = Answering(request);
#if defined(__GLIBC__)
    // What a large request was read into, and what a large answer was made of, is freed into the memory pool of the
    // worker that answered it, which keeps it for that worker alone: with a hundred workers taking turns at the
    // reports or at the reads of a long progress, the server would hold that memory for each of them, several hundred
    // megabytes, for good. So would a flood of records, each parsed on a worker of its own: their pools are given back
    // once the flood has been answered and the workers have rested for a moment.
    if (request.body.size() >= LargeWrite || answer.body.size() > ServerState::LargeAnswer) {
        ::malloc_trim(0);
    }
    // An answer written in pieces is made after this: its pages go back once the workers have rested.
    if ((request.body.size() >= TrimmedAfter || answer.body.size() > ServerState::LargeAnswer || answer.rest) &&
        !_isUntrimmed.exchange(true)) {
        {
            const std::lock_guard lock(_trimMutex);
        }  // So that the trimmer is waiting, or sees it.
        _untrimmed.notify_one();
    }
#endif
    --_answering;
    return answer;
}

void StandInServers::TrimWhenRested() {
#if defined(__GLIBC__)
    std::unique_lock lock(_trimMutex);
    while (!_isClosing) {
        _untrimmed.wait(lock, [&] { return _isClosing || _isUntrimmed; });
        // Rested: no request for a moment.
        while (!_isClosing) {
            _untrimmed.wait_for(lock, RestBeforeTrim, [&] { return _isClosing.load(); });
            if (_answering == 0) break;
        }
        if (_isClosing) break;
        _isUntrimmed = false;
        lock.unlock();
        _state.database.ReleaseIdleCaches();
        ::malloc_trim(0);
        lock.lock();
    }
#endif
}

StandInServers::~StandInServers() {
    {
        const std::lock_guard lock(_trimMutex);
        _isClosing = true;
    }
    _untrimmed.notify_one();
    _trimmer.join();
}

ServerAnswer StandInServers::Answering(const ServerRequest& request) {
    Database::Mark seen;
    ServerAnswer answer;
    try {
        answer = Answered(request, seen);
    } catch (...) {
        answer = Failed(request, std::current_exception());
    }
    try {
        // Nothing goes that a power cut could take back: neither what a request wrote, nor what it read of others'
        // writes, nor the first answer to a request sent again. The next commits do not wait for this.
        _state.database.Keep(seen);
    } catch (...) {
        return Failed(request, std::current_exception());
    }
    return answer;
}

ServerAnswer StandInServers::Answered(const ServerRequest& request, Database::Mark& seen) {
    // A request sent again under its request id gets its first answer.
    const Router::Action act = _state.answers.Remembering(request, _router);
    Router::Finish finish;
    if (IsReading(request)) {
        try {
            _state.database.Reading(
                [&] {
                    _state.secrets.Begin(request);
                    finish = act();
                },
                seen);
        } catch (const Database::NeedsWriting&) {
            finish = nullptr;
        }
    }
    if (!finish) finish = Written(request, act, seen);
    return finish();
}

Router::Finish StandInServers::Written(const ServerRequest& request, const Router::Action& act, Database::Mark& seen) {
    Write write{request, act};
    std::unique_lock lock(_mutex);
    _writes.push_back(&write);
    while (true) {
        write.woken.wait(lock, [&] { return write.isDone || !_isCommitting; });
        if (write.isDone) break;
        // This one writes what waits in the next commit, which need not hold its own.
        _isCommitting = true;
        std::vector<Write*> batch = TakeNextCommit();
        lock.unlock();
        std::vector<std::function<void()>> works;
        for (Write* each : batch) {
            works.emplace_back([this, each] {
                _state.secrets.Begin(each->request);
                each->finish = each->act();
            });
        }
        try {
            const Database::Committed committed = _state.database.InOneTransaction(works);
            for (size_t index = 0; index < batch.size(); ++index) {
                batch[index]->failure = committed.failures[index];
                batch[index]->mark = committed.mark;
            }
        } catch (...) {
            for (Write* each : batch) each->failure = std::current_exception();
        }
        lock.lock();
        // Committed, and not yet on the disk: the next commit begins while this one's writers wait for the sync.
        // Each wakes only those it concerns, as a wait for the mutex costs every thread woken.
        for (Write* each : batch) {
            each->isDone = true;
            if (each != &write) each->woken.notify_one();
        }
        _isCommitting = false;
        if (!_writes.empty() && _writes.front() != &write) _writes.front()->woken.notify_one();
    }
    lock.unlock();
    seen = write.mark;
    if (write.failure) std::rethrow_exception(write.failure);
    return std::move(write.finish);
}

std::vector<StandInServers::Write*> StandInServers::TakeNextCommit() {
    const auto isLarge = [](const Write* each) { return each->request.body.size() >= LargeWrite; };
    // A large write takes long to carry out: the writes before it are not kept waiting for it, and it goes alone.
    const auto large = std::ranges::find_if(_writes, isLarge);
    const auto end = large == _writes.begin() ? large + 1 : large;
    std::vector<Write*> batch(_writes.begin(), end);
    _writes.erase(_writes.begin(), end);
    return batch;
}

ServerAnswer StandInServers::Failed(const ServerRequest& request, const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const NotThePlayers& refusal) {
        ServerAnswer answer = Router::Failure(200, refusal.what());
        answer.headers[ServerSecret::RefusedHeader] = "1";
        return answer;
    } catch (const Refusal& refusal) {
        return Router::Failure(200, refusal.what());
    } catch (const DataError& error) {
        return Router::Failure(400, error.what());
    } catch (const WaitedRoom::Busy&) {
        // Too many large answers are being made or written at once, of this caller's or of all.
        ServerAnswer answer = Router::Failure(503, "The server is busy");
        answer.headers["Retry-After"] = "1";
        return answer;
    } catch (const Database::NotKept& error) {
        // Neither done nor refused, as far as anyone knows, and so is every later write until the server starts again
        // on what the disk holds, where a request whose commit the disk kept gets its first answer and one whose
        // commit it lost is carried out anew. The game takes the 503 as a finished exchange and queues nothing. A
        // request that spends or grants stays unsettled in its outbox, and goes again under its request id at the
        // game's next start, a personal reward's claim as well, which the game grants only once it is answered. Any
        // other write is not sent again as it was: what it reported stays in the save, and the whole progress
        // (`progress/all/replace`), which the game uploads each time its map comes up (at a start and after every
        // level), carries it.
        Console::Error("{} {} is not answered: {}", request.method, request.path, error.what());
        return {.status = 503, .contentType = "text/plain"};
    } catch (const std::exception& error) {
        Console::Error("{} {} failed: {}", request.method, request.path, error.what());
    } catch (...) {
        Console::Error("{} {} failed", request.method, request.path);
    }
    return Router::Failure(500, "The server failed");
}

}  // namespace hv::standins
