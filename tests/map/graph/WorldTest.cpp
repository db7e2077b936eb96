/*
 * Reads the shipped city files once through World() and checks that the whole set is consistent:
 * numbering, level and sight counts, layout, and English texts. World() reads and parses the files
 * on its first call and keeps the result, so the tests share one read-only list and can run in any
 * order or alone. The layout test reduces level points and sights to circles through SpotsOf(),
 * which lets one loop compare them all.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "contracts/map/MapConsts.hpp"
#include "contracts/map/MapMetaRecords.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map {
namespace {

/// The map is as wide as the screen, in world units.
constexpr float MapWidth = 10.8f;

struct City {
    std::string asset;
    MapEpisodeMeta meta;
    /// The episode's backdrop: its height and where it stands.
    MapBoundsMeta bounds;
};

/// Every city of the shipped world, in the manifest's order.
const std::vector<City>& World() {
    // The lambda runs once, on the first call. The run and its mounted bundles are needed only
    // while the files are read; the cities hold parsed copies that outlive them.
    static const std::vector<City> world = [] {
        test::TestRun run;
        Resources::MountAllBundles();
        const std::string folder = MapConsts::EpisodesMetaRelativePath;
        // Without a manifest there is nothing to check, so value() throws here instead of yielding
        // an empty world that the loops would pass over.
        const auto manifest = FromJson<std::vector<std::string>>(
            Resources::Read(ResourceKind::Episode, folder + MapConsts::EpisodesManifest).value());
        std::vector<City> cities;
        for (const std::string& asset : manifest) {
            const auto text = Resources::Read(ResourceKind::Episode, folder + asset);
            if (!text) ADD_FAILURE() << asset << " is in the manifest but has no file";
            // A city without a file still gets an entry with default metadata, which keeps the
            // indexes of later cities in step with the manifest.
            const auto meta = text ? FromJson<MapEpisodeMeta>(*text) : MapEpisodeMeta{};
            // A downloaded copy of it would be used as the game uses its own.
            if (text) EXPECT_NO_THROW(CheckEpisodeFile(meta, asset));
            cities.push_back({asset, meta, meta.Bounds});
        }
        return cities;
    }();
    return world;
}

// A point or sight as a circle on the map, with a name for failure messages.
struct Spot {
    std::string name;
    float x, y, radius;
};

// The radius is half the width, and the height is ignored: a Size.X of 1.2 gives 0.6.
std::vector<Spot> SpotsOf(const City& city) {
    std::vector<Spot> spots;
    spots.reserve(city.meta.Points.size() + city.meta.InfoPoints.size());
    for (const MapPointMeta& point : city.meta.Points) {
        spots.push_back({fmt::format("level point {}", point.LevelNumber), point.Bounds.Center.X, point.Bounds.Center.Y,
                         point.Bounds.Size.X / 2});
    }
    for (const MapInfoPointMeta& info : city.meta.InfoPoints) {
        spots.push_back({info.Id, info.Bounds.Center.X, info.Bounds.Center.Y, info.Bounds.Size.X / 2});
    }
    return spots;
}

TEST(World, HasSixtySixCitiesOfTwentyThenFortyLevelsWithFourSightsEach) {
    const auto& world = World();
    ASSERT_EQ(world.size(), 66u);
    std::set<std::string> ids;
    int levels = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        const MapEpisodeMeta& meta = world[i].meta;
        SCOPED_TRACE(world[i].asset);
        EXPECT_EQ(world[i].asset, fmt::format("Episode_{}", i + 1));
        EXPECT_EQ(meta.AssetName, world[i].asset);
        EXPECT_EQ(meta.OpenOrder, static_cast<int>(i) + 1);
        EXPECT_TRUE(ids.insert(meta.Id).second) << meta.Id << " twice";
        // A wrong count ends the test at this city, so later cities and the total go unchecked.
        ASSERT_EQ(meta.Points.size(), i == 0 ? 20u : 40u);
        for (size_t k = 0; k < meta.Points.size(); ++k) EXPECT_EQ(meta.Points[k].LevelNumber, static_cast<int>(k) + 1);
        EXPECT_EQ(meta.InfoPoints.size(), 4u);
        for (const MapInfoPointMeta& info : meta.InfoPoints) {
            EXPECT_THAT(info.Id, testing::StartsWith(meta.Id + "_"));
            EXPECT_FALSE(info.Facts.empty()) << info.Id;
            EXPECT_GE(info.OpenLevelNumber, 1);
            EXPECT_LE(info.OpenLevelNumber, static_cast<int>(meta.Points.size()));
        }
        levels += static_cast<int>(meta.Points.size());
    }
    // One city of 20 levels and 65 of 40: 20 + 2600 = 2620.
    EXPECT_EQ(levels, 2620);
}

TEST(World, NoPointOfAnyCityLiesOffTheMapOrOnAnother) {
    for (const City& city : World()) {
        SCOPED_TRACE(city.meta.Id);
        const float bottom = city.bounds.Center.Y - city.bounds.Size.Y / 2;
        const float top = city.bounds.Center.Y + city.bounds.Size.Y / 2;
        const std::vector<Spot> spots = SpotsOf(city);
        for (size_t a = 0; a < spots.size(); ++a) {
            const Spot& spot = spots[a];
            // The map is centred on x = 0 and reaches 5.4 to either side, so a spot at x = -5 with
            // radius 0.5 fails: 5.5 is over 5.4.
            EXPECT_LE(std::abs(spot.x) + spot.radius, MapWidth / 2) << spot.name << " sticks out at the side";
            EXPECT_GE(spot.y - spot.radius, bottom) << spot.name << " is below the city";
            EXPECT_LE(spot.y + spot.radius, top) << spot.name << " is above the city";
            // Starting after a compares each pair once and no spot with itself.
            for (size_t b = a + 1; b < spots.size(); ++b) {
                const float apart = std::hypot(spot.x - spots[b].x, spot.y - spots[b].y);
                // Circles may touch but not overlap: centres 3 and 4 apart along the axes are 5
                // apart, enough for radii 2 and 3.
                EXPECT_GE(apart, spot.radius + spots[b].radius) << spot.name << " lies on " << spots[b].name;
            }
        }
    }
}

TEST(World, EverySightIsToldInEnglishAndEveryCityHasAName) {
    test::TestRun run;
    const auto names = Resources::ReadJson(ResourceKind::Text, "en/City/map");
    const auto facts = Resources::ReadJson(ResourceKind::Text, "en/InfoPoints/map");
    // Both texts are dereferenced below, so the test stops here if either is absent.
    ASSERT_TRUE(names && facts);
    for (const City& city : World()) {
        EXPECT_TRUE(names->Find(city.meta.NameLocale)) << city.meta.Id << " has no name";
        for (const MapInfoPointMeta& info : city.meta.InfoPoints) {
            for (const std::string& fact : info.Facts) EXPECT_TRUE(facts->Find(fact)) << fact << " is not told";
        }
    }
}

}  // namespace
}  // namespace hv::map
