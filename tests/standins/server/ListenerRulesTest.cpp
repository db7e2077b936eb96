#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "standins/server/ListenerRules.hpp"

namespace hv::test {
namespace {

using standins::ListenerRules;
using namespace std::chrono_literals;

// When a thousand connections wait to be read, the oldest that may go is closed for a newer one: never one whose
// request may have come in whole, which the socket still holds unread, nor one within its grace, nor one that is
// still sending at a player's pace.
TEST(ListenerRules, MakesRoomOnlyWithAConnectionThatHasHadItsGraceHoldsNothingUnreadAndIsSilentOrTrickling) {
    const struct {
        std::chrono::steady_clock::duration waited;
        std::chrono::steady_clock::duration quiet;
        size_t received;
        std::optional<size_t> unread;
        bool mayGo;
    } cases[] = {
        {ListenerRules::WaitingGrace, ListenerRules::WaitingGrace, 0, 0, true},
        {10s, 10s, 0, 0, true},
        {10s, 10s, 0, std::nullopt, true},  // A socket that cannot say is gone.
        {ListenerRules::WaitingGrace - 1ms, ListenerRules::WaitingGrace - 1ms, 0, 0, false},
        {0s, 0s, 0, std::nullopt, false},
        {10s, 10s, 0, 1, false},
        {10s, 10s, 0, 4096, false},
        {ListenerRules::WaitingGrace, ListenerRules::WaitingGrace, 0, 300, false},
        // Still sending, at a player's pace: a request of 64 KiB that the system hands over in pieces.
        {2s, 10ms, 48 << 10, 0, false},
        // Trickling: a byte now and then, slower than any player.
        {10s, 10ms, 20, 0, true},
        {2s, 500ms, 2 * ListenerRules::SlowestRequest - 1, 0, true},
        {2s, 500ms, 2 * ListenerRules::SlowestRequest + 1, 0, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ListenerRules::MayGoToMakeRoom(each.waited, each.quiet, each.received, each.unread), each.mayGo)
            << std::chrono::duration_cast<std::chrono::milliseconds>(each.waited).count() << " ms, quiet "
            << std::chrono::duration_cast<std::chrono::milliseconds>(each.quiet).count() << " ms, " << each.received
            << " received, " << (each.unread ? std::to_string(*each.unread) : "unknown") << " unread";
    }
}

constexpr size_t KiB = 1 << 10;
constexpr size_t MiB = 1 << 20;

// A large body is ended as soon as its pace shows that it comes too slowly: below the floor, or too slowly to come
// whole by its deadline, where it would hold its room for nothing. Within its grace, any pace will do.
TEST(ListenerRules, EndsALargeBodyThatComesBelowTheFloorOrTooSlowlyToComeWholeByItsDeadline) {
    using Pace = ListenerRules::Pace;
    constexpr size_t Floor = 256 * KiB;
    const struct {
        std::chrono::milliseconds sinceTurn;
        size_t received;
        size_t declared;
        Pace pace;
    } cases[] = {
        // Nothing yet, within the grace.
        {1000ms, 0, 4 * MiB, Pace::Enough},
        // Past the grace, below the floor: 0.5 s past it asks for 128 KiB.
        {1500ms, 127 * KiB, 4 * MiB, Pace::BelowTheFloor},
        // 300 KiB a second: 4 MiB would take 13.7 s of a deadline of 10.
        {1250ms, 375 * KiB, 4 * MiB, Pace::TooLateForItsDeadline},
        {1250ms, 375 * KiB, 2 * MiB, Pace::Enough},
        // 450 KiB a second: 4 MiB in 9.1 s.
        {2000ms, 900 * KiB, 4 * MiB, Pace::Enough},
        {9000ms, 4 * MiB - 1, 4 * MiB, Pace::Enough},
        {9900ms, 3 * MiB, 4 * MiB, Pace::TooLateForItsDeadline},
        // A player's first upload of some 200 KB at a tenth of a second's pace of the floor is long done.
        {1100ms, 200 * KiB, 200 * KiB, Pace::Enough},
        // A body sent in chunks, whose length is not known, is held to the floor alone.
        {1250ms, 375 * KiB, 0, Pace::Enough},
        {3000ms, 300 * KiB, 0, Pace::BelowTheFloor},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ListenerRules::PaceOf(each.sinceTurn, each.received, each.declared, Floor, 10s), each.pace)
            << each.sinceTurn.count() << " ms after its turn, " << each.received << " of " << each.declared;
    }
}

// Of the large requests read whole that wait for the workers, the oldest of a caller with none there goes first.
TEST(ListenerRules, SendsToTheWorkersTheOldestLargeRequestOfACallerThatHasNoneThere) {
    const struct {
        std::vector<std::string> waiting;
        std::vector<std::string> atWork;
        std::optional<size_t> next;
    } cases[] = {
        {{}, {}, std::nullopt},
        {{"a", "b"}, {}, 0},
        {{"a", "a", "b"}, {"a"}, 2},
        {{"a", "b", "c"}, {"a", "b"}, 2},
        // Every caller has one there: the oldest.
        {{"a", "b"}, {"a", "b"}, 0},
    };
    for (const auto& each : cases) {
        const auto isAtWork = [&](const std::string& caller) {
            return std::ranges::find(each.atWork, caller) != each.atWork.end();
        };
        const auto callerOf = [](const std::string& caller) { return caller; };
        EXPECT_EQ(ListenerRules::NextToWork(each.waiting, callerOf, isAtWork), each.next)
            << testing::PrintToString(each.waiting) << " waiting, " << testing::PrintToString(each.atWork)
            << " at work";
    }
}

// The connections that wait for room for their bodies: the shortest that fits goes on, the oldest of those as long,
// but never past an earlier one of its own caller, which would hold its caller's turns out of order. A player's report
// of 130 KB goes before the 4 MiB bodies that came before it.
TEST(ListenerRules, ReadsOnTheShortestBodyThatFitsButNeverPastItsOwnCallersEarlierOne) {
    struct Parked {
        std::string caller;
        bool fits = false;
        size_t bytes = 4 * MiB;
    };
    const struct {
        std::vector<Parked> parked;
        std::optional<size_t> next;
    } cases[] = {
        {{}, std::nullopt},
        {{{"a", true}}, 0},
        {{{"a", false}, {"b", true}}, 1},
        {{{"a", false}, {"a", true}}, std::nullopt},
        {{{"a", false}, {"a", true}, {"b", true}}, 2},
        {{{"a", false}, {"b", false}, {"c", false}}, std::nullopt},
        {{{"a", true}, {"b", true}, {"c", true}}, 0},
        {{{"a", true}, {"b", true}, {"player", true, 130 * KiB}}, 2},
        {{{"a", true}, {"player", true, 130 * KiB}, {"other", true, 130 * KiB}}, 1},
        {{{"a", true}, {"player", false, 130 * KiB}, {"b", true, 2 * MiB}}, 2},
        // A caller's shorter body waits behind its own earlier one.
        {{{"a", true}, {"b", true, 2 * MiB}, {"a", true, 100 * KiB}}, 1},
    };
    for (const auto& each : cases) {
        std::string shown;
        for (const Parked& parked : each.parked)
            shown += parked.caller + (parked.fits ? "+" : "-") + std::to_string(parked.bytes / KiB) + "K ";
        EXPECT_EQ(
            ListenerRules::NextToRead(
                each.parked, [](const Parked& parked) { return parked.caller; },
                [](const Parked& parked) { return parked.fits; }, [](const Parked& parked) { return parked.bytes; }),
            each.next)
            << shown;
    }
}

// No new request is read past so many requests with the workers or so many bytes of them; as they are answered, the
// connections that waited are read on, each counted as a record, and at least one once there is any room.
TEST(ListenerRules, ReadsNoNewRequestPastTheHandedBoundsAndReadsOnAsManyAsFitOnceThereIsRoom) {
    constexpr size_t Most = ListenerRules::MostHandedRequests;
    constexpr size_t MostBytes = ListenerRules::MostHandedBytes;
    constexpr size_t Record = ListenerRules::LongestRecord;
    const struct {
        size_t handed;
        size_t bytes;
        bool isBusy;
        size_t goOn;
    } cases[] = {
        {0, 0, false, MostBytes / Record},
        {Most - 1, 0, false, 1},
        {Most, 0, true, 0},
        {10, MostBytes - 1, false, 1},
        {10, MostBytes, true, 0},
        {10, MostBytes - 3 * Record, false, 3},
        // Two thousand players' short requests at once are all read.
        {2000, 2000 * 1500, false, (MostBytes - 2000 * 1500) / Record},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ListenerRules::IsBusy(each.handed, each.bytes), each.isBusy) << each.handed << ", " << each.bytes;
        EXPECT_EQ(ListenerRules::MayGoOn(each.handed, each.bytes), each.goOn) << each.handed << ", " << each.bytes;
    }
    EXPECT_TRUE(ListenerRules::MayGoToWork(ListenerRules::MostLargeAtOnce - 1));
    EXPECT_FALSE(ListenerRules::MayGoToWork(ListenerRules::MostLargeAtOnce));
}

}  // namespace
}  // namespace hv::test
