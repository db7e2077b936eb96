/*
 * Checks wire records against the exact JSON expected for them: short member names, nulls that are
 * written out instead of dropped, and identifiers too large for 32 bits. League requests and
 * responses go both ways through RoundTrip, so a renamed or reordered member fails the text
 * comparison.
 */
#include <gtest/gtest.h>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TopScoresLeagueRecords.hpp"
#include "contracts/persistence/wire/WireBase.hpp"
#include "tests/contracts/persistence/RoundTrip.hpp"

namespace hv::test {
namespace {

using namespace persistence;
TEST(WireRecords, KeepTheirShortNamesAndNulls) {
    // Members left unset are still written: did as -1, i and mk as null, and the counts as 0.
    EXPECT_EQ(ToJson(CompleteLevelRequestDTO{{{"me"}}, {{.LevelNumber = 3}}}),
              R"({"id":"me","did":-1,"i":null,"cmpl":[{"ep":0,"ln":3,"bscr":0,"stc":0,"att":0,"fatt":0,"mk":null}]})");
    // A status of 3 counts as a failure, the unknown member is ignored, and the absent message
    // stays empty instead of becoming an empty text.
    const auto response = FromJson<ResponseDTOBase>(R"({"s": 3, "unknown": 1})");
    EXPECT_TRUE(response.IsFailure() && !response.Message);

    // A new AdDTO starts with three view counts. Reading replaces them instead of adding to them,
    // so one entry is left below, not four.
    EXPECT_EQ(AdDTO().ViewsCount.size(), 3u);
    EXPECT_EQ(ToJson(FromJson<AdDTO>(R"({"providerViewsCount": [{"id": 1, "count": 4}]})").ViewsCount),
              R"([{"id":1,"count":4}])");
}

TEST(TopScoresLeagueRecords, KeepTheirShortNamesThroughJson) {
    // 9000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower field would
    // change it. As a map key it is written as a text, since JSON object keys are strings.
    const struct {
        std::string (*roundTrip)(std::string_view);
        std::string_view json;
    } cases[] = {
        {RoundTrip<TopScoresGetProgressResponse>, R"({"s":0,"m":null,"r":[{"id":9000000000,"ext":3600}]})"},
        {RoundTrip<TopScoresInsertProgressRequest>, R"({"id":"me","did":4,"eid":9000000000,"tck":12})"},
        {RoundTrip<TopScoresGetLeaguesResponse>,
         R"({"s":0,"m":null,"r":{"tp":null,"gid":77,"plr":[{"fid":"p1","n":"QW5h","pos":1,"tck":40,"me":true}]}})"},
        {RoundTrip<TopScoresSetRewardsRequest>, R"({"id":"me","did":4,"tsrwd":{"5":true,"9000000000":false}})"},
        {RoundTrip<TopScoresGetTutorialProgressResponse>, R"({"s":0,"m":null,"r":{"welcome":2}})"},
        {RoundTrip<TopScoresSetTutorialProgressRequest>, R"({"id":"me","did":4,"trl":{"welcome":3}})"},
    };
    for (const auto& [roundTrip, json] : cases) EXPECT_EQ(roundTrip(json), json);
}

}  // namespace
}  // namespace hv::test
