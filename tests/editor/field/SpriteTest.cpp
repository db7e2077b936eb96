/*
 * Checks the path an element's pictures take: from the catalogue's kinds to a list of picture
 * names, from those names to files in the profile folder or the store, and from the files into one
 * packed atlas whose cut-outs are handed back to the kinds as sprites. The first test looks at the
 * naming alone and the last at the packing alone. The two between them run the whole LoadAll,
 * which needs the editor configs loaded and the kinds catalogued beforehand. LoadAll has called
 * its completion by the time it returns here, so the results are read straight after it.
 */
#include <gmock/gmock.h>

#include "editor/field/SpriteAtlas.hpp"
#include "editor/field/SpriteService.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/field/FieldFixture.hpp"

namespace hv::editor::test {
namespace {

TEST(ElementSprites, EachGradationColourAndVariantHasAPicture) {
    LevelEditorConfigDTO config;
    // The three-part form names kinds without variants, as in Pump_None_1; the four-part form adds
    // the variant, as in Crate_Rnd_1_1.
    config.ElementTextureIdFormat = "{0}_{1}_{2}";
    config.ElementVariantTextureIdFormat = "{0}_{1}_{2}_{3}";
    const auto coloured =
        std::make_shared<ElementMeta>("C", "Crate", ElementSize{1, 1}, "", false, 1, false, 1, "", true, 2, 1, 3);
    const auto plain =
        std::make_shared<ElementMeta>("P", "Pump", ElementSize{1, 1}, "", false, 1, false, 1, "", false, 1, 1, 0);
    const auto escaping =
        std::make_shared<ElementMeta>("E", "..", ElementSize{1, 1}, "", false, 1, false, 1, "", false, 1, 1, 0);
    // 42 is the crate's 2 gradations times its 3 variants times 7 colours; a kind that keeps its
    // colour is listed under None alone.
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
            // Progress may be reported many times within one stage, so a status equal to the last
            // one is dropped and the list holds the order of the stages.
            if (progress.empty() || progress.back() != status) progress.push_back(status);
        },
        [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(progress, testing::ElementsAre("Preload textures", "Generate Atlas", "Link meta sprites"));
    for (const ElementMetaPtr& meta : context.Catalogue().GetAvailableElements()) {
        // A kind that changes colour is looked up under Red as a sample, the others under None,
        // the one colour they have pictures for.
        const ElementColor color = meta->ColorChange() ? ElementColor::Red : ElementColor::None;
        for (int32_t gradation = 1; gradation <= meta->GradationsCount(); ++gradation) {
            EXPECT_TRUE(meta->GetSprite(color, gradation, 1)) << meta->DeveloperId() << " " << gradation;
        }
    }
    // The pairs below differ in one argument each: the colour for the cell, the gradation for the
    // blocker, the variant for the barrel. Equal sprites would mean that this argument is lost on
    // the way to the picture.
    const ElementMetaPtr cube = context.Catalogue().GetElementByDeveloperId("Cell");
    EXPECT_NE(cube->GetSprite(ElementColor::Red, 1, 1), cube->GetSprite(ElementColor::Blue, 1, 1));
    EXPECT_NE(cube->GetSprite(ElementColor::Rnd, 1, 1), cube->GetSprite(ElementColor::Blue, 1, 1));
    const ElementMetaPtr blocker = context.Catalogue().GetElementByDeveloperId("StaticBlocker");
    EXPECT_NE(blocker->GetSprite(ElementColor::None, 1, 1), blocker->GetSprite(ElementColor::None, 2, 1));
    const ElementMetaPtr barrel = context.Catalogue().GetElementByDeveloperId("Barrel");
    EXPECT_NE(barrel->GetSprite(ElementColor::None, 1, 1), barrel->GetSprite(ElementColor::None, 1, 2));
}

TEST(ElementSprites, APictureOnlyTheStoreHasIsFetchedKeptAndCutWithTheOthersFromOneAtlas) {
    hv::test::TestRun run;
    ScratchFolder persistent;
    FieldContext context(persistent.Path(), Folders::Data() / "editor");
    context.Get<ILevelEditorConfigsService>().Load({});
    ElementMeta& crate = context.Kind("Crate", 1, {1, 1}, false, 2);
    const auto picture = [](int width, int height, Pixel colour) { return Bitmap(width, height, colour).EncodePng(); };
    const Pixel red{255, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    // Files under store/ are what the remote side serves, and the same path without that prefix is
    // the profile. The first crate picture is in the store only. The second is in both, blue in
    // the profile and red in the store, so the colour found in the atlas tells which copy was
    // used.
    files::WriteNow(persistent.Path() / "store/ElementsTextures/Crate_None_1.png", picture(8, 6, red));
    files::WriteNow(persistent.Path() / "ElementsTextures/Crate_None_2.png", picture(5, 9, blue));
    files::WriteNow(persistent.Path() / "store/ElementsTextures/Crate_None_2.png", picture(5, 9, red));

    ISpriteService& sprites = context.InjectionBinder().Require<ISpriteService>();
    int completions = 0;
    // The progress callback is left empty here, so LoadAll has to cope without one.
    sprites.LoadAll({}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(context.remote->textureReads, 1) << "a picture in the profile is never asked of the store";
    // The fetched picture is written into the profile, which is why the second load further down
    // need not ask for it again.
    EXPECT_TRUE(std::filesystem::exists(persistent.Path() / "ElementsTextures/Crate_None_1.png"));
    const Sprite fetched = crate.GetSprite(ElementColor::None, 1, 1);
    const Sprite local = crate.GetSprite(ElementColor::None, 2, 1);
    ASSERT_TRUE(fetched && local);
    EXPECT_EQ(fetched.GetTexture(), local.GetTexture()) << "one atlas holds both";
    EXPECT_EQ(fetched.Area().width, 8);
    EXPECT_EQ(local.Area().height, 9);
    const Bitmap atlas = fetched.GetTexture()->ReadPixels();
    // One pixel in from the corner is inside both pictures, the smaller sides being 6 and 5. It
    // also shows that Area and ReadPixels count from the same corner.
    EXPECT_EQ(atlas.At(fetched.Area().x + 1, fetched.Area().y + 1), red);
    EXPECT_EQ(atlas.At(local.Area().x + 1, local.Area().y + 1), blue);
    // Two areas are apart when a gap of two pixels divides them on at least one axis, on either
    // side. With the 5 by 9 picture at x 0, the 8 by 6 one passes from x 7 on, as 0 + 5 + 2 = 7,
    // or by clearing it vertically.
    const bool apart = fetched.Area().x >= local.Area().x + local.Area().width + 2 ||
                       local.Area().x >= fetched.Area().x + fetched.Area().width + 2 ||
                       fetched.Area().y >= local.Area().y + local.Area().height + 2 ||
                       local.Area().y >= fetched.Area().y + fetched.Area().height + 2;
    EXPECT_TRUE(apart) << "pictures lie two pixels apart";

    // A second load after a new kind came asks the store for its picture only, and cuts all from a new atlas.
    ElementMeta& pump = context.Kind("Pump", 1);
    files::WriteNow(persistent.Path() / "store/ElementsTextures/Pump_None_1.png", picture(4, 4, blue));
    sprites.LoadAll({}, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(context.remote->textureReads, 2);
    ASSERT_TRUE(pump.GetSprite(ElementColor::None, 1, 1));
    // Sprites cut by the first load would still point at the old texture, so a shared texture
    // shows that the crate was linked anew along with the pump.
    EXPECT_EQ(pump.GetSprite(ElementColor::None, 1, 1).GetTexture(),
              crate.GetSprite(ElementColor::None, 1, 1).GetTexture());
}

TEST(ElementSprites, TheAtlasLeavesOutAPictureThatCannotFitAndPacksTheRest) {
    // The sizes go in with a width limit of 64 and a gap of 2. Places come back in the order of
    // the input, and the 5000 wide picture keeps an empty entry so that the indices still match.
    const AtlasLayout layout = PackAtlas({{30, 10}, {5000, 4}, {30, 20}, {40, 10}}, 64, 2);
    ASSERT_EQ(layout.places.size(), 4U);
    EXPECT_FALSE(layout.places[1]);
    ASSERT_TRUE(layout.places[0] && layout.places[2] && layout.places[3]);
    EXPECT_EQ(*layout.places[2], (PixelRect{0, 0, 30, 20})) << "the tallest first";
    // The first row holds 30 pixels and a gap, so this one starts at 32 and ends at 62. The 40
    // wide picture would start at 64 and overrun, so it opens a row at 20 + 2 = 22. Both are 10
    // high and keep the order they came in.
    EXPECT_EQ(*layout.places[0], (PixelRect{32, 0, 30, 10}));
    EXPECT_EQ(*layout.places[3], (PixelRect{0, 22, 40, 10})) << "a row that is full starts the next";
    // The size is the extent in use, without a closing gap: 62 is the end of the first row, and 32
    // is 22 + 10.
    EXPECT_EQ(layout.size, Vec2i(62, 32));
}

}  // namespace
}  // namespace hv::editor::test
