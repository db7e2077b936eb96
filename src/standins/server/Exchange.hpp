#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpTypes.hpp"

namespace hv::standins {

struct ServerRequest {
    std::string method;
    /// Decoded, and without the query.
    std::string path;
    HttpHeaders headers;
    std::string body;
    /// The query's parameters, decoded.
    HttpHeaders query;
};

struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HttpHeaders headers;
    /// What the answer holds of the servers' room for large answers, kept until it has been written or its
    /// connection has gone.
    std::shared_ptr<const void> room;
    /// The rest of the body, for one too long to be held whole: each call, on the worker that made the answer, gives
    /// the next piece to write after `body`, once the one before has been written, and an empty piece ends it. Such
    /// an answer goes in chunks; one that throws is cut short.
    std::function<std::string()> rest;
};

enum class FaultKind {
    None,
    /// Connections are cut.
    Down,
    /// Connections are accepted and never answered.
    Stall,
    /// Requests get `status`.
    Fail,
    /// Requests get a good status and a body that is no JSON.
    Garbage,
    /// Answers come `delay` late, in real time.
    Slow,
};

/// How the servers misbehave. Except when slow, they do not carry out the requests that it hits.
struct Fault {
    FaultKind kind = FaultKind::None;
    int status = 500;
    std::chrono::milliseconds delay{};
    /// It hits only the paths that end so. A stall hits all.
    std::string pathEnding;
};

}  // namespace hv::standins
