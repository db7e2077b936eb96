/*
 * Checks small parts of the start-up separately: parsing versions, recognising a downloaded
 * record, wording the download progress, deciding which bundles are needed and choosing a texture
 * format. Most are plain functions, tested by input and result. The bundle decision needs an
 * AssetBundleManager, which a fixture builds from a content manifest and stubs for the player, the
 * map and the prefabs. Its tests change the stubs between questions, so each answer has to follow
 * their current state.
 */
#include <gmock/gmock.h>

#include "contracts/game/GenericActions.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/BundleRuntimeUtils.hpp"
#include "game/startup/Downloads.hpp"
#include "game/startup/ForceUpdate.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "tests/support/FakeLocalData.hpp"

namespace hv::game {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(ForceUpdate, VersionsHaveTwoToFourPartsOfDigits) {
    EXPECT_THAT(ParseVersion("1.2"), Optional(ElementsAre(1, 2)));
    EXPECT_THAT(ParseVersion("2.10.0.7"), Optional(ElementsAre(2, 10, 0, 7)));
    // Each entry breaks one rule: too few or too many parts, an empty part in the middle or at the
    // end, a sign, a letter or a leading space.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "1.-2", "1.2a", " 1.2", "1.2."}) {
        EXPECT_EQ(ParseVersion(bad), std::nullopt) << bad;
    }
}

TEST(Downloads, OnlyARecordWithItsMembersCountsAsOne) {
    // An empty list still counts as a member, whereas the null below counts as a missing one.
    EXPECT_TRUE(IsRecordWith(R"({"RevisionNumber": 5, "Files": []})", {"RevisionNumber", "Files"}));
    // A server's error answer is valid JSON too, so parsing alone would not tell it from a
    // manifest.
    EXPECT_FALSE(IsRecordWith(R"({"s": 1, "m": "Told to fail"})", {"RevisionNumber", "Files"}));
    EXPECT_FALSE(IsRecordWith(R"({"RevisionNumber": 5, "Files": null})", {"RevisionNumber", "Files"}));
    EXPECT_FALSE(IsRecordWith("<html>Service unavailable", {"Platforms"}));
    // Valid JSON again, but an array has no named members.
    EXPECT_FALSE(IsRecordWith("[1, 2]", {"Platforms"}));
}

TEST(AssetBundles, TheProgressCountsWholeMegabytesOfTheTotal) {
    // The loaded part keeps its fraction, 3,470,000 bytes giving 3.47, while the total is cut to
    // whole megabytes first: 12,900,000 becomes 12 and is printed as 12.00.
    EXPECT_EQ(ProgressTextOf(3'470'000, 12'900'000, "MB"), "3.47 MB / 12.00 MB");
    // Just under a megabyte is cut to 0, so the total can read 0.00 although there is something to
    // load.
    EXPECT_EQ(ProgressTextOf(1, 999'999, "Mo"), "0.00 Mo / 0.00 Mo");
}

/// Episodes "City_3" and "City_4" come in the first pack, "City_7" in the second; the first pack is the player's from
/// level index 100 on.
struct BundleNeeds : testing::Test {
    struct Player final : services::IPlayerManagerStub {
        int Level() const override { return level; }
        int level = 0;
    };
    struct Progress final : map::IMapProgressManagerStub {
        std::vector<std::string> BusyEpisodesAssets() const override { return busy; }
        const std::string& SelectedEpisodeId() const override { return selected; }
        // Follows selected, so one assignment changes both the id and the meta. The asset name
        // equals the id, which is the name GetBundleName knows.
        std::optional<map::MapEpisodeMeta> SelectedEpisodeMeta() const override {
            if (selected.empty()) return std::nullopt;
            map::MapEpisodeMeta meta;
            meta.Id = selected;
            meta.AssetName = selected;
            return meta;
        }
        std::vector<std::string> busy;
        std::string selected;
    };
    struct Prefabs final : shell::IPrefabManager {
        shell::PrefabResultPtr Get(const std::string&, bool, shell::PrefabPriority) override { return nullptr; }
        // A name in neither pack gives an empty bundle name.
        std::string GetBundleName(std::string_view name) const override {
            return name == "City_3" || name == "City_4" ? "episodes_pack_1" : name == "City_7" ? "episodes_pack_2" : "";
        }
        void Release(SceneObject&) override {}
        void Retain(int, const shell::PrefabResultPtr&) override {}
        void Collect() override {}
        void UnloadUnusedAssets() override {}
        void UnloadIfUnused(const std::string&) override {}
        void ClearCache() override {}
        std::vector<shell::PrefabResultPtr> Loading() const override { return {}; }
        std::vector<shell::PrefabResultPtr> Used() const override { return {}; }
    };

    // The manifest and the four mappings must be in place before the manager is made and EarlyInit
    // is called. The stubs stay members, so that the tests can alter them afterwards.
    BundleNeeds() {
        data.files["ContentManifest"] = R"({"ContentData": [
            {"BundleNamel": "episodes_pack_1", "StartLevelIndex": 100, "EndLevelIndex": 199},
            {"BundleNamel": "episodes_pack_2", "StartLevelIndex": 200, "EndLevelIndex": 299}]})";
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<map::IMapProgressManager>().ToValue(progress);
        injector.Map<shell::IPrefabManager>().ToValue(prefabs);
        bundles = injector.Make<AssetBundleManager>();
        bundles->EarlyInit();
    }
    // Only the name is filled in, as the need is decided from the manifest and the stubs.
    bool Needs(const std::string& name) const { return bundles->IsBundleRequired({.Name = name}); }

    Injector injector;
    test::FakeLocalData data;
    Player player;
    Progress progress;
    Prefabs prefabs;
    std::shared_ptr<AssetBundleManager> bundles;
};

