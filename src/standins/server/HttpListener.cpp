#include "standins/server/HttpListener.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/net/Http.hpp"
#include "standins/server/SharedRoom.hpp"

namespace hv::standins {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr char Loopback[] = "127.0.0.1";
/// No route takes more.
constexpr size_t LargestRequest = 16 << 20;
constexpr size_t LargestHeader = 64 << 10;
/// The most that one read takes from a connection.
constexpr size_t LargestRead = 64 << 10;
/// A request has this long from its connection to its last byte; the game itself gives up after five seconds.
constexpr std::chrono::seconds ReadDeadline{10};
/// For a client that does not take its answer.
constexpr std::chrono::seconds WriteDeadline{30};
/// After a refusal that leaves a body unread, so that the client can read the refusal before the connection goes.
constexpr std::chrono::seconds LingerDeadline{2};
/// A large body that waits this long for its turn is answered that the server is busy.
constexpr std::chrono::seconds TurnPatience{30};
/// Requests with the workers, or waiting for one of them, beyond which no new one is read: what they hold, and what
/// the workers make of them, is bounded whatever many come at once.
constexpr size_t MostHandedRequests = 256;
/// How often a large body's pace is looked at.
constexpr std::chrono::milliseconds PaceCheck{250};
/// The clients of older ones have given up long ago.
constexpr size_t MostStalledConnections = 64;
constexpr std::chrono::milliseconds AcceptRetry{50};

/// The decoded path of a request's target, without its query.
std::string PathOf(std::string_view target) { return UnescapeUrl(target.substr(0, target.find('?'))); }

/// A request as the handler sees it, but for its body.
ServerRequest HeaderOf(const http::request<http::string_body>& message) {
    ServerRequest request{.method = std::string(message.method_string())};
    const std::string_view target = message.target();
    const size_t question = target.find('?');
    request.path = PathOf(target);
    for (const http::fields::value_type& field : message)
        request.headers[std::string(field.name_string())] = std::string(field.value());
    if (question != target.npos) {
        for (std::string_view rest = target.substr(question + 1); !rest.empty();) {
            const std::string_view pair = rest.substr(0, rest.find('&'));
            rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
            const size_t equals = pair.find('=');
            const auto decoded = [](std::string_view part) {
                std::string text(part);
                std::ranges::replace(text, '+', ' ');
                return UnescapeUrl(text);
            };
            if (!pair.empty()) request.query[decoded(pair.substr(0, equals))] = decoded(pair.substr(equals + 1));
        }
    }
    return request;
}

/// A request that has been read, as the handler sees it.
ServerRequest Received(http::request<http::string_body>&& message) {
    ServerRequest request = HeaderOf(message);
    request.body = std::move(message.body());
    return request;
}

/// The answer as it goes on the wire. A large answer's body is copied once, into the text.
std::string Serialized(const ServerAnswer& answer, bool isHead) {
    http::response<http::empty_body> response(static_cast<http::status>(answer.status), 11);
    response.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.set(http::field::connection, "close");
    response.set(http::field::content_length, std::to_string(answer.body.size()));
    std::ostringstream head;
    head << response.base();
    std::string text = std::move(head).str();
    if (!isHead) {
        text.reserve(text.size() + answer.body.size());
        text += answer.body;
    }
    return text;
}

std::string Refused(int status, std::string_view message) {
    return Serialized({status, fmt::format(R"({{"s":1,"m":"{}"}})", message)}, false);
}

/// Promises a body and closes the connection instead.
constexpr std::string_view Cut = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 1\r\nConnection: close\r\n\r\n";

}  // namespace

