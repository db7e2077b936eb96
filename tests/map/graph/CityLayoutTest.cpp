/*
 * Reads the metadata and templates of the map's cities and checks with plain rectangles that
 * nothing on the map hides or drowns something else. The HUD's panels are turned into world units
 * around the screen's middle, and map points are shifted by the camera's height to meet them
 * there. Checks against the river and between token and crate stay in the city's own coordinates.
 * A resource that cannot be read is recorded as a failure and replaced by an empty value, so one
 * bad city does not stop the loop over the others.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "contracts/map/MapMetaRecords.hpp"
#include "map/graph/MapStands.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::map {
namespace {

// The map's screen in world units: 10.8 wide and twice the camera's size of 9.6 high, a hundred design pixels a unit.
constexpr float HalfWidth = 5.4f;
constexpr float HalfHeight = 9.6f;
// Templates of the HUD give pixels, so a length of 108 there is 1.08 units here.
constexpr float DesignPixels = 100;
// Where the map rests with the player's point (the flow's offset), and how far above the trunk the camera may rise.
constexpr float RestAbovePoint = 2;
constexpr float TopMargin = 3;
// The loops ask for cities 1 to 66 by number; a city numbered 67 would go unchecked until this is
// raised.
constexpr int Cities = 66;

// An upright box with y growing upwards, so bottom is less than top.
struct Area {
    float left, bottom, right, top;

    // The comparisons are strict, so boxes that only share an edge do not overlap: one that ends
    // at x = 1 is clear of one that begins there.
    bool Overlaps(const Area& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Takes half sizes; callers that hold a full size halve it first.
Area Around(float x, float y, float halfWidth, float halfHeight) {
    return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

// The first child of that name wins, and children without a string for a name are passed over. The
// result refers into `node`, which must therefore outlive it.
const Value& Child(const Value& node, std::string_view name) {
    for (const Value& child : node["children"].Items()) {
        if (child["name"].IsString() && child["name"].AsString() == name) return child;
    }
    ADD_FAILURE() << "the map's HUD has no " << name;
    // Static, so that the reference returned for a missing child stays valid.
    static const Value none;
    return none;
}

/// The HUD's bars and side columns on the screen, from its template, centred on the screen's middle.
std::vector<Area> HudAreas() {
    const auto hud = Resources::ReadJson(ResourceKind::Template, "Windows/BaseHud/BaseHud - Map");
    EXPECT_TRUE(hud) << "no template of the map's HUD";
    // The empty list makes the callers' assertion of four areas stop the test before any area is
    // indexed.
    if (!hud) return {};
    const Value& panels = Child(*hud, "TopArea");
    const auto number = [](const Value& rect, std::string_view field, size_t index) {
        return rect[field].Items().at(index).AsFloat() / DesignPixels;
    };
    const Value& top = Child(panels, "Top")["Rect"];
    const Value& bottom = Child(panels, "Bottom")["Rect"];
    const Value& left = Child(panels, "Left")["Rect"];
    // The left panel's "at" is measured from the screen's upper left corner: with a y of -200 the
    // column begins at 9.6 - 2 = 7.6.
    const float sideTop = HalfHeight + number(left, "at", 1);
    // The gap between the screen's edge and the panel counts as part of the column.
    const float sideWidth = number(left, "at", 0) + number(left, "size", 0);
    const float sideBottom = sideTop - number(left, "size", 1);
    // The order is top, bottom, left, right, and InSideColumns depends on the last two indices.
    // The right column is the left one mirrored; its own panel is not read.
    return {
        {-HalfWidth, HalfHeight - number(top, "size", 1), HalfWidth, HalfHeight},
        {-HalfWidth, -HalfHeight, HalfWidth, -HalfHeight + number(bottom, "size", 1)},
        {-HalfWidth, sideBottom, -HalfWidth + sideWidth, sideTop},
        {HalfWidth - sideWidth, sideBottom, HalfWidth, sideTop},
    };
}

/// Whatever stands in the side columns stands under them at some scroll of the map.
bool InSideColumns(const Area& thing, const std::vector<Area>& hud) {
    // Heights are ignored on purpose, because scrolling changes them while x stays the same. Needs
    // all four HUD areas.
    return thing.left < hud[2].right || thing.right > hud[3].left;
}

MapEpisodeMeta City(int number) {
    const auto text =
        Resources::Read(ResourceKind::Episode, fmt::format("UIElements/Map/Episodes/Meta/Episode_{}", number));
    EXPECT_TRUE(text) << "no city " << number;
    return text ? FromJson<MapEpisodeMeta>(*text) : MapEpisodeMeta{};
}

/// A city's backdrop: in the game's own folder, or in its download.
std::shared_ptr<const Value> Backdrop(const std::string& asset) {
    // Must come before the lookup, or a backdrop that is in a download would not be found.
    Resources::MountAllBundles();
    // For an asset X the names tried are UIElements/Map/Episodes/X and then Episodes/X/X; the
    // first that can be read is used.
    for (const std::string& name : {"UIElements/Map/Episodes/" + asset, fmt::format("Episodes/{0}/{0}", asset)}) {
        if (auto backdrop = Resources::ReadJson(ResourceKind::Template, name)) return backdrop;
    }
    ADD_FAILURE() << "no backdrop " << asset;
    return nullptr;
}

// Subtracting the camera's height gives the point's place on the screen; with the default of 0 the
// box stays in the city's coordinates. The map does not move sideways, so x is used as it is.
Area PointArea(const MapBoundsMeta& bounds, float cameraY = 0) {
    return Around(bounds.Center.X, bounds.Center.Y - cameraY, bounds.Size.X / 2, bounds.Size.Y / 2);
}

// Puts the player on each point in turn, works out where the camera would rest, and tests that
// point and its direct neighbours against the four panels.
TEST(CityLayout, WhereverTheMapRestsOnThePlayersPointItAndItsNeighboursStandClearOfTheHud) {
    const std::vector<Area> hud = HudAreas();
    ASSERT_EQ(hud.size(), 4u);
    for (int number = 1; number <= Cities; ++number) {
        const MapEpisodeMeta city = City(number);
        const float height = city.Bounds.Size.Y;
        const std::vector<MapPointMeta>& points = city.Points;
        for (size_t k = 0; k < points.size(); ++k) {
            // The first city's bottom is the map's; above a city that is the furthest one open, the map ends.
            float camera = points[k].Bounds.Center.Y + RestAbovePoint;
            // A city's y runs from -height / 2 to height / 2. For a height of 40 the camera may
            // rise to 20 - 9.6 + 3 = 13.4, and in the first city it may not sink below -20 + 9.6 =
            // -10.4.
            camera = std::min(camera, height / 2 - HalfHeight + TopMargin);
            if (number == 1) camera = std::max(camera, -height / 2 + HalfHeight);
            // The indices are unsigned, so the first point must not subtract one. With five
            // points, the last one (k = 4) checks points 3 and 4.
            for (size_t near = k == 0 ? 0 : k - 1; near <= std::min(k + 1, points.size() - 1); ++near) {
                const Area point = PointArea(points[near].Bounds, camera);
                for (const Area& panel : hud) {
                    EXPECT_FALSE(point.Overlaps(panel)) << city.Id << ": with the player at point " << k + 1
                                                        << ", point " << near + 1 << " lies under the HUD";
                }
            }
        }
    }
}

TEST(CityLayout, PointsAndSceneryKeepOutOfTheHudsSideColumnsAndOutOfTheWaterWhichThePathCrossesOnABridge) {
    const std::vector<Area> hud = HudAreas();
    ASSERT_EQ(hud.size(), 4u);
    for (int number = 1; number <= Cities; ++number) {
        const MapEpisodeMeta city = City(number);
        // Collects everything that must stay dry. The test against the water waits until all
        // children are read, since scenery may be listed before the river.
        std::vector<std::pair<std::string, Area>> things;
        things.reserve(city.Points.size() + city.InfoPoints.size());
        for (const MapPointMeta& point : city.Points)
            things.emplace_back(fmt::format("point {}", point.LevelNumber), PointArea(point.Bounds));
        for (const MapInfoPointMeta& info : city.InfoPoints) things.emplace_back(info.Id, PointArea(info.Bounds));
        for (const auto& [name, area] : things)
            EXPECT_FALSE(InSideColumns(area, hud)) << city.Id << ": " << name << " stands under the side icons";

        const auto backdrop = Backdrop(city.AssetName);
        // Backdrop has already recorded the failure.
        if (!backdrop) continue;
        std::optional<Area> river;
        bool bridged = false;
        for (const Value& child : (*backdrop)["children"].Items()) {
            const std::string& name = child["name"].AsString();
            const auto at = [&](size_t index) { return child["position"].Items().at(index).AsFloat(); };
            if (name == "River") {
                // The second part of the size is the river's height; its band is taken across the
                // whole width of the screen.
                const float half = child["SpriteRenderer"]["size"].Items().at(1).AsFloat() / 2;
                river = Area{-HalfWidth, at(1) - half, HalfWidth, at(1) + half};
            }
            // The river has to come before its bridge among the children, as a bridge met first
            // counts as none. The small box asks for the bridge's centre to lie in the band, give
            // or take 0.1.
            if (name == "RiverBridge") bridged = river && river->Overlaps(Around(at(0), at(1), 0.1f, 0.1f));
            const Value* view = child.Find("MapDecorationView");
            if (!view) continue;
            // Scenery is treated as a square: half of its width is used in both directions.
            const float half = (*view)["size"].Items().at(0).AsFloat() / 2;
            const Area area = Around(at(0), at(1), half, half);
            things.emplace_back(name, area);
            EXPECT_FALSE(InSideColumns(area, hud)) << city.Id << ": " << name << " stands under the side icons";
        }
        // A city without a river needs no bridge and has no water to avoid.
        if (!river) continue;
        EXPECT_TRUE(bridged) << city.Id << ": the path crosses the river without a bridge";
        for (const auto& [name, area] : things)
            EXPECT_FALSE(area.Overlaps(*river)) << city.Id << ": " << name << " stands in the water";
    }
}

/// A map node's box from its template's size, lifted by its first child's position where that is its picture.
struct TemplateBox {
    // Stays zero when the first child has no position, which puts the box right on the node.
    Vec2 lift{0};
    Vec2 size{0};
};

// `view` is the key of the component that holds the size inside the template; `name` only finds
// the template.
TemplateBox BoxOf(const std::string& name, std::string_view view) {
    const auto node = Resources::ReadJson(ResourceKind::Template, "UIElements/Map/Common/" + name);
    EXPECT_TRUE(node) << "no template " << name;
    if (!node) return {};
    const auto at = [](const Value& list, size_t index) { return list.Items().at(index).AsFloat(); };
    TemplateBox box;
    box.size = Vec2(at((*node)[view]["size"], 0), at((*node)[view]["size"], 1));
    if (const Value* position = (*node)["children"].Items().front().Find("position"))
        box.lift = Vec2(at(*position, 0), at(*position, 1));
    return box;
}

Vec3 CentreOf(const MapBoundsMeta& bounds) { return {bounds.Center.X, bounds.Center.Y, 0}; }

// A crate stands by the point of a level ahead of the player, or by the player's own; whichever of those points the
// token stands on, neither hides the other.
TEST(CityLayout, OnEveryPointOfEveryCityTheTokenAndATreasureCrateAheadOfItStandApart) {
    const TemplateBox crateBox = BoxOf("MapChestView", "MapChestView");
    const TemplateBox token = BoxOf("MapPlayerView", "MapPlayerView");
    // A box of no size would let the gaps below pass for almost any placing, so an unread template
    // ends the test here.
    ASSERT_GT(crateBox.size.x, 0);
    ASSERT_GT(token.size.y, 0);
    int checked = 0;
    for (int number = 1; number <= Cities; ++number) {
        const MapEpisodeMeta city = City(number);
        std::vector<Vec3> way;
        way.reserve(city.Points.size());
        for (const MapPointMeta& point : city.Points) way.push_back(CentreOf(point.Bounds));
        std::vector<Vec3> infoPoints;
        infoPoints.reserve(city.InfoPoints.size());
        for (const MapInfoPointMeta& info : city.InfoPoints) infoPoints.push_back(CentreOf(info.Bounds));
        for (size_t crateAt = 0; crateAt < way.size(); ++crateAt) {
            const Vec3 centre = MapStands::CrateOn(way, crateAt, infoPoints, 0, crateBox.size);
            const MapBounds crate = MapBounds::FromCenterSize(centre, Vec3(crateBox.size, 0));
            // The token is only tried at or before the crate's point, which makes n(n + 1) / 2
            // pairs for n points, such as 210 for 20.
            for (size_t tokenAt = 0; tokenAt <= crateAt; ++tokenAt) {
                // The crate is placed first and handed over as a span of one, so the token's stand
                // can take it into account.
                const Vec3 stand = MapStands::TokenOn(way, tokenAt, infoPoints, 0, std::span(&crate, 1));
                // Distance of the centres minus both half sizes, per axis. Centres 2 apart with
                // widths 1.2 and 1.6 leave 2 - 1.4 = 0.6. The lift is added because the token's
                // picture does not sit on its position.
                const Vec2 gap =
                    glm::abs(Vec2(stand) + token.lift - Vec2(centre)) - 0.5f * (token.size + crateBox.size);
                // One axis without overlap is enough to keep two boxes apart.
                EXPECT_TRUE(gap.x >= 0 || gap.y >= 0)
                    << city.Id << ": the token at point " << tokenAt + 1 << " covers the crate of point " << crateAt + 1
                    << " by " << -gap.x << " x " << -gap.y;
                ++checked;
            }
        }
    }
    // Guards against a run that passes because cities came back without points.
    EXPECT_GT(checked, 2620);
}

}  // namespace
}  // namespace hv::map
