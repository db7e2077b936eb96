#include <gmock/gmock.h>

#include "editor/field/SpriteService.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/field/FieldFixture.hpp"

namespace hv::editor::test {
namespace {

TEST(ElementSprites, EachGradationColourAndVariantHasAPicture) {
    LevelEditorConfigDTO config;
    config.ElementTextureIdFormat = "{0}_{1}_{2}";
    config.ElementVariantTextureIdFormat = "{0}_{1}_{2}_{3}";
    const auto coloured =
        std::make_shared<ElementMeta>("C", "Crate", ElementSize{1, 1}, "", false, 1, false, 1, "", true, 2, 1, 3);
    const auto plain =
        std::make_shared<ElementMeta>("P", "Pump", ElementSize{1, 1}, "", false, 1, false, 1, "", false, 1, 1, 0);
    const auto escaping =
        std::make_shared<ElementMeta>("E", "..", ElementSize{1, 1}, "", false, 1, false, 1, "", false, 1, 1, 0);
    EXPECT_EQ(SpriteSourcesOf({coloured}, config).size(), 42U);
    const std::vector<SpriteSource> one = SpriteSourcesOf({plain, escaping}, config);
    ASSERT_EQ(one.size(), 1U) << "an id that could name another folder gets no pictures";
    EXPECT_EQ(one[0].name, "Pump_None_1");
    EXPECT_EQ(SpriteSourcesOf({coloured}, config)[0].name, "Crate_Rnd_1_1");
}

TEST(ElementSprites, EveryShippedKindIsDrawnWithAPictureOfItsOwn) {
    hv::test::TestRun run;
    ScratchFolder persistent;
    FieldContext context(persistent.Path(), Folders::Data() / "editor");
    context.Get<ILevelEditorConfigsService>().Load({});
    context.Catalogue().LoadAll({}, {});
    std::vector<std::string> progress;
    int completions = 0;
    context.InjectionBinder().Require<ISpriteService>().LoadAll(
        [&](const std::string& status, float) {
            if (progress.empty() || progress.back() != status) progress.push_back(status);
        },
        [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(progress, testing::ElementsAre("Preload textures", "Generate Atlas", "Link meta sprites"));
    for (const ElementMetaPtr& meta : context.Catalogue().GetAvailableElements()) {
        const ElementColor color = meta->ColorChange() ? ElementColor::Red : ElementColor::None;
        for (int32_t gradation = 1; gradation <= meta->GradationsCount(); ++gradation) {
            EXPECT_TRUE(meta->GetSprite(color, gradation, 1)) << meta->DeveloperId() << " " << gradation;
        }
    }
    const ElementMetaPtr cube = context.Catalogue().GetElementByDeveloperId("Cell");
    EXPECT_NE(cube->GetSprite(ElementColor::Red, 1, 1), cube->GetSprite(ElementColor::Blue, 1, 1));
    EXPECT_NE(cube->GetSprite(ElementColor::Rnd, 1, 1), cube->GetSprite(ElementColor::Blue, 1, 1));
    const ElementMetaPtr blocker = context.Catalogue().GetElementByDeveloperId("StaticBlocker");
    EXPECT_NE(blocker->GetSprite(ElementColor::None, 1, 1), blocker->GetSprite(ElementColor::None, 2, 1));
    const ElementMetaPtr barrel = context.Catalogue().GetElementByDeveloperId("Barrel");
    EXPECT_NE(barrel->GetSprite(ElementColor::None, 1, 1), barrel->GetSprite(ElementColor::None, 1, 2));
}

}  // namespace
}  // namespace hv::editor::test