/// The listener reads requests on one thread of its own, all side by side, and hands each that has come in whole to
/// its workers. A connection serves one request.
class HttpListener::Implementation {
public:
    Implementation(int wantedPort, int workers, Handler handler, BodyLimitOfRoute mostBody, Admission admit,
                   CallerOf callerOf, Limits limits)
        : _handler(std::move(handler)),
          _mostBody(std::move(mostBody)),
          _admit(std::move(admit)),
          _callerOf(std::move(callerOf)),
          _limits(limits),
          _room(limits.largeBytes, limits.largeBytesOfACaller),
          _workers(static_cast<size_t>(workers)),
          _acceptor(_io),
          _acceptRetry(_io) {
        Bind(wantedPort);
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Implementation() {
        asio::post(_io, [this] {
            _isStopped = true;
            _acceptor.close();
            _acceptRetry.cancel();
            _stalled.clear();
            _largeWaiting.clear();
            _busyWaiting.clear();
            for (Connection* connection : _waiting) connection->Close();
        });
        _workers.join();  // Answers that are on their way are written, or dropped with the connection.
        _io.stop();
        _thread.join();
        _isStopped = true;
        _stalled.clear();
        _largeWaiting.clear();
        _parked.clear();
    }

    int port = 0;
    std::mutex mutex;
    Fault fault;
    std::optional<std::vector<ServerRequest>> recorded;

private:
    using Clock = std::chrono::steady_clock;

    /// An answer as it goes on the wire, with what it holds of the servers' room until it has gone.
    struct Written {
        std::string text;
        std::shared_ptr<const void> room;
    };

    /// A connection is read only as far as its socket holds at that moment, and what is read is parsed at once: so
    /// while it waits, each byte that its client has sent is either still in the socket or in the parser, which holds
    /// no whole request. One whose socket holds nothing has sent no request whole.
    class Connection : public std::enable_shared_from_this<Connection> {
    public:
        Connection(Implementation& listener, tcp::socket socket)
            : _listener(listener),
              _socket(std::move(socket)),
              _timer(_socket.get_executor()),
              _pace(_socket.get_executor()) {}
        ~Connection() {
            if (_waitingPlace) _listener._waiting.erase(*_waitingPlace);
        }

        void Read() {
            _waitingPlace = _listener._waiting.insert(_listener._waiting.end(), this);
            _accepted = _lastHeard = Clock::now();
            if (beast::error_code error; _socket.non_blocking(true, error)) return Close();
            _parser.header_limit(LargestHeader);
            _parser.body_limit(LargestRequest);
            ExpireAfter(ReadDeadline);
            TakeWhatCame();
        }

        /// Whether it may be closed to make room (`MayGoToMakeRoom`), by what its socket still holds unread: one that
        /// waits for its turn to read a large body may hold its whole request there.
        bool IsSilentOrTrickling(Clock::time_point now) const {
            beast::error_code error;
            const size_t unread = _socket.available(error);
            return MayGoToMakeRoom(now - _accepted, now - _lastHeard, _received,
                                   error ? std::nullopt : std::optional(unread));
        }

        /// Closes a connection that is still being read, in favour of a newer one.
        void Drop() {
            StopWaiting();
            Close();
        }

        void Close() {
            if (_busyPlace) {
                _listener._busyWaiting.erase(*_busyPlace);
                _busyPlace.reset();
            }
            if (_parkedPlace) {
                // Its timer's handler, still to come, keeps it.
                _listener._parked.erase(*_parkedPlace);
                _parkedPlace.reset();
            }
            _answerRoom.reset();
            if (_heldBytes > 0) _listener.LetGo(_caller, std::exchange(_heldBytes, 0));
            beast::error_code ignored;
            _timer.cancel();
            _pace.cancel();
            _socket.shutdown(tcp::socket::shutdown_both, ignored);
            _socket.close(ignored);
        }

        /// Hands the request, read whole, to the workers.
        void Serve() {
            ++_listener._handed;
            if (_isLarge) {
                ++_listener._largeAtWork;
                ++_listener._largeAtWorkBy[_caller];
            }
            asio::post(_listener._workers, [self = shared_from_this()]() mutable {
                Written answer = self->_listener.Serve(self->_request, self->_isHead);
                self->_request = {};
                // Taken before the handler takes `self`: the order of a call's arguments is not fixed.
                const auto executor = self->_socket.get_executor();
                asio::post(executor, [self = std::move(self), answer = std::move(answer)]() mutable {
                    self->_listener.Answered();
                    if (self->_isLarge) self->_listener.ServeNextLarge(self->_caller);
                    self->_answerRoom = std::move(answer.room);
                    self->Write(std::move(answer.text), /*isBodyLeft=*/false);
                });
            });
        }

        const std::string& Caller() const { return _caller; }

        /// Whether its large body would fit now.
        bool Fits() const { return _listener._room.MayHold(_caller, _declared); }

        /// Its turn has come to read its large body: what it takes is held for it, and it is read on.
        void Unpark() {
            _listener._parked.erase(*_parkedPlace);
            _parkedPlace.reset();
            TakeTurn();
            asio::post(_socket.get_executor(), [self = shared_from_this()] {
                if (self->_socket.is_open() && self->Parse()) self->TakeWhatCame();
            });
        }

    private:
        /// Reads all that the socket holds and parses it, then waits for more.
        void TakeWhatCame() {
            while (true) {
                beast::error_code error;
                const size_t held = _socket.available(error);
                // A large body's bytes are read only in its turn: until then they wait in the socket. So do a new
                // request's while the workers have as many as they may.
                if (!error && held > 0 && IsWaitingForTurn() && !TryTurn()) return Park();
                if (!error && held > 0 && !_hasTurn && _listener.IsBusy()) return WaitUntilNotBusy();
                const size_t count =
                    error ? 0 : _socket.read_some(_buffer.prepare(std::clamp<size_t>(held, 512, LargestRead)), error);
                if (error == asio::error::would_block || error == asio::error::try_again) break;
                if (error) return Fail(error);
                _buffer.commit(count);
                _received += count;
                _lastHeard = Clock::now();
                if (!Parse() || _parkedPlace) return;
            }
            _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
                if (error) return self->Fail(error);
                self->TakeWhatCame();
            });
        }

