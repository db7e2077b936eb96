#include "standins/server/ListenerConnection.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <future>
#include <sstream>

#include "platform/net/Http.hpp"
#include "standins/server/ListenerRules.hpp"

namespace hv::standins {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Rules = ListenerRules;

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
/// How often a large body's pace is looked at.
constexpr std::chrono::milliseconds PaceCheck{250};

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

std::string Refused(int status, std::string_view message) {
    return AnswerOnTheWire({status, fmt::format(R"({{"s":1,"m":"{}"}})", message)}, false);
}

}  // namespace

/// A piece of an answer that goes in chunks, as it goes on the wire; an empty one ends the answer.
std::string ChunkOnTheWire(std::string_view piece) {
    return piece.empty() ? std::string("0\r\n\r\n") : fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
}

/// The answer as it goes on the wire: of one whose body comes in pieces (`ServerAnswer::rest`), its head and first
/// piece. A large answer's body is copied once, into the text.
std::string AnswerOnTheWire(const ServerAnswer& answer, bool isHead) {
    http::response<http::empty_body> response(static_cast<http::status>(answer.status), 11);
    response.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.set(http::field::connection, "close");
    if (answer.rest) {
        response.set(http::field::transfer_encoding, "chunked");
    } else {
        response.set(http::field::content_length, std::to_string(answer.body.size()));
    }
    std::ostringstream head;
    head << response.base();
    std::string text = std::move(head).str();
    if (isHead) return text;
    if (answer.rest) return answer.body.empty() ? text : text + ChunkOnTheWire(answer.body);
    text.reserve(text.size() + answer.body.size());
    text += answer.body;
    return text;
}

ListenerShared::ListenerShared(int workerCount, HttpListener::BodyLimitOfRoute mostBody, HttpListener::Admission admit,
                               HttpListener::CallerOf callerOf, ListenerLimits limits, Serve serve,
                               std::function<void()> leftWaiting)
    : mostBody(std::move(mostBody)),
      admit(std::move(admit)),
      callerOf(std::move(callerOf)),
      limits(limits),
      serve(std::move(serve)),
      leftWaiting(std::move(leftWaiting)),
      workers(static_cast<size_t>(workerCount)),
      room(limits.largeBytes, limits.largeBytesOfACaller, limits.largeBytesOfNewcomers) {}

ListenerConnection::ListenerConnection(ListenerShared& listener, tcp::socket socket)
    : _listener(listener), _socket(std::move(socket)), _timer(_socket.get_executor()), _pace(_socket.get_executor()) {}

ListenerConnection::~ListenerConnection() {
    if (_waitingPlace) _listener.waiting.erase(*_waitingPlace);
}

bool ListenerConnection::Fits() const { return _listener.room.MayHold(_caller, _declared, _isNewcomer); }

void ListenerConnection::Read() {
    _waitingPlace = _listener.waiting.insert(_listener.waiting.end(), this);
    _accepted = _lastHeard = Clock::now();
    if (beast::error_code error; _socket.non_blocking(true, error)) return Close();
    _parser.header_limit(LargestHeader);
    _parser.body_limit(LargestRequest);
    ExpireAfter(ReadDeadline);
    TakeWhatCame();
}

bool ListenerConnection::IsSilentOrTrickling(Clock::time_point now) const {
    beast::error_code error;
    const size_t unread = _socket.available(error);
    return ListenerRules::MayGoToMakeRoom(now - _accepted, now - _lastHeard, _received,
                                          error ? std::nullopt : std::optional(unread));
}

void ListenerConnection::Drop() {
    StopWaiting();
    Close();
}

