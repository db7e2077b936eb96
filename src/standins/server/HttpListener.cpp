#include "standins/server/HttpListener.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/Http.hpp"

namespace hv::standins {

namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t LargestRequest = 16 << 20;
/// The clients of older ones have given up long ago.
constexpr size_t MostStalledConnections = 64;

/// Set while a worker gets rid of a stalled connection.
thread_local bool isDiscarding = false;

/// Hands connections to the workers. A stalled one is set aside unread, so that it holds no thread.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    ConnectionQueue(int workers, std::function<bool()> isStalling)
        : _workers(workers), _isStalling(std::move(isStalling)) {}

    void enqueue(std::function<void()> serve) override {
        if (!_isStalling()) return _workers.enqueue(std::move(serve));
        _stalled.push_back(std::move(serve));
        Http::NoteSetAside();
        if (_stalled.size() > MostStalledConnections) DiscardOldest();
    }

    void shutdown() override {
        while (!_stalled.empty()) DiscardOldest();
        _workers.shutdown();
    }

private:
    void DiscardOldest() {
        _workers.enqueue([serve = std::move(_stalled.front())] {
            isDiscarding = true;
            serve();
            isDiscarding = false;
        });
        _stalled.pop_front();
    }

    httplib::ThreadPool _workers;
    std::function<bool()> _isStalling;
    std::deque<std::function<void()>> _stalled;
};

/// Promises a body and closes the connection instead.
void Cut(httplib::Response& response) {
    response.status = 503;
    response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
}

void Fill(httplib::Response& response, const ServerAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
}

}  // namespace

class HttpListener::Implementation {
public:
    Implementation(int wantedPort, int workers, Handler handler) : _handler(std::move(handler)) {
        _server.new_task_queue = [this, workers] {
            return new ConnectionQueue(workers, [this] { return CurrentFault().kind == FaultKind::Stall; });
        };
        _server.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(LargestRequest);
        const httplib::Server::Handler serve = std::bind_front(&Implementation::Serve, this);
        _server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
        Bind(wantedPort);

        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();  // Until then it could not be stopped.
    }

    ~Implementation() {
        _server.stop();
        _thread.join();
    }

    int port = 0;
    std::mutex mutex;
    Fault fault;
    std::optional<std::vector<ServerRequest>> recorded;

private:
    void Bind(int wantedPort) {
        // The library's own options would let a second server share the port.
        _server.set_socket_options([this](int socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            _socket = socket;
        });
        if (wantedPort == 0) {
            port = _server.bind_to_any_port(Loopback);
        } else if (_server.bind_to_port(Loopback, wantedPort)) {
            port = wantedPort;
        }
        if (port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", Loopback, wantedPort));
        ::listen(_socket, SOMAXCONN);  // Its backlog of five would drop a burst of requests.
    }

    Fault CurrentFault() {
        const std::lock_guard lock(mutex);
        return fault;
    }

    void Serve(const httplib::Request& received, httplib::Response& response) {
        if (isDiscarding) return Cut(response);
        ServerRequest request{.method = received.method, .path = received.path, .body = received.body};
        for (const auto& [name, value] : received.headers) request.headers[name] = value;
        for (const auto& [name, value] : received.params) request.query[name] = value;
        if (const std::lock_guard lock(mutex); recorded) recorded->push_back(request);

        const Fault current = CurrentFault();
        switch (request.path.ends_with(current.pathEnding) ? current.kind : FaultKind::None) {
            case FaultKind::Down: return Cut(response);
            case FaultKind::Fail: return Fill(response, {current.status, R"({"s":1,"m":"Told to fail"})"});
            case FaultKind::Garbage: return Fill(response, {.body = "<html>\xff\xfe{[ told to babble"});
            case FaultKind::Slow: std::this_thread::sleep_for(current.delay); break;
            case FaultKind::None:
            case FaultKind::Stall: break;
        }
        Fill(response, _handler(request));
    }

    Handler _handler;
    httplib::Server _server;
    std::thread _thread;
    int _socket = -1;
};

HttpListener::HttpListener(int port, int workers, Handler handler)
    : _implementation(std::make_unique<Implementation>(port, workers, std::move(handler))) {}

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
