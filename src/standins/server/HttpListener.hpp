#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// What large bodies may make the listener hold. A large body takes its declared length of the room once its
/// first bytes come, or once its header asks to go on (`Expect: 100-continue`), and holds it until it has been
/// answered: one whose header is in and that sends nothing holds nothing. One that does not fit waits unread for
/// its turn, and its deadline runs from that turn. From its turn on, after its first `ListenerRules::WaitingGrace`, it
/// has to come at `floorRate` bytes a second at least, and at a pace that brings it whole within its deadline, or it
/// is refused (408) as soon as it shows that it does not (`ListenerRules::PaceOf`).
struct ListenerLimits {
    size_t largeBytes = 64 << 20;
    /// What one caller's large bodies hold at most, but for a first one that is larger still.
    size_t largeBytesOfACaller = 16 << 20;
    /// What the large bodies of newcomers (`HttpListener::Caller::isNewcomer`) hold at most together, but for a first
    /// one that is larger still: a newcomer costs a request to make, so that a few machines can make many, and their
    /// bodies leave the rest of the room to the callers that the servers already keep something of.
    size_t largeBytesOfNewcomers = 16 << 20;
    size_t floorRate = 256 << 10;
    /// Connections still being read, beyond which one that is silent or trickling goes
    /// (`ListenerRules::MayGoToMakeRoom`).
    size_t mostWaitingConnections = 1000;
};

/// A web server on the loopback interface, with threads of its own, that can be told to misbehave.
class HttpListener {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;
    /// The longest body that a request of this method and decoded path may bring, asked once its header is in. A
    /// declared length beyond it is refused with 413 before any of the body is read; a body sent in chunks is refused
    /// as soon as it passes it.
    using BodyLimitOfRoute = std::function<size_t(std::string_view method, std::string_view path)>;
    /// Asked of every request once its header is in, before any of its body is read (the request has no body yet): the
    /// answer that refuses it, or nullopt to read it. Such a refusal is written at once, and the body that follows is
    /// left unread.
    using Admission = std::function<std::optional<ServerAnswer>(const ServerRequest& header)>;

    /// Who sends a large body: its key, by which the room is shared, and whether it is a newcomer, of whom the servers
    /// keep nothing yet.
    struct Caller {
        /// A key alone, as a caller that knows no more gives, is no newcomer's.
        Caller(std::string key, bool isNewcomer = false) : key(std::move(key)), isNewcomer(isNewcomer) {}
        std::string key;
        bool isNewcomer;
    };
    /// Who sends a request, from its header, asked once the header of a large body is in. Without it, every request is
    /// of one caller, which is no newcomer.
    using CallerOf = std::function<Caller(const ServerRequest& header)>;

    using Limits = ListenerLimits;

    /// Port 0 takes a free one. With one worker, requests are handled in the order in which they were sent. Without
    /// `mostBody`, any request may bring the largest body that the listener takes, 16 MiB.
    /// Throws std::runtime_error when the port cannot be had.
    HttpListener(int port, int workers, Handler handler, BodyLimitOfRoute mostBody = {}, Admission admit = {},
                 CallerOf callerOf = {}, Limits limits = {});
    ~HttpListener();

    /// "http://127.0.0.1:<port>".
    std::string Url() const;
    void SetFault(Fault fault);

    /// Starts keeping the requests that are read, faults or not.
    void RecordRequests();
    std::vector<ServerRequest> TakeRequests();

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace hv::standins
