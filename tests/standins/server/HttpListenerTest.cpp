#include <gmock/gmock.h>

#include "standins/server/HttpListener.hpp"

namespace hv::test {
namespace {

using standins::HttpListener;
using namespace std::chrono_literals;

// When a thousand connections wait to be read, the oldest that may go is closed for a newer one: never one whose
// request may have come in whole, which the socket still holds unread, nor one within its grace.
TEST(HttpListener, MakesRoomOnlyWithAConnectionThatHasHadItsGraceAndHoldsNothingUnread) {
    const struct {
        std::chrono::steady_clock::duration waited;
        std::optional<size_t> unread;
        bool mayGo;
    } cases[] = {
        {HttpListener::WaitingGrace, 0, true},
        {10s, 0, true},
        {10s, std::nullopt, true},  // A socket that cannot say is gone.
        {HttpListener::WaitingGrace - 1ms, 0, false},
        {0s, std::nullopt, false},
        {10s, 1, false},
        {10s, 4096, false},
        {HttpListener::WaitingGrace, 300, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(HttpListener::MayGoToMakeRoom(each.waited, each.unread), each.mayGo)
            << std::chrono::duration_cast<std::chrono::milliseconds>(each.waited).count() << " ms, "
            << (each.unread ? std::to_string(*each.unread) : "unknown") << " unread";
    }
}

}  // namespace
}  // namespace hv::test
