#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standins/server/HttpListener.hpp"
#include "standins/server/SharedRoom.hpp"

namespace hv::standins {

/// An answer as it goes on the wire, with what it holds of the servers' room until it has gone, and the rest of a body
/// that comes in pieces (`ServerAnswer::rest`).
struct WrittenAnswer {
    std::string text;
    std::shared_ptr<const void> room;
    std::function<std::string()> rest;
};

/// The answer as it goes on the wire: of one whose body comes in pieces (`ServerAnswer::rest`), its head and first
/// piece, and each later piece as `ChunkOnTheWire` gives it.
std::string AnswerOnTheWire(const ServerAnswer& answer, bool isHead);
/// A piece of an answer that goes in chunks, as it goes on the wire; an empty one ends the answer.
std::string ChunkOnTheWire(std::string_view piece);

class ListenerConnection;

/// What the connections of a listener share: how they are read and answered, and the lists that they wait in, which
/// the rules of `ListenerRules` move them between. On the listener's thread alone, but for its workers.
class ListenerShared {
public:
    using Pointer = std::shared_ptr<ListenerConnection>;
    /// The answer to a request read whole, made on a worker.
    using Serve = std::function<WrittenAnswer(const ServerRequest& request, bool isHead)>;

    ListenerShared(int workers, HttpListener::BodyLimitOfRoute mostBody, HttpListener::Admission admit,
                   HttpListener::CallerOf callerOf, ListenerLimits limits, Serve serve,
                   std::function<void()> leftWaiting);

    /// Whether the workers have as many requests, being answered or waiting for one of them, as they may: then no new
    /// request is read, and its bytes wait in its socket.
    bool IsBusy() const;
    /// A request that came in `bytes` has been answered: connections that waited for the workers are read on, the
    /// oldest first.
    void Answered(size_t bytes);
    /// One large request has been answered: the next that waits goes to the workers, the oldest of a caller that has
    /// none with them before another's.
    void ServeNextLarge(const std::string& caller);
    /// A large body may take its turn when it fits and no earlier one of its caller waits for its own.
    bool MayTakeTurn(const std::string& caller, size_t bytes, bool isNewcomer) const;
    /// A large body is gone: the connections that wait to read theirs go on, the shortest that fits first, whoever
    /// sends them (`ListenerRules::NextToRead`).
    void LetGo(const std::string& caller, size_t bytes, bool isNewcomer);
    /// Closes the oldest waiting connection that is silent or trickling past its grace; false when there is none.
    bool CloseOneSilent();
    /// The listener stops: no connection goes on, and those still being read are closed.
    void Stop();
    /// Once the listener's thread has ended: lets go of every connection.
    void Clear();

    const HttpListener::BodyLimitOfRoute mostBody;
    const HttpListener::Admission admit;
    const HttpListener::CallerOf callerOf;
    const ListenerLimits limits;
    const Serve serve;
    /// Called once a connection has left the waiting ones, so that a listener that had paused accepts again.
    const std::function<void()> leftWaiting;
    boost::asio::thread_pool workers;
    bool isStopped = false;

    /// The requests with the workers, or waiting for one, and the connections that wait, unread, for fewer.
    size_t handed = 0;
    size_t handedBytes = 0;
    std::list<Pointer> busyWaiting;
    /// The large requests with the workers, by caller too, and those, read whole, that wait for their turn.
    size_t largeAtWork = 0;
    std::map<std::string, size_t> largeAtWorkBy;
    std::deque<Pointer> largeWaiting;
    /// What the large bodies that are read, or wait to be answered, hold, and the connections, oldest first, that wait
    /// unread for room for theirs.
    SharedRoom room;
    std::list<Pointer> parked;
    /// The connections still being read, oldest first.
    std::list<ListenerConnection*> waiting;
};

/// A connection, which serves one request. It is read only as far as its socket holds at that moment, and what is read
/// is parsed at once: so while it waits, each byte that its client has sent is either still in the socket or in the
/// parser, which holds no whole request. One whose socket holds nothing has sent no request whole.
///
/// Its states, each in one of the shared lists or none: being read (`waiting`); waiting unread for room for its large
/// body (`parked`) or for the workers to have fewer requests (`busyWaiting`); read whole and waiting for its turn with
/// the workers (`largeWaiting`); with the workers; being answered, or lingering after a refusal that left its body
/// unread; closed.
class ListenerConnection : public std::enable_shared_from_this<ListenerConnection> {
public:
    using Clock = std::chrono::steady_clock;