void ListenerConnection::Close() {
    if (_busyPlace) {
        _listener.busyWaiting.erase(*_busyPlace);
        _busyPlace.reset();
    }
    if (_parkedPlace) {
        // Its timer's handler, still to come, keeps it.
        _listener.parked.erase(*_parkedPlace);
        _parkedPlace.reset();
    }
    _answerRoom.reset();
    if (_heldBytes > 0) _listener.LetGo(_caller, std::exchange(_heldBytes, 0), _isNewcomer);
    beast::error_code ignored;
    _timer.cancel();
    _pace.cancel();
    _socket.shutdown(tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void ListenerConnection::Serve() {
    ++_listener.handed;
    // A large body is held by its own room: counted here, a few of them waiting their turn would hold every short
    // request unread.
    _listener.handedBytes += _handedBytes = _isLarge ? 0 : _received;
    if (_isLarge) {
        ++_listener.largeAtWork;
        ++_listener.largeAtWorkBy[_caller];
    }
    asio::post(_listener.workers, [self = shared_from_this()]() mutable {
        WrittenAnswer answer = self->_listener.serve(self->_request, self->_isHead);
        self->_request = {};
        if (answer.rest) return self->WriteInPieces(std::move(answer));
        // Taken before the handler takes `self`: the order of a call's arguments is not fixed.
        const auto executor = self->_socket.get_executor();
        asio::post(executor, [self = std::move(self), answer = std::move(answer)]() mutable {
            self->_listener.Answered(self->_handedBytes);
            if (self->_isLarge) self->_listener.ServeNextLarge(self->_caller);
            self->_answerRoom = std::move(answer.room);
            self->Write(std::move(answer.text), /*isBodyLeft=*/false);
        });
    });
}

void ListenerConnection::WriteInPieces(WrittenAnswer answer) {
    bool isWritten = WriteAndWait(answer.text);
    while (isWritten && answer.rest) {
        std::string piece;
        try {
            piece = answer.rest();
        } catch (const std::exception&) {
            break;
        }
        isWritten = WriteAndWait(ChunkOnTheWire(piece));
        if (piece.empty()) break;
    }
    answer = {};
    const auto executor = _socket.get_executor();
    asio::post(executor, [self = shared_from_this()] {
        self->_listener.Answered(self->_handedBytes);
        if (self->_isLarge) self->_listener.ServeNextLarge(self->_caller);
        self->Close();
    });
}

void ListenerConnection::Unpark() {
    _listener.parked.erase(*_parkedPlace);
    _parkedPlace.reset();
    TakeTurn();
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (self->_socket.is_open() && self->Parse()) self->TakeWhatCame();
    });
}

void ListenerConnection::TakeWhatCame() {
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

bool ListenerConnection::Parse() {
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

bool ListenerConnection::LimitBody() {
    _isBodyLimited = true;
    const http::request<http::string_body>& header = _parser.get();
    const size_t most =
        std::min(LargestRequest,
                 _listener.mostBody ? _listener.mostBody(header.method_string(), PathOf(header.target())) : SIZE_MAX);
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
    if (length > Rules::LargeBody) {
        _declared = length;
        HttpListener::Caller caller = _listener.callerOf ? _listener.callerOf(HeaderOf(header)) : std::string();
        _caller = std::move(caller.key);
        _isNewcomer = caller.isNewcomer;
        // A client that waits to be told to go on sends nothing until then: its turn is now.
        if (IsAskingToContinue() && !TryTurn()) {
            Park();
            return true;
        }
    }
    ContinueIfAsked();
    return true;
}

bool ListenerConnection::TryTurn() {
    if (!_listener.MayTakeTurn(_caller, _declared, _isNewcomer)) return false;
    TakeTurn();
    return true;
}

void ListenerConnection::TakeTurn() {
    _hasTurn = true;
    _listener.room.Hold(_caller, _heldBytes = _declared, _isNewcomer);
    _turnAt = Clock::now();
    ExpireAfter(ReadDeadline);
    CheckPace();
    ContinueIfAsked();
}

void ListenerConnection::GoOn() {
    _busyPlace.reset();
    ExpireAfter(ReadDeadline);
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (self->_socket.is_open()) self->TakeWhatCame();
    });
}

void ListenerConnection::WaitUntilNotBusy() {
    _timer.cancel();
    _busyPlace = _listener.busyWaiting.insert(_listener.busyWaiting.end(), shared_from_this());
}

