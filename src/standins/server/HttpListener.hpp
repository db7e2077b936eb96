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
/// its turn, and its deadline runs from that turn. From its turn on it has to come at `floorRate` bytes a second
/// at least, after its first `WaitingGrace`, or it is refused (408).
struct ListenerLimits {
    size_t largeBytes = 64 << 20;
    /// What one caller's large bodies hold at most, but for a first one that is larger still.
    size_t largeBytesOfACaller = 16 << 20;
    size_t floorRate = 256 << 10;
    /// Connections still being read, beyond which one that is silent or trickling goes (`MayGoToMakeRoom`).
    size_t mostWaitingConnections = 1000;
};

/// A web server on the loopback interface, with threads of its own, that can be told to misbehave.
class HttpListener {
public:
    /// A connection that has not sent its request within this may be closed to make room. A player sends it as soon
    /// as it has connected, which even a machine under load lets it do in far less.
    static constexpr std::chrono::seconds WaitingGrace{1};
    /// Bytes a second: a request that has come slower than this, on average since its connection, counts as
    /// trickling once it has had its grace. A player's request comes thousands of times faster.
    static constexpr size_t SlowestRequest = 1024;

    /// Whether a connection that is still being read may be closed to make room for a newer one, when so many wait
    /// that no more may: it has had its grace, its socket holds nothing unread (or cannot say), so that all it sent is
    /// in the parser, which holds no whole request, and it is silent or trickling: nothing has come for the grace
    /// (`quiet`), or what came (`received` bytes in `waited`) came slower than `SlowestRequest`. One with bytes unread
    /// may have just sent its whole request, which is answered; one that is still sending at a player's pace is read
    /// to its end. `unread` is empty when the socket cannot tell.
    static bool MayGoToMakeRoom(std::chrono::steady_clock::duration waited, std::chrono::steady_clock::duration quiet,
                                size_t received, std::optional<size_t> unread);

    using Handler = std::function<ServerAnswer(const ServerRequest&)>;
    /// The longest body that a request of this method and decoded path may bring, asked once its header is in. A
    /// declared length beyond it is refused with 413 before any of the body is read; a body sent in chunks is refused
    /// as soon as it passes it.
    using BodyLimitOfRoute = std::function<size_t(std::string_view method, std::string_view path)>;
    /// Asked of every request once its header is in, before any of its body is read (the request has no body yet): the
    /// answer that refuses it, or nullopt to read it. Such a refusal is written at once, and the body that follows is
    /// left unread.
    using Admission = std::function<std::optional<ServerAnswer>(const ServerRequest& header)>;

    /// Who sends a request, from its header: large bodies share their room by caller. Without it, every request is of
    /// one caller.
    using CallerOf = std::function<std::string(const ServerRequest& header)>;

    /// A body longer than this is large. Only `MostLargeAtOnce` requests with a large body are with the workers at a
    /// time: the others, read, wait for their turn in the order in which they came, so that what the workers make of
    /// such bodies is bounded whatever many come at once.
    static constexpr size_t LargeBody = 64 << 10;
    static constexpr size_t MostLargeAtOnce = 2;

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