TEST_F(BundleNeeds, ABundleIsNeededByTheLevelTheChosenCityOrACityOnTheMap) {
    // At level 0, with no city chosen and none on the map, none of the three reasons applies.
    EXPECT_FALSE(Needs("episodes_pack_1"));
    EXPECT_FALSE(Needs("fonts")) << "not in the content manifest";
    // The first index of the first pack's range, 100 to 199, so the start is included; the second
    // pack begins at 200.
    player.level = 100;
    EXPECT_TRUE(Needs("episodes_pack_1"));
    EXPECT_FALSE(Needs("episodes_pack_2"));

    // Back below both ranges, so that only the chosen city can make a bundle needed.
    player.level = 0;
    progress.selected = "City_7";
    EXPECT_TRUE(Needs("episodes_pack_2")) << "the chosen city";
    EXPECT_FALSE(Needs("episodes_pack_1"));

    progress.selected.clear();
    // The empty name and "Amsterdam" belong to no pack and must not end the search before
    // "City_4", which lies in the first.
    progress.busy = {"", "Amsterdam", "City_4"};
    EXPECT_TRUE(Needs("episodes_pack_1")) << "a city on the map";
    EXPECT_FALSE(Needs("episodes_pack_2"));
}

TEST(BundleRuntimeUtils, ChoosesTheTextureFormatsThatTheDeviceTakes) {
    using enum MobileTextureSubtarget;
    constexpr RuntimePlatform Android = RuntimePlatform::Android;
    // ASTC wins although DXT is available as well.
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(Android, {.astc = true, .dxt = true}, "", 1080), ASTC);
    // The renderer's name decides here: the same ETC2 flag gives PVRTC on a PowerVR and ETC2 on an
    // Adreno.
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(Android, {.etc2 = true}, "PowerVR Rogue", 1080), PVRTC);
    // Only the size differs from the line above: 640 gets the generic format and 1080 does not.
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(Android, {.etc2 = true}, "PowerVR Rogue", 640), Generic);
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(Android, {.etc2 = true}, "Adreno", 1080), ETC2);
    // One more than 640 is already enough for PVRTC here, with no format flag set.
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(RuntimePlatform::IPhonePlayer, {}, "", 641), PVRTC);
    // The editor gets the generic format even when ASTC is reported.
    EXPECT_EQ(BundleRuntimeUtils::TextureTarget(RuntimePlatform::Editor, {.astc = true}, "", 1080), Generic);
    EXPECT_TRUE(BundleRuntimeUtils::IsMobile(Android));
    EXPECT_FALSE(BundleRuntimeUtils::IsMobile(RuntimePlatform::Editor));
}

}  // namespace
}  // namespace hv::game
