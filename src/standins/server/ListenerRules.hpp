#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace hv::standins {

/// What the listener lets in, and when: which connection may go to make room, when a large body is too slow, which
/// waiting request goes next. Nothing here asks a socket or a clock: what they tell comes in as arguments.
class ListenerRules {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// A connection that has not sent its request within this may be closed to make room. A player sends it as soon
    /// as it has connected, which even a machine under load lets it do in far less. A large body has as long from its
    /// turn before its pace is looked at.
    static constexpr std::chrono::seconds WaitingGrace{1};
    /// Bytes a second: a request that has come slower than this, on average since its connection, counts as
    /// trickling once it has had its grace. A player's request comes thousands of times faster.
    static constexpr size_t SlowestRequest = 1024;
    /// A body longer than this is large.
    static constexpr size_t LargeBody = 64 << 10;
    /// Large requests with the workers at a time: the others, read, wait for their turn in the order in which they
    /// came, so that what the workers make of such bodies is bounded whatever many come at once.
    static constexpr size_t MostLargeAtOnce = 2;
    /// Requests with the workers, or waiting for one of them, and the bytes that those but the large ones came in (the
    /// large bodies are held by their own room), beyond which no new one is read: what they hold, and what the workers
    /// make of them, is bounded whatever many come at once. The bytes bound a flood of long records; the count, one of
    /// short requests, which hold little each, so that a closed loop of thousands of players' requests is read at once.
    static constexpr size_t MostHandedRequests = 4096;
    static constexpr size_t MostHandedBytes = 16 << 20;
    /// What a request that waits to be read may bring, at most but for a large body: a record.
    static constexpr size_t LongestRecord = 64 << 10;

    /// Whether a connection that is still being read may be closed to make room for a newer one, when so many wait
    /// that no more may: it has had its grace, its socket holds nothing unread (or cannot say), so that all it sent is
    /// in the parser, which holds no whole request, and it is silent or trickling: nothing has come for the grace
    /// (`quiet`), or what came (`received` bytes in `waited`) came slower than `SlowestRequest`. One with bytes unread
    /// may have just sent its whole request, which is answered; one that is still sending at a player's pace is read
    /// to its end. `unread` is empty when the socket cannot tell.
    static bool MayGoToMakeRoom(Duration waited, Duration quiet, size_t received, std::optional<size_t> unread);

    /// How a large body comes, `sinceTurn` after its turn, with `received` of its `declared` bytes in.
    enum class Pace {
        /// It may still come whole in time.
        Enough,
        /// Slower than the floor rate, on average since its grace ended.
        BelowTheFloor,
        /// At its average pace since its turn, what is left would come only after its deadline, which it has from its
        /// turn: it would be closed then, having held its room for nothing.
        TooLateForItsDeadline,
    };
    /// Within its grace every body comes at `Enough`, however it comes. `declared` is 0 when it is not known, as of a
    /// body sent in chunks: then only the floor holds it.
    static Pace PaceOf(Duration sinceTurn, size_t received, size_t declared, size_t floorRate, Duration deadline);

    /// Whether no new request may be read while `handed` are with the workers or waiting for one, having come in
    /// `handedBytes`.
    static bool IsBusy(size_t handed, size_t handedBytes) {
        return handed >= MostHandedRequests || handedBytes >= MostHandedBytes;
    }
    /// How many of the connections that wait, unread, for the workers to have fewer may be read on now, each counted
    /// as bringing a record.
    static size_t MayGoOn(size_t handed, size_t handedBytes);

    /// Whether a large request read whole may go to the workers while `largeAtWork` are there; else it waits.
    static bool MayGoToWork(size_t largeAtWork) { return largeAtWork < MostLargeAtOnce; }

    /// Of the large requests read whole that wait for the workers, oldest first, by their callers (`callerOf` of each):
    /// the place of the one that goes next, the oldest of a caller that has none with the workers (`isAtWork`) before
    /// another's. None when none waits.
    template <class Waiting, class CallerOf, class IsAtWork>
    static std::optional<size_t> NextToWork(const Waiting& waiting, const CallerOf& callerOf,
                                            const IsAtWork& isAtWork) {
        size_t place = 0;
        for (const auto& each : waiting) {
            if (!isAtWork(callerOf(each))) return place;
            ++place;
        }
        return place == 0 ? std::nullopt : std::optional<size_t>(0);
    }

    /// Of the connections that wait, unread, for room for their large bodies, oldest first: the place of the one whose
    /// turn comes now, of those that are the first of their callers (`callerOf`), since a caller's own take their turns
    /// in the order in which they came, and whose bodies fit now (`fits`): the one with the shortest body (`bytesOf`),
    /// the oldest of those as long. A player's report is far shorter than the longest bodies, so that it does not wait
    /// behind every long one that a few callers keep sending, each of which holds the room for seconds. None when none
    /// may.
    template <class Parked, class CallerOf, class Fits, class BytesOf>
    static std::optional<size_t> NextToRead(const Parked& parked, const CallerOf& callerOf, const Fits& fits,
                                            const BytesOf& bytesOf) {
        std::set<std::string> passed;
        std::optional<size_t> next;
        size_t shortest = 0;
        size_t place = 0;
        for (const auto& each : parked) {
            if (passed.insert(callerOf(each)).second && fits(each) && (!next || bytesOf(each) < shortest)) {
                next = place;
                shortest = bytesOf(each);
            }
            ++place;
        }
        return next;
    }
};

}  // namespace hv::standins