void ListenerConnection::Park() {
    _parkedPlace = _listener.parked.insert(_listener.parked.end(), shared_from_this());
    _timer.expires_after(TurnPatience);
    _timer.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || !self->_parkedPlace) return;
        self->_listener.parked.erase(*self->_parkedPlace);
        self->_parkedPlace.reset();
        self->StopWaiting();
        self->Write(Refused(503, "The server is busy"), /*isBodyLeft=*/true);
    });
}

void ListenerConnection::CheckPace() {
    _pace.expires_after(PaceCheck);
    _pace.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || !self->_hasTurn || self->_isHandedOver || !self->_socket.is_open()) return;
        const Rules::Pace pace = Rules::PaceOf(Clock::now() - self->_turnAt, self->_parser.get().body().size(),
                                               self->_parser.chunked() ? 0 : self->_declared,
                                               self->_listener.limits.floorRate, ReadDeadline);
        if (pace != Rules::Pace::Enough) {
            self->StopWaiting();
            return self->Write(Refused(408, "The request came too slowly"), /*isBodyLeft=*/true);
        }
        self->CheckPace();
    });
}

std::optional<std::string> ListenerConnection::Refusal() const {
    if (!_listener.admit) return std::nullopt;
    const bool isHead = _parser.get().method() == http::verb::head;
    try {
        std::optional<ServerAnswer> answer = _listener.admit(HeaderOf(_parser.get()));
        return answer ? std::optional(AnswerOnTheWire(*answer, isHead)) : std::nullopt;
    } catch (const std::exception&) {
        return Refused(500, "The request cannot be answered");
    }
}

bool ListenerConnection::IsAskingToContinue() const {
    return !_parser.is_done() && beast::iequals(_parser.get()[http::field::expect], "100-continue");
}

void ListenerConnection::ContinueIfAsked() {
    if (_isContinued || !IsAskingToContinue() || IsWaitingForTurn()) return;
    _isContinued = true;
    static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
    beast::error_code ignored;
    asio::write(_socket, asio::buffer(Continue), ignored);
}

void ListenerConnection::HandOver() {
    StopWaiting();
    _timer.cancel();
    _pace.cancel();
    _isHandedOver = true;
    _isHead = _parser.get().method() == http::verb::head;
    _request = Received(_parser.release());
    _isLarge = _request.body.size() > Rules::LargeBody;
    if (_isLarge && !Rules::MayGoToWork(_listener.largeAtWork)) {
        _listener.largeWaiting.push_back(shared_from_this());
        return;
    }
    Serve();
}

void ListenerConnection::Fail(beast::error_code error) {
    StopWaiting();
    if (error == http::error::body_limit) return Write(Refused(413, "The request is too large"), true);
    if (error == http::error::header_limit) return Write(Refused(431, "The header is too large"), true);
    const bool isUnreadable = error.category() == http::make_error_code(http::error::bad_target).category() &&
                              error != http::error::end_of_stream && error != http::error::partial_message;
    if (isUnreadable) return Write(Refused(400, "The request cannot be read"), true);
    Close();  // Gone, silent or too slow.
}

void ListenerConnection::Write(std::string answer, bool isBodyLeft) {
    _pace.cancel();
    // A refused body is read no further: its room goes to others at once.
    if (isBodyLeft && _heldBytes > 0) _listener.LetGo(_caller, std::exchange(_heldBytes, 0), _isNewcomer);
    _answer = std::move(answer);
    ExpireAfter(WriteDeadline);
    asio::async_write(_socket, asio::buffer(_answer),
                      [self = shared_from_this(), isBodyLeft](beast::error_code error, size_t) {
                          if (error || !isBodyLeft) return self->Close();
                          self->Linger();
                      });
}

