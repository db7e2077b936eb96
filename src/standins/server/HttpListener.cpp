#include "standins/server/HttpListener.hpp"

#include <fmt/format.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/net/Http.hpp"
#include "standins/server/ListenerConnection.hpp"
#include "standins/server/ListenerRules.hpp"

namespace hv::standins {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

constexpr char Loopback[] = "127.0.0.1";
/// The clients of older ones have given up long ago.
constexpr size_t MostStalledConnections = 64;
constexpr std::chrono::milliseconds AcceptRetry{50};

/// Promises a body and closes the connection instead.
constexpr std::string_view Cut = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 1\r\nConnection: close\r\n\r\n";

}  // namespace

/// The listener accepts connections and reads their requests on one thread of its own, all side by side, and hands
/// each that has come in whole to its workers (`ListenerConnection`).
class HttpListener::Implementation {
public:
    Implementation(int wantedPort, int workers, Handler handler, BodyLimitOfRoute mostBody, Admission admit,
                   CallerOf callerOf, Limits limits)
        : _handler(std::move(handler)),
          _shared(
              workers, std::move(mostBody), std::move(admit), std::move(callerOf), limits,
              [this](const ServerRequest& request, bool isHead) { return Serve(request, isHead); },
              [this] { AcceptAgainIfRoom(); }),
          _acceptor(_io),
          _acceptRetry(_io) {
        Bind(wantedPort);
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Implementation() {
        asio::post(_io, [this] {
            beast::error_code ignored;
            _acceptor.close(ignored);
            _acceptRetry.cancel();
            _stalled.clear();
            _shared.Stop();
        });
        _shared.workers.join();  // Answers that are on their way are written, or dropped with the connection.
        _io.stop();
        _thread.join();
        _stalled.clear();
        _shared.Clear();
    }

    int port = 0;
    std::mutex mutex;
    Fault fault;
    std::optional<std::vector<ServerRequest>> recorded;

private:
    void Bind(int wantedPort) {
        const tcp::endpoint endpoint(asio::ip::make_address(Loopback), static_cast<asio::ip::port_type>(wantedPort));
        beast::error_code error;
        _acceptor.open(endpoint.protocol(), error);
        // Only this: a port shared with another server would take half of its players.
        if (!error) _acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) _acceptor.bind(endpoint, error);
        if (!error) _acceptor.listen(SOMAXCONN, error);
        if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{}", Loopback, wantedPort));
        port = _acceptor.local_endpoint().port();
    }

    bool HasRoomToAccept() const { return _shared.waiting.size() < _shared.limits.mostWaitingConnections; }

    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !_acceptor.is_open()) return;
            if (error) {
                // Out of files: make room and try again shortly.
                _shared.CloseOneSilent();
                return AcceptLater();
            }
            socket.set_option(tcp::no_delay(true), error);
            auto connection = std::make_shared<ListenerConnection>(_shared, std::move(socket));
            if (CurrentFault().kind == FaultKind::Stall) {
                SetAside(std::move(connection));
            } else {
                connection->Read();
            }
            if (HasRoomToAccept() || _shared.CloseOneSilent()) return Accept();
            AcceptLater();
        });
    }

    /// Accepts again once a connection has left the waiting ones, or has become one that may go.
    void AcceptLater() {
        _isPaused = true;
        _acceptRetry.expires_after(AcceptRetry);
        _acceptRetry.async_wait([this](beast::error_code error) {
            if (error || !_isPaused) return;
            if (HasRoomToAccept() || _shared.CloseOneSilent()) return AcceptAgainIfRoom();
            AcceptLater();
        });
    }

    void AcceptAgainIfRoom() {
        if (!_isPaused || _shared.isStopped || !HasRoomToAccept()) return;
        _isPaused = false;
        _acceptRetry.cancel();
        Accept();
    }

    /// A stalled connection is kept unread and unanswered.
    void SetAside(std::shared_ptr<ListenerConnection> connection) {
        _stalled.push_back(std::move(connection));
        Http::NoteSetAside();
        if (_stalled.size() > MostStalledConnections) _stalled.pop_front();
    }

    Fault CurrentFault() {
        const std::lock_guard lock(mutex);
        return fault;
    }

    WrittenAnswer Serve(const ServerRequest& request, bool isHead) {
        if (const std::lock_guard lock(mutex); recorded) recorded->push_back(request);
        const Fault current = CurrentFault();
        switch (request.path.ends_with(current.pathEnding) ? current.kind : FaultKind::None) {
            case FaultKind::Down: return {std::string(Cut)};
            case FaultKind::Fail: return {AnswerOnTheWire({current.status, R"({"s":1,"m":"Told to fail"})"}, isHead)};
            case FaultKind::Garbage: return {AnswerOnTheWire({.body = "<html>\xff\xfe{[ told to babble"}, isHead)};
            case FaultKind::Slow: std::this_thread::sleep_for(current.delay); break;
            case FaultKind::None:
            case FaultKind::Stall: break;
        }
        ServerAnswer answer = _handler(request);
        std::string text = AnswerOnTheWire(answer, isHead);
        return {std::move(text), std::move(answer.room), isHead ? nullptr : std::move(answer.rest)};
    }

    Handler _handler;
    /// On the listener's thread alone, but for its workers.
    ListenerShared _shared;
    std::deque<std::shared_ptr<ListenerConnection>> _stalled;
    /// Whether no connection is being accepted, until there is room.
    bool _isPaused = false;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    asio::steady_timer _acceptRetry;
    std::thread _thread;
};

HttpListener::HttpListener(int port, int workers, Handler handler, BodyLimitOfRoute mostBody, Admission admit,
                           CallerOf callerOf, Limits limits)
    : _implementation(std::make_unique<Implementation>(port, workers, std::move(handler), std::move(mostBody),
                                                       std::move(admit), std::move(callerOf), limits)) {}

HttpListener::~HttpListener() = default;

std::string HttpListener::Url() const { return fmt::format("http://{}:{}", Loopback, _implementation->port); }

void HttpListener::SetFault(Fault fault) {
    const std::lock_guard lock(_implementation->mutex);
    _implementation->fault = std::move(fault);
}

void HttpListener::RecordRequests() {
    const std::lock_guard lock(_implementation->mutex);
    _implementation->recorded.emplace();
}

std::vector<ServerRequest> HttpListener::TakeRequests() {
    const std::lock_guard lock(_implementation->mutex);
    auto& recorded = _implementation->recorded;
    return recorded ? std::exchange(*recorded, {}) : std::vector<ServerRequest>();
}

}  // namespace hv::standins
