#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Delegate.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv {

/// A request that was sent, for callers that poll or abort. Letting go of it does not end the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    bool IsDone() const { return Response().state != HttpState::Running; }
    virtual const HttpResponse& Response() const = 0;
    virtual int64_t DownloadedBytes() const = 0;
    /// From 0 to 1; it stays 0 while the length is unknown.
    virtual float Progress() const = 0;
    /// Ends a running request at once. Its callback gets the state Aborted at the next poll.
    virtual void Abort() = 0;
};

/// The HTTP client. It is polled in the frame's HTTP phase and never blocks a real-time run.
///
/// On a virtual clock a poll waits for the answers of loopback servers, so that each arrives in the frame after
/// its request, in the order of sending, on every machine.
class Http {
public:
    using Handler = Delegate<void(const HttpResponse&)>;

    /// `onDone` is called once, from a later poll, unless its owner has died. Only http and https are spoken.
    static std::shared_ptr<HttpCall> Send(HttpRequest request, Handler onDone = {});
    /// Requests whose end has not been reported yet, probes aside.
    static size_t PendingCount();

    /// Whether the device has a network. Without one, every request fails.
    static bool IsReachable();
    static void SetReachable(bool reachable);

    /// While this is set, new loopback requests are not waited for, so that they can run into their time-outs. The
    /// call itself waits for those that are already out.
    ///
    /// A server that says so calls NoteSetAside for each request that it takes in and leaves unanswered, and a
    /// virtual frame waits until it has for each one sent: whether a request is answered does not then hang on the
    /// moment at which the server took it in, before or after the stall ended.
    static void ExpectStall(bool expected, bool isSetAsideNoted = false);
    /// For the loopback server, from any thread: it has set a request aside, unanswered.
    static void NoteSetAside();
    /// The wall time that polls of this run have spent waiting for loopback answers, which a real-time run never does.
    static double SecondsAwaited();
};

}  // namespace hv