bool ListenerConnection::WriteAndWait(const std::string& text) {
    std::promise<bool> written;
    std::future<bool> isWritten = written.get_future();
    asio::post(_socket.get_executor(), [self = shared_from_this(), &text, &written] {
        if (!self->_socket.is_open()) return written.set_value(false);
        self->ExpireAfter(WriteDeadline);
        asio::async_write(self->_socket, asio::buffer(text),
                          [&written](beast::error_code error, size_t) { written.set_value(!error); });
    });
    return isWritten.get();
}

void ListenerConnection::Linger() {
    beast::error_code ignored;
    _socket.shutdown(tcp::socket::shutdown_send, ignored);
    ExpireAfter(LingerDeadline);
    _drained = std::make_unique<std::array<char, 16384>>();
    Drain();
}

void ListenerConnection::Drain() {
    _socket.async_read_some(asio::buffer(*_drained), [self = shared_from_this()](beast::error_code error, size_t) {
        if (!error) return self->Drain();
        self->Close();
    });
}

void ListenerConnection::ExpireAfter(Clock::duration wait) {
    _timer.expires_after(wait);
    _timer.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) self->Close();
    });
}

void ListenerConnection::StopWaiting() {
    if (!_waitingPlace) return;
    _listener.waiting.erase(*_waitingPlace);
    _waitingPlace.reset();
    _listener.leftWaiting();
}

bool ListenerShared::IsBusy() const { return Rules::IsBusy(handed, handedBytes); }

void ListenerShared::Answered(size_t bytes) {
    --handed;
    handedBytes -= std::min(handedBytes, bytes);
    for (size_t free = Rules::MayGoOn(handed, handedBytes); free > 0 && !busyWaiting.empty() && !isStopped; --free) {
        const Pointer next = std::move(busyWaiting.front());
        busyWaiting.pop_front();
        next->GoOn();
    }
}

bool ListenerShared::MayTakeTurn(const std::string& caller, size_t bytes, bool isNewcomer) const {
    if (!room.MayHold(caller, bytes, isNewcomer)) return false;
    return std::ranges::none_of(parked, [&](const Pointer& each) { return each->Caller() == caller; });
}

void ListenerShared::LetGo(const std::string& caller, size_t bytes, bool isNewcomer) {
    room.LetGo(caller, bytes, isNewcomer);
    while (!isStopped) {
        const std::optional<size_t> next = Rules::NextToRead(
            parked, [](const Pointer& each) -> const std::string& { return each->Caller(); },
            [](const Pointer& each) { return each->Fits(); }, [](const Pointer& each) { return each->Declared(); });
        if (!next) break;
        const Pointer unparked = *std::next(parked.begin(), static_cast<std::ptrdiff_t>(*next));
        unparked->Unpark();
    }
}

void ListenerShared::ServeNextLarge(const std::string& caller) {
    --largeAtWork;
    if (const auto found = largeAtWorkBy.find(caller); found != largeAtWorkBy.end() && --found->second == 0)
        largeAtWorkBy.erase(found);
    if (isStopped) return;
    const std::optional<size_t> next = Rules::NextToWork(
        largeWaiting, [](const Pointer& each) -> const std::string& { return each->Caller(); },
        [&](const std::string& caller) { return largeAtWorkBy.contains(caller); });
    if (!next) return;
    const auto place = largeWaiting.begin() + static_cast<std::ptrdiff_t>(*next);
    const Pointer chosen = std::move(*place);
    largeWaiting.erase(place);
    chosen->Serve();
}

bool ListenerShared::CloseOneSilent() {
    const ListenerConnection::Clock::time_point now = ListenerConnection::Clock::now();
    const auto silent = std::ranges::find_if(
        waiting, [now](const ListenerConnection* connection) { return connection->IsSilentOrTrickling(now); });
    if (silent == waiting.end()) return false;
    (*silent)->Drop();
    return true;
}

void ListenerShared::Stop() {
    isStopped = true;
    largeWaiting.clear();
    busyWaiting.clear();
    for (ListenerConnection* connection : waiting) connection->Close();
}

void ListenerShared::Clear() {
    isStopped = true;
    largeWaiting.clear();
    parked.clear();
}

}  // namespace hv::standins
