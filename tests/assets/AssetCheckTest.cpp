#include <gmock/gmock.h>

#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/check/AssetCheck.hpp"

namespace hv::check {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AssetCheck, NamesFileAndFieldOfWhatIsMissing) {
    const struct {
        std::string json, field, missing;
    } cases[] = {
        {R"({"children": [{"name": "Icon", "active": false, "Image": {"sprite": "kit/nope"}}]})", "sprite", "kit/nope"},
        {R"({"Animator": {"states": {"Open": "kit/Nope"}}})", "Open", "kit/Nope"},
        {R"({"Animator": {"states": {"Open": {"tracks": {"Lid:scale": 2}}}}})", "Open", "Lid"},
        {R"({"AudioSource": {"clip": "Audio/Nope"}})", "clip", "Audio/Nope"},
        {R"({"children": [{"name": "Icon", "Imagge": {}}]})", "Icon", "Imagge"},
        {R"({"include": "kit/Switch", "Toggle": {"on": "Lamp"}})", "on", "Lamp"},
    };
    for (const auto& [json, field, missing] : cases) {
        const test::TestRun run;
        Resources::Put(ResourceKind::Template, "faulty/Box", json);
        EXPECT_THAT(FindAssetFaults("faulty/"),
                    ElementsAre(AllOf(HasSubstr("faulty/Box"), HasSubstr(field), HasSubstr(missing))));
    }
}

TEST(AssetCheck, AWindowNeedsAViewThatHearsItsClipsEnd) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Template, "faulty/Base", R"({"abstract": true, "include": "kit/Window"})");
    Resources::Put(ResourceKind::Template, "faulty/Shop", R"({"include": "faulty/Base"})");
    EXPECT_THAT(FindAssetFaults("faulty/"),
                ElementsAre(AllOf(HasSubstr("faulty/Shop"), HasSubstr("OnShowAnimationComplete")),
                            AllOf(HasSubstr("faulty/Shop"), HasSubstr("OnHideAnimationComplete"))));
}

TEST(AssetCheck, ATranslationFillsInWhatEnglishFillsInAndNoMore) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Text, "en/Faulty/a", R"({"LEVEL": "Level {0}", "PRICE": "{0} for {1}", "OK": "OK"})");
    Resources::Put(ResourceKind::Text, "en/Faulty/b", R"({"GIFT": "Take {0}"})");
    Resources::Put(ResourceKind::Text, "de/Faulty/a",
                   R"({"LEVEL": "Level", "PRICE": "{1} für {0}", "GIFT": "Nimm {0}{0}", "BYE": "Tschüs", "OK": "OK"})");
    EXPECT_THAT(FindAssetFaults("de/Faulty/"),
                ElementsAre(AllOf(HasSubstr("de/Faulty/a"), HasSubstr("LEVEL"), HasSubstr("{0}")),
                            AllOf(HasSubstr("GIFT"), HasSubstr("{0}, {0}")), HasSubstr("BYE is not an English text")));
}

}  // namespace
}  // namespace hv::check
