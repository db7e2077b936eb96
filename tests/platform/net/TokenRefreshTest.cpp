/*
 * Checks the two pure ends of a token refresh, the request built and the answer read, without
 * sending anything: expiry times are compared with the local clock.
 */
#include <gmock/gmock.h>

#include "platform/core/Time.hpp"
#include "platform/net/TokenRefresh.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

TEST(TokenRefresh, AsksWithTheRefreshGrantAndTakesOnlyAnAnswerWithAToken) {
    TestRun run;
    // The body is compared as one string, so field order counts, and each slash in a value must
    // arrive as %2F.
    const HttpRequest request = TokenRefresh::Request("http://127.0.0.1:1/oauth2/v4/token", {"id", "s/cret", "1//r"});
    EXPECT_EQ(request.method, HttpMethod::POST);
    EXPECT_EQ(request.body,
              "client_id=id&client_secret=s%2Fcret&refresh_token=1%2F%2Fr&grant_type=refresh_token&scope=");

    const DateTime before = Clock::LocalNow();
    const std::optional<FreshToken> token = TokenRefresh::ReadAnswer(R"({"access_token": "t-1", "expires_in": 3600})");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->accessToken, "t-1");
    EXPECT_FALSE(TokenRefresh::IsDue(token->nextRefreshTime));
    EXPECT_TRUE(TokenRefresh::IsDue(before - std::chrono::seconds(1))) << "a time gone by";
    // A missing expiry is accepted but makes the token due at once, while an expiry that is not a
    // number, as in the last body below, refuses the whole answer.
    const std::optional<FreshToken> noExpiry = TokenRefresh::ReadAnswer(R"({"access_token": "t-2"})");
    ASSERT_TRUE(noExpiry);
    EXPECT_LE(noExpiry->nextRefreshTime, Clock::LocalNow()) << "valid for no time at all";

    for (const char* body : {"", "not json", "[]", R"({"expires_in": 3600})", R"({"access_token": 7})",
                             R"({"access_token": "t", "expires_in": "soon"})"}) {
        EXPECT_FALSE(TokenRefresh::ReadAnswer(body)) << body;
    }
}

}  // namespace
}  // namespace hv::test
