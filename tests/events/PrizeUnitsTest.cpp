#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

// Unlimited lives and boosters are counted in seconds in every file that hands them out.
bool IsTimedItem(const Value& id) {
    static constexpr std::array<int, 4> Numbers = {7, 15, 16, 17};
    static constexpr std::array<std::string_view, 5> Names = {
        "InfinityLives", "InfinityLineBooster", "InfinityBombBooster", "InfinityColorBombBooster", "EndlessLife"};
    if (id.IsInteger()) return std::ranges::find(Numbers, id.AsInt()) != Numbers.end();
    return id.IsString() && std::ranges::find(Names, id.AsString()) != Names.end();
}

/// Every grant of a timed item below `value`, with the path that leads to it.
void CollectTimedGrants(const Value& value, const std::string& path, std::vector<std::pair<std::string, int>>& out) {
    if (value.IsArray()) {
        for (size_t index = 0; index < value.Items().size(); ++index)
            CollectTimedGrants(value.Items()[index], path + "[" + std::to_string(index) + "]", out);
        return;
    }
    if (!value.IsObject()) return;
    const Value* id = value.Find("id");
    if (!id) id = value.Find("type");
    const Value* count = value.Find("count");
    if (!count) count = value.Find("quantity");
    if (id && count && count->IsInteger() && IsTimedItem(*id)) out.emplace_back(path, count->AsInt());
    for (const Member& member : value.Members()) CollectTimedGrants(member.value, path + "/" + member.name, out);
}

TEST(PrizeUnits, EveryTimedPrizeOfTheShippedFilesLastsWholeMinutesAndAtLeastAQuarterOfAnHour) {
    const test::TestRun run;
    std::vector<std::pair<std::string, int>> grants;
    for (const std::string& name : Resources::List(ResourceKind::Config)) {
        const auto json = Resources::ReadJson(ResourceKind::Config, name);
        if (json) CollectTimedGrants(*json, name, grants);
    }
    // The golden ticket's first place, the royal rush, the team tournament, the chests and the bank all give some.
    ASSERT_GE(grants.size(), 10u);
    for (const auto& [path, seconds] : grants) {
        EXPECT_GE(seconds, 15 * 60) << path;
        EXPECT_EQ(seconds % 60, 0) << path;
    }
}

}  // namespace
}  // namespace hv
