/*
 * Checks how names from the server become displayable text, whether they arrive as Base64 or
 * plain.
 */
#include "events/leaderboard/ServerTexts.hpp"

#include <gtest/gtest.h>

#include "framework/util/CryptoHelper.hpp"

namespace hv::events {
namespace {

TEST(LeaderBoardNames, ArriveAsTextWithBytesThatAreNoUtf8Replaced) {
    // "Wolf" is also valid Base64, for the bytes 5A 89 5F, but these are no UTF-8, so the name
    // stays as sent.
    const struct {
        std::string sent, shown;
    } cases[] = {{CryptoHelper::ToBase64("<b>Mira</b>"), "<b>Mira</b>"},
                 {"Wolf", "Wolf"},
                 {"Bad\xff", "Bad\uFFFD"},
                 {CryptoHelper::ToBase64("Bad\xff"), CryptoHelper::ToBase64("Bad\xff")},
                 {"", ""}};
    for (const auto& [sent, shown] : cases) EXPECT_EQ(DisplayName(sent), shown) << sent;
}

}  // namespace
}  // namespace hv::events
