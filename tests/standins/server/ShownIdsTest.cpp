/*
 * Checks the numbers and texts that ShownIds shows in place of real ids, by comparing two objects
 * over one folder, which stand for a server before and after a restart, with a third over another
 * folder.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/Folders.hpp"
#include "standins/server/ShownIds.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::ShownIds;

TEST(ShownIds, AreTheSameAfterARestartAndNameOnlyTheirPlayerInTheirScope) {
    const TestRun run;
    const std::filesystem::path folder = Folders::Temporary() / "servers";
    const ShownIds shown(folder);
    const ShownIds restarted(folder);
    const ShownIds elsewhere(Folders::Temporary() / "other servers");
    // The key file must exist once the objects are built, before any id is asked for, with exactly
    // mode 0600.
    EXPECT_EQ(std::filesystem::status(folder / "shown-ids-key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Real ids from 0 to FirstShown - 1 land in FirstShown to 2 * FirstShown - 1, a range of equal
    // size that shares no number with them.
    for (const int64_t id : {int64_t{0}, int64_t{1}, int64_t{330}, ShownIds::FirstShown - 1}) {
        const int64_t number = shown.Number(4, id);
        EXPECT_GE(number, ShownIds::FirstShown) << id;
        EXPECT_LT(number, 2 * ShownIds::FirstShown) << id;
        EXPECT_EQ(restarted.Number(4, id), number) << id;
        EXPECT_EQ(shown.Real(4, number), id) << id;
        // Another team, or another server's key, shows the player otherwise, and this number names another there.
        EXPECT_NE(shown.Number(5, id), number) << id;
        // An empty result passes too, since an empty optional equals no id.
        EXPECT_NE(shown.Real(5, number), id) << id;
        EXPECT_NE(elsewhere.Number(4, id), number) << id;
    }
    // The first three lie below the shown range, and the last is the first number past it.
    for (const int64_t outside : {int64_t{-1}, int64_t{330}, ShownIds::FirstShown - 1, 2 * ShownIds::FirstShown})
        EXPECT_EQ(shown.Real(4, outside), std::nullopt) << outside;

    const std::string text = shown.Text("league/9", "1234");
    // MatchesRegex must match the whole text, so a longer one fails.
    EXPECT_THAT(text, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(restarted.Text("league/9", "1234"), text);
    EXPECT_NE(shown.Text("league/10", "1234"), text);
    EXPECT_NE(shown.Text("league/9", "1235"), text);
    EXPECT_NE(elsewhere.Text("league/9", "1234"), text);
}

}  // namespace
}  // namespace hv::test