        /// Feeds the parser all that has been read; false once the request has gone to the workers, been refused or
        /// waits for its turn.
        bool Parse() {
            while (_buffer.size() > 0) {
                beast::error_code error;
                const size_t used = _parser.put(_buffer.data(), error);
                _buffer.consume(used);
                if (error == http::error::need_more) break;
                if (error) {
                    Fail(error);
                    return false;
                }
                if (_parser.is_header_done() && !_isBodyLimited && !LimitBody()) return false;
                if (_parkedPlace) return false;
                if (_parser.is_done()) {
                    HandOver();
                    return false;
                }
                if (used == 0) break;
            }
            return true;
        }

        /// With the header in, and none of the body parsed: the body may be no longer than its route takes.
        bool LimitBody() {
            _isBodyLimited = true;
            const http::request<http::string_body>& header = _parser.get();
            const size_t most = std::min(
                LargestRequest,
                _listener._mostBody ? _listener._mostBody(header.method_string(), PathOf(header.target())) : SIZE_MAX);
            if (_parser.content_length().value_or(0) > most) {
                Fail(http::error::body_limit);
                return false;
            }
            _parser.body_limit(most);
            if (std::optional<std::string> refusal = Refusal()) {
                StopWaiting();
                Write(std::move(*refusal), /*isBodyLeft=*/!_parser.is_done());
                return false;
            }
            // A chunked body may be as long as the route takes.
            const size_t length = _parser.chunked() ? most : _parser.content_length().value_or(0);
            if (length > LargeBody) {
                _declared = length;
                _caller = _listener._callerOf ? _listener._callerOf(HeaderOf(header)) : std::string();
                // A client that waits to be told to go on sends nothing until then: its turn is now.
                if (IsAskingToContinue() && !TryTurn()) {
                    Park();
                    return true;
                }
            }
            ContinueIfAsked();
            return true;
        }

        bool IsWaitingForTurn() const { return _declared > 0 && !_hasTurn; }

        /// Takes its turn if its body fits, and no earlier connection of its caller waits for one.
        bool TryTurn() {
            if (!_listener.MayTakeTurn(_caller, _declared)) return false;
            TakeTurn();
            return true;
        }

        void TakeTurn() {
            _hasTurn = true;
            _listener._room.Hold(_caller, _heldBytes = _declared);
            _turnAt = Clock::now();
            ExpireAfter(ReadDeadline);
            CheckPace();
            ContinueIfAsked();
        }

    public:
        /// The workers have room again: it is read on, with its deadline from now.
        void GoOn() {
            _busyPlace.reset();
            ExpireAfter(ReadDeadline);
            asio::post(_socket.get_executor(), [self = shared_from_this()] {
                if (self->_socket.is_open()) self->TakeWhatCame();
            });
        }

    private:
        /// Waits, unread, until the workers have fewer requests than they may.
        void WaitUntilNotBusy() {
            _timer.cancel();
            _busyPlace = _listener._busyWaiting.insert(_listener._busyWaiting.end(), shared_from_this());
        }

        /// Waits, unread, for room for its body.
        void Park() {
            _parkedPlace = _listener._parked.insert(_listener._parked.end(), shared_from_this());
            _timer.expires_after(TurnPatience);
            _timer.async_wait([self = shared_from_this()](beast::error_code error) {
                if (error || !self->_parkedPlace) return;
                self->_listener._parked.erase(*self->_parkedPlace);
                self->_parkedPlace.reset();
                self->StopWaiting();
                self->Write(Refused(503, "The server is busy"), /*isBodyLeft=*/true);
            });
        }

