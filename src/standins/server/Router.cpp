/*
 * Keeps a table of routes and takes a request through it in three steps: `Prepare` finds the route
 * and reads the request, the action it gives does the work, and the finish that the action gives
 * makes the answer. `MostBody`, `Admit` and `KeepsAnswers` go through the same `Find`, so limit,
 * gate and handler come from one route. The table has no lock, so routes are to be added before
 * threads ask for them.
 */
#include "standins/server/Router.hpp"

#include "contracts/persistence/wire/WireBase.hpp"
#include "platform/records/BoundedJson.hpp"

namespace hv::standins {

void Router::Add(HttpMethod method, std::string path, Handler handler, size_t mostBody, Gate gate, Answers answers) {
    AddPrepared(
        method, std::move(path),
        [handler = std::move(handler)](const ServerRequest& request) -> Action {
            // Nothing is read ahead here: the handler runs whole inside the action. The action
            // refers to the request and to the handler within the stored route, so both must
            // outlive it.
            return [&handler, &request]() -> Finish {
                auto answer = std::make_shared<ServerAnswer>(handler(request));
                // The answer is moved out, so a finish is called once.
                return [answer] { return std::move(*answer); };
            };
        },
        mostBody, std::move(gate), answers);
}

void Router::AddPrepared(HttpMethod method, std::string path, Preparer prepare, size_t mostBody, Gate gate,
                         Answers answers) {
    // Anyone may send a body of a record; a longer one only who the header shows may.
    if (mostBody > LongestBody::Record && !gate)
        throw std::logic_error(path + ": a route that takes more than a record needs a gate");
    _routes.push_back({method, std::move(path), std::move(prepare), mostBody, std::move(gate), answers});
}

const Router::Route* Router::Find(std::string_view methodName, std::string_view path) const {
    const auto method = methodName == "HEAD" ? HttpMethod::GET : ParseEnum<HttpMethod>(methodName);
    const Route* best = nullptr;
    for (const Route& route : _routes) {
        const bool takesPath = route.path.ends_with('/') ? path.starts_with(route.path) : path == route.path;
        // The longest path wins: with "/a/" and "/a/b/" added, a request for "/a/b/c" goes to the
        // second. Of two equal paths the first added stays, as the comparison is strict.
        if (route.method == method && takesPath && (!best || route.path.size() > best->path.size())) best = &route;
    }
    return best;
}

std::vector<std::string> Router::Paths(HttpMethod method) const {
    std::vector<std::string> paths;
    for (const Route& route : _routes) {
        if (route.method == method) paths.push_back(route.path);
    }
    return paths;
}

std::vector<std::string> Router::PathsCarryingCredentials() const {
    std::vector<std::string> paths;
    for (const Route& route : _routes) {
        if (route.answers == Answers::CarryCredentials) paths.push_back(route.path);
    }
    return paths;
}

Router::Action Router::Prepare(const ServerRequest& request) const {
    if (const Route* route = Find(request.method, request.path)) return route->prepare(request);
    // An unknown path still gives an action and a finish, so callers need no special case.
    return [] { return [] { return Failure(404, "Not found"); }; };
}

size_t Router::MostBody(std::string_view method, std::string_view path) const {
    const Route* route = Find(method, path);
    return route ? route->mostBody : LongestBody::Record;
}

std::optional<ServerAnswer> Router::Admit(const ServerRequest& header) const {
    const Route* route = Find(header.method, header.path);
    return route && route->gate ? route->gate(header) : std::nullopt;
}

bool Router::KeepsAnswers(const ServerRequest& request) const {
    const Route* route = Find(request.method, request.path);
    return route && route->answers == Answers::Kept;
}

ServerAnswer Router::Failure(int httpStatus, std::string message) {
    return {httpStatus, ToJson(persistence::ResponseDTOBase{persistence::RequestStatus::Error, std::move(message)})};
}

Value Router::ParseRecord(const std::string& body) {
    Value record = ParseJsonOfAtMost(body, MostValues);
    if (!record.IsObject()) record.Reject("a record");
    return record;
}

ServerAnswer Router::Success() { return {.body = ToJson(persistence::ResponseDTOBase())}; }

}  // namespace hv::standins
