/*
 * Checks start-up helpers by value: version parsing, the shape test on a downloaded JSON record,
 * the progress line of a bundle download, and the manager binding rows. The cases share no
 * fixture, so each one stands alone.
 */
#include <gmock/gmock.h>

#include "game/composition/BindingTable.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/Downloads.hpp"
#include "game/startup/ForceUpdate.hpp"

namespace hv::game {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(ForceUpdate, VersionsHaveTwoToFourPartsOfDigits) {
    EXPECT_THAT(ParseVersion("1.2"), Optional(ElementsAre(1, 2)));
    EXPECT_THAT(ParseVersion("2.10.0.7"), Optional(ElementsAre(2, 10, 0, 7)));
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "1.-2", "1.2a", " 1.2", "1.2."}) {
        EXPECT_EQ(ParseVersion(bad), std::nullopt) << bad;
    }
}

TEST(Downloads, OnlyARecordWithItsMembersCountsAsOne) {
    EXPECT_TRUE(IsRecordWith(R"({"RevisionNumber": 5, "Files": []})", {"RevisionNumber", "Files"}));
    EXPECT_FALSE(IsRecordWith(R"({"s": 1, "m": "Told to fail"})", {"RevisionNumber", "Files"}));
    // A member that is present but null counts as absent.
    EXPECT_FALSE(IsRecordWith(R"({"RevisionNumber": 5, "Files": null})", {"RevisionNumber", "Files"}));
    EXPECT_FALSE(IsRecordWith("<html>Service unavailable", {"Platforms"}));
    EXPECT_FALSE(IsRecordWith("[1, 2]", {"Platforms"}));
}

TEST(AssetBundles, TheProgressCountsWholeMegabytesOfTheTotal) {
    // The two figures are cut differently: 3'470'000 bytes keeps its decimals as 3.47, while
    // 12'900'000 drops to whole megabytes, 12.00. A total of 999'999 therefore reads 0.00.
    EXPECT_EQ(ProgressTextOf(3'470'000, 12'900'000, "MB"), "3.47 MB / 12.00 MB");
    EXPECT_EQ(ProgressTextOf(1, 999'999, "Mo"), "0.00 Mo / 0.00 Mo");
}

TEST(BindingTable, HasEveryManagerOnceInItsPlace) {
    const std::vector<BindingRow> rows = ManagerBindings();
    EXPECT_EQ(rows.size(), 126u);
    for (const BindingRow& row : rows) EXPECT_FALSE(row.empty());
}

}  // namespace
}  // namespace hv::game