        /// Refuses a large body that comes slower than the floor rate, after its first grace.
        void CheckPace() {
            _pace.expires_after(PaceCheck);
            _pace.async_wait([self = shared_from_this()](beast::error_code error) {
                if (error || !self->_hasTurn || self->_isHandedOver || !self->_socket.is_open()) return;
                const auto since = Clock::now() - self->_turnAt - WaitingGrace;
                const double seconds = std::chrono::duration<double>(since).count();
                const double due = seconds * static_cast<double>(self->_listener._limits.floorRate);
                if (seconds > 0 && static_cast<double>(self->_parser.get().body().size()) < due) {
                    self->StopWaiting();
                    return self->Write(Refused(408, "The request came too slowly"), /*isBodyLeft=*/true);
                }
                self->CheckPace();
            });
        }

        /// What refuses the request from its header alone, if anything does.
        std::optional<std::string> Refusal() const {
            if (!_listener._admit) return std::nullopt;
            const bool isHead = _parser.get().method() == http::verb::head;
            try {
                std::optional<ServerAnswer> answer = _listener._admit(HeaderOf(_parser.get()));
                return answer ? std::optional(Serialized(*answer, isHead)) : std::nullopt;
            } catch (const std::exception&) {
                return Refused(500, "The request cannot be answered");
            }
        }

        bool IsAskingToContinue() const {
            return !_parser.is_done() && beast::iequals(_parser.get()[http::field::expect], "100-continue");
        }

        void ContinueIfAsked() {
            if (_isContinued || !IsAskingToContinue() || IsWaitingForTurn()) return;
            _isContinued = true;
            static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            beast::error_code ignored;
            asio::write(_socket, asio::buffer(Continue), ignored);
        }

        void HandOver() {
            StopWaiting();
            _timer.cancel();
            _pace.cancel();
            _isHandedOver = true;
            _isHead = _parser.get().method() == http::verb::head;
            _request = Received(_parser.release());
            _isLarge = _request.body.size() > LargeBody;
            if (_isLarge && !_listener.MayGoToWork(_caller)) {
                _listener._largeWaiting.push_back(shared_from_this());
                return;
            }
            Serve();
        }

        void Fail(beast::error_code error) {
            StopWaiting();
            if (error == http::error::body_limit) return Write(Refused(413, "The request is too large"), true);
            if (error == http::error::header_limit) return Write(Refused(431, "The header is too large"), true);
            const bool isUnreadable = error.category() == http::make_error_code(http::error::bad_target).category() &&
                                      error != http::error::end_of_stream && error != http::error::partial_message;
            if (isUnreadable) return Write(Refused(400, "The request cannot be read"), true);
            Close();  // Gone, silent or too slow.
        }

        void Write(std::string answer, bool isBodyLeft) {
            _pace.cancel();
            // A refused body is read no further: its room goes to others at once.
            if (isBodyLeft && _heldBytes > 0) _listener.LetGo(_caller, std::exchange(_heldBytes, 0));
            _answer = std::move(answer);
            ExpireAfter(WriteDeadline);
            asio::async_write(_socket, asio::buffer(_answer),
                              [self = shared_from_this(), isBodyLeft](beast::error_code error, size_t) {
                                  if (error || !isBodyLeft) return self->Close();
                                  self->Linger();
                              });
        }

        /// Takes in what the client still sends, unkept, until it sees the answer and goes.
        void Linger() {
            beast::error_code ignored;
            _socket.shutdown(tcp::socket::shutdown_send, ignored);
            ExpireAfter(LingerDeadline);
            _drained = std::make_unique<std::array<char, 16384>>();
            Drain();
        }

        void Drain() {
            _socket.async_read_some(asio::buffer(*_drained),
                                    [self = shared_from_this()](beast::error_code error, size_t) {
                                        if (!error) return self->Drain();
                                        self->Close();
                                    });
        }

        /// Closes the connection unless what it is doing is done within `wait`.
        void ExpireAfter(Clock::duration wait) {
            _timer.expires_after(wait);
            _timer.async_wait([self = shared_from_this()](beast::error_code error) {
                if (!error) self->Close();
            });
        }