    ListenerConnection(ListenerShared& listener, boost::asio::ip::tcp::socket socket);
    ~ListenerConnection();

    void Read();
    /// Whether it may be closed to make room (`ListenerRules::MayGoToMakeRoom`), by what its socket still holds
    /// unread: one that waits for its turn to read a large body may hold its whole request there.
    bool IsSilentOrTrickling(Clock::time_point now) const;
    /// Closes a connection that is still being read, in favour of a newer one.
    void Drop();
    void Close();
    /// Hands the request, read whole, to the workers.
    void Serve();
    const std::string& Caller() const { return _caller; }
    /// Of a large body: its declared length, or what its route takes when it comes in chunks.
    size_t Declared() const { return _declared; }
    /// Whether its large body would fit now.
    bool Fits() const;
    /// Its turn has come to read its large body: what it takes is held for it, and it is read on.
    void Unpark();
    /// The workers have room again: it is read on, with its deadline from now.
    void GoOn();

private:
    /// Reads all that the socket holds and parses it, then waits for more.
    void TakeWhatCame();
    /// Feeds the parser all that has been read; false once the request has gone to the workers, been refused or waits
    /// for its turn.
    bool Parse();
    /// With the header in, and none of the body parsed: the body may be no longer than its route takes.
    bool LimitBody();
    bool IsWaitingForTurn() const { return _declared > 0 && !_hasTurn; }
    /// Takes its turn if its body fits, and no earlier connection of its caller waits for one.
    bool TryTurn();
    void TakeTurn();
    /// Waits, unread, until the workers have fewer requests than they may.
    void WaitUntilNotBusy();
    /// Waits, unread, for room for its body.
    void Park();
    /// Ends a large body whose pace shows that it will not come in time (`ListenerRules::PaceOf`).
    void CheckPace();
    /// What refuses the request from its header alone, if anything does.
    std::optional<std::string> Refusal() const;
    bool IsAskingToContinue() const;
    void ContinueIfAsked();
    void HandOver();
    void Fail(boost::beast::error_code error);
    void Write(std::string answer, bool isBodyLeft);
    /// On the worker that made the answer: writes it a piece at a time, each piece made once the one before has gone,
    /// so that what it holds is one piece; then the connection goes. A piece that cannot be made cuts the answer short,
    /// which its client sees as no answer.
    void WriteInPieces(WrittenAnswer answer);
    /// On a worker: writes `text` on the listener's thread, within the write deadline; whether it went.
    bool WriteAndWait(const std::string& text);
    /// Takes in what the client still sends, unkept, until it sees the answer and goes.
    void Linger();
    void Drain();
    /// Closes the connection unless what it is doing is done within `wait`.
    void ExpireAfter(Clock::duration wait);
    void StopWaiting();

    ListenerShared& _listener;
    boost::asio::ip::tcp::socket _socket;
    boost::asio::steady_timer _timer;
    boost::asio::steady_timer _pace;
    boost::beast::flat_buffer _buffer;
    boost::beast::http::request_parser<boost::beast::http::string_body> _parser;
    bool _isBodyLimited = false;
    bool _isHead = false;
    bool _isContinued = false;
    bool _isHandedOver = false;
    /// Read whole, from the moment it goes to the workers or waits for its turn until it has been answered.
    ServerRequest _request;
    bool _isLarge = false;
    /// Of a large body: its declared length (or what its route takes, sent in chunks), who sends it, and whether that
    /// is a newcomer.
    size_t _declared = 0;
    std::string _caller;
    bool _isNewcomer = false;
    bool _hasTurn = false;
    Clock::time_point _turnAt;
    /// What it holds of the room, from its turn until its connection goes.
    size_t _heldBytes = 0;
    std::optional<std::list<ListenerShared::Pointer>::iterator> _parkedPlace;
    std::optional<std::list<ListenerShared::Pointer>::iterator> _busyPlace;
    std::string _answer;
    std::shared_ptr<const void> _answerRoom;
    std::unique_ptr<std::array<char, 16384>> _drained;
    Clock::time_point _accepted;
    Clock::time_point _lastHeard;
    size_t _received = 0;
    /// What it came in, counted among the handed requests' bytes while it is with the workers.
    size_t _handedBytes = 0;
    std::optional<std::list<ListenerConnection*>::iterator> _waitingPlace;
};

}  // namespace hv::standins