        void StopWaiting() {
            if (!_waitingPlace) return;
            _listener._waiting.erase(*_waitingPlace);
            _waitingPlace.reset();
            _listener.AcceptAgainIfRoom();
        }

        Implementation& _listener;
        tcp::socket _socket;
        asio::steady_timer _timer;
        asio::steady_timer _pace;
        beast::flat_buffer _buffer;
        http::request_parser<http::string_body> _parser;
        bool _isBodyLimited = false;
        bool _isHead = false;
        bool _isContinued = false;
        bool _isHandedOver = false;
        /// Read whole, from the moment it goes to the workers or waits for its turn until it has been answered.
        ServerRequest _request;
        bool _isLarge = false;
        /// Of a large body: its declared length (or what its route takes, sent in chunks), and who sends it.
        size_t _declared = 0;
        std::string _caller;
        bool _hasTurn = false;
        Clock::time_point _turnAt;
        /// What it holds of the room, from its turn until its connection goes.
        size_t _heldBytes = 0;
        std::optional<std::list<std::shared_ptr<Connection>>::iterator> _parkedPlace;
        std::optional<std::list<std::shared_ptr<Connection>>::iterator> _busyPlace;
        std::string _answer;
        std::shared_ptr<const void> _answerRoom;
        std::unique_ptr<std::array<char, 16384>> _drained;
        Clock::time_point _accepted;
        Clock::time_point _lastHeard;
        size_t _received = 0;
        std::optional<std::list<Connection*>::iterator> _waitingPlace;
    };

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

    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !_acceptor.is_open()) return;
            if (error) {
                // Out of files: make room and try again shortly.
                CloseOneSilent();
                return AcceptLater();
            }
            socket.set_option(tcp::no_delay(true), error);
            auto connection = std::make_shared<Connection>(*this, std::move(socket));
            if (CurrentFault().kind == FaultKind::Stall) {
                SetAside(std::move(connection));
            } else {
                connection->Read();
            }
            if (_waiting.size() < _limits.mostWaitingConnections || CloseOneSilent()) return Accept();
            AcceptLater();
        });
    }

    /// Accepts again once a connection has left the waiting ones, or has become one that may go.
    void AcceptLater() {
        _isPaused = true;
        _acceptRetry.expires_after(AcceptRetry);
        _acceptRetry.async_wait([this](beast::error_code error) {
            if (error || !_isPaused) return;
            if (_waiting.size() < _limits.mostWaitingConnections || CloseOneSilent()) return AcceptAgainIfRoom();
            AcceptLater();
        });
    }

    void AcceptAgainIfRoom() {
        if (!_isPaused || _isStopped || _waiting.size() >= _limits.mostWaitingConnections) return;
        _isPaused = false;
        _acceptRetry.cancel();
        Accept();
    }

    /// Closes the oldest waiting connection that is silent or trickling past its grace; false when there is none.
    bool CloseOneSilent() {
        const Clock::time_point now = Clock::now();
        const auto silent = std::ranges::find_if(
            _waiting, [now](const Connection* connection) { return connection->IsSilentOrTrickling(now); });
        if (silent == _waiting.end()) return false;
        (*silent)->Drop();
        return true;
    }

    /// Whether the workers have as many requests, being answered or waiting for one of them, as they may: then no new
    /// request is read, and its bytes wait in its socket.
    bool IsBusy() const { return _handed >= MostHandedRequests; }

    /// A request has been answered: connections that waited for the workers are read on, the oldest first.
    void Answered() {
        --_handed;
        for (size_t room = MostHandedRequests - std::min(MostHandedRequests, _handed);
             room > 0 && !_busyWaiting.empty() && !_isStopped; --room) {
            const std::shared_ptr<Connection> next = std::move(_busyWaiting.front());
            _busyWaiting.pop_front();
            next->GoOn();
        }
    }

    /// A large body may take its turn when it fits and no earlier one of its caller waits for its own.
    bool MayTakeTurn(const std::string& caller, size_t bytes) const {
        if (!_room.MayHold(caller, bytes)) return false;
        return std::ranges::none_of(_parked, [&](const auto& parked) { return parked->Caller() == caller; });
    }

    /// A large body is gone: the connections that wait to read theirs go on, the oldest that fits first, whoever
    /// sends them.
    void LetGo(const std::string& caller, size_t bytes) {
        _room.LetGo(caller, bytes);
        while (!_isStopped) {
            std::set<std::string> passed;
            const auto next = std::ranges::find_if(_parked, [&](const std::shared_ptr<Connection>& parked) {
                // A caller's own wait in the order in which they came.
                if (!passed.insert(parked->Caller()).second) return false;
                return parked->Fits();
            });
            if (next == _parked.end()) break;
            const std::shared_ptr<Connection> unparked = *next;
            unparked->Unpark();
        }
    }

    /// Whether a large request of the caller's, read whole, may go to the workers now; else it waits for its turn.
    bool MayGoToWork(const std::string& caller) const {
        (void)caller;
        return _largeAtWork < MostLargeAtOnce;
    }

    /// One large request has been answered: the next that waits goes to the workers, the oldest of a caller that has
    /// none with them before another's.
    void ServeNextLarge(const std::string& caller) {
        --_largeAtWork;
        if (const auto found = _largeAtWorkBy.find(caller); found != _largeAtWorkBy.end() && --found->second == 0)
            _largeAtWorkBy.erase(found);
        if (_largeWaiting.empty() || _isStopped) return;
        auto next = std::ranges::find_if(_largeWaiting, [&](const std::shared_ptr<Connection>& waiting) {
            return !_largeAtWorkBy.contains(waiting->Caller());
        });
        if (next == _largeWaiting.end()) next = _largeWaiting.begin();
        const std::shared_ptr<Connection> chosen = std::move(*next);
        _largeWaiting.erase(next);
        chosen->Serve();
    }

    /// A stalled connection is kept unread and unanswered.
    void SetAside(std::shared_ptr<Connection> connection) {
        _stalled.push_back(std::move(connection));
        Http::NoteSetAside();
        if (_stalled.size() > MostStalledConnections) _stalled.pop_front();
    }

    Fault CurrentFault() {
        const std::lock_guard lock(mutex);
        return fault;
    }

    Written Serve(const ServerRequest& request, bool isHead) {
        if (const std::lock_guard lock(mutex); recorded) recorded->push_back(request);
        const Fault current = CurrentFault();
        switch (request.path.ends_with(current.pathEnding) ? current.kind : FaultKind::None) {
            case FaultKind::Down: return {std::string(Cut)};
            case FaultKind::Fail: return {Serialized({current.status, R"({"s":1,"m":"Told to fail"})"}, isHead)};
            case FaultKind::Garbage: return {Serialized({.body = "<html>\xff\xfe{[ told to babble"}, isHead)};
            case FaultKind::Slow: std::this_thread::sleep_for(current.delay); break;
            case FaultKind::None:
            case FaultKind::Stall: break;
        }
        ServerAnswer answer = _handler(request);
        return {Serialized(answer, isHead), std::move(answer.room)};
    }

    Handler _handler;
    BodyLimitOfRoute _mostBody;
    Admission _admit;
    CallerOf _callerOf;
    Limits _limits;
    /// On the listener's thread alone: the requests with the workers, or waiting for one, and the connections that
    /// wait, unread, for fewer.
    size_t _handed = 0;
    std::list<std::shared_ptr<Connection>> _busyWaiting;
    /// On the listener's thread alone: the large requests with the workers, by caller too, and those that wait for
    /// their turn.
    size_t _largeAtWork = 0;
    std::map<std::string, size_t> _largeAtWorkBy;
    std::deque<std::shared_ptr<Connection>> _largeWaiting;
    /// On the listener's thread alone: what the large bodies that are read, or wait to be answered, hold, and the
    /// connections, oldest first, that wait unread for room for theirs.
    SharedRoom _room;
    std::list<std::shared_ptr<Connection>> _parked;
    /// On the listener's thread alone, oldest first.
    std::list<Connection*> _waiting;
    std::deque<std::shared_ptr<Connection>> _stalled;
    /// Whether no connection is being accepted, until there is room.
    bool _isPaused = false;
    bool _isStopped = false;
    asio::io_context _io;
    asio::thread_pool _workers;
    tcp::acceptor _acceptor;
    asio::steady_timer _acceptRetry;
    std::thread _thread;
};

bool HttpListener::MayGoToMakeRoom(std::chrono::steady_clock::duration waited,
                                   std::chrono::steady_clock::duration quiet, size_t received,
                                   std::optional<size_t> unread) {
    if (waited < WaitingGrace || unread.value_or(0) > 0) return false;
    const double seconds = std::chrono::duration<double>(waited).count();
    return quiet >= WaitingGrace || static_cast<double>(received) < seconds * SlowestRequest;
}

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
