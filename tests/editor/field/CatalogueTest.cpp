/*
 * Checks the catalogue of element records: registering, lookup by id, legend and group, actions
 * between kinds, sprites, and saving and loading. The file tests work on a shipped and a
 * persistent folder, where a saved record takes the place of the shipped one. The last test loads
 * the real shipped catalogue and holds its records to common rules. Warnings are part of the
 * expected behaviour, so several tests capture the console.
 */
#include <gmock/gmock.h>

#include "editor/field/ElementsMetaService.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/editor/field/FieldFixture.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The regular id is the developer id with Row added, which is why a lookup for barrelrow finds the
// record.
ElementMetaPtr Meta(const std::string& developerId, const std::string& group = "Blockers",
                    const std::string& legend = "") {
    return std::make_shared<ElementMeta>(developerId + "Row", developerId, ElementSize{1, 1}, legend, false, 1, false,
                                         1, group, false, 1, 1, 0);
}

std::vector<std::string> Ids(const std::vector<ElementMetaPtr>& metas) {
    std::vector<std::string> ids;
    ids.reserve(metas.size());
    for (const ElementMetaPtr& meta : metas) ids.push_back(meta->DeveloperId());
    return ids;
}

// Collects console lines for as long as it lives. The callback holds this, so the object must stay
// where it was created, and lines stands before the subscription so that it exists first and is
// destroyed last.
struct Logged {
    std::vector<std::string> lines;
    Console::Subscription subscription{[this](const ConsoleLine& line) { lines.push_back(line.text); }};
};

TEST(ElementCatalogue, KeysIgnoreCaseAndAReplacedKindKeepsItsPlace) {
    hv::test::TestRun run;
    ElementsMetaService catalogue;
    catalogue.RegisterElement(Meta("Barrel", "Blockers", "B"));
    catalogue.RegisterElement(Meta("Cage"));
    const ElementMetaPtr again = Meta("BARREL", "Blockers");
    catalogue.RegisterElement(again);

    EXPECT_EQ(catalogue.GetElementByDeveloperId("barrel"), again);
    EXPECT_EQ(catalogue.GetElementByRegularId("barrelrow"), again);
    EXPECT_THAT(Ids(catalogue.GetAvailableElements()), ElementsAre("BARREL", "Cage"));
    // The new record has no legend, so the old one stays under its own.
    EXPECT_EQ(catalogue.GetElementByLegend("b")->DeveloperId(), "Barrel");
    EXPECT_EQ(catalogue.GetElementByDeveloperId("Clay"), nullptr);
    // Group lists compare ids exactly, so both spellings stay there.
    EXPECT_THAT(Ids(catalogue.GetElementsByGroup("blockers")), ElementsAre("Barrel", "Cage", "BARREL"));
}

TEST(ElementCatalogue, AGroupListIsLiveAndAnUnknownGroupIsEmpty) {
    hv::test::TestRun run;
    ElementsMetaService catalogue;
    catalogue.RegisterElement(Meta("Bomb", "PowerUp"));
    // The reference is taken before the second record is registered. It must stay valid and show
    // LineHor as well, so callers may hold on to it.
    const std::vector<ElementMetaPtr>& powerUps = catalogue.GetElementsByGroup("PowerUp");
    catalogue.RegisterElement(Meta("LineHor", "PowerUp"));
    EXPECT_THAT(Ids(powerUps), ElementsAre("Bomb", "LineHor"));
    EXPECT_TRUE(catalogue.GetElementsByGroup("Nothing").empty());
}

TEST(ElementCatalogue, AMissingActionIsUndefinedWithAWarning) {
    hv::test::TestRun run;
    ElementMeta meta = *Meta("Cage");
    meta.AddAction("Barrel", FieldAction::Ignore);
    // A second action for the same kind overwrites the first.
    meta.AddAction("Barrel", FieldAction::Replace);
    Logged logged;
    EXPECT_EQ(meta.GetActionWith("Barrel"), FieldAction::Replace);
    // Action keys are compared with their case, unlike the ids in the catalogue. The one line
    // logged belongs to this lookup; the successful one before it logs nothing.
    EXPECT_EQ(meta.GetActionWith("barrel"), FieldAction::Undefined);
    ASSERT_EQ(logged.lines.size(), 1U);
    EXPECT_THAT(logged.lines[0], HasSubstr("id : Cage, action with : barrel is not defined"));
}

TEST(ElementCatalogue, SpritesFallBackToTheInitialGradationAndTheFirstVariant) {
    hv::test::TestRun run;
    ElementMeta meta("Row", "Chain", {1, 1}, "", false, 1, false, 3, "", true, 3, 2, 2);
    const Sprite sprite = Sprite::FromTexture(nullptr);
    // The stored sprite is itself empty, so a lookup gives false whether it finds something or
    // not. Only the logged lines tell the cases apart.
    meta.AddSprite(ElementColor::Red, 2, 1, Sprite());
    Logged logged;
    EXPECT_FALSE(meta.GetSprite(ElementColor::Red, 0, 0));
    EXPECT_FALSE(meta.GetSprite(ElementColor::Blue, 2, 1));
    EXPECT_FALSE(meta.GetSprite(ElementColor::Red, 3, 1));
    EXPECT_TRUE(logged.lines.empty()) << "a missing gradation or colour is silent";
    // Colour and gradation exist here and only the variant is missing, which is the case that
    // warns.
    EXPECT_FALSE(meta.GetSprite(ElementColor::Red, 2, 2));
    ASSERT_EQ(logged.lines.size(), 1U);
    EXPECT_THAT(logged.lines[0],
                HasSubstr("Cannot found element variant : Chain, color: Red, gradation: 2, variant: 2"));
    (void)sprite;
}

using CatalogueFiles = test::FieldTest;

TEST_F(CatalogueFiles, SavedRecordsLoadBackInPlaceOfTheShippedCopy) {
    files::WriteNow(shipped.Path() / "ElementsMeta/Shipped.dat",
                    R"({"DeveloperId": "Shipped", "RegularId": "S", "Size": {"X": 2, "Y": 2}, "LayerId": 4})");
    // The manifest lists the record by its path inside the shipped folder.
    files::WriteNow(shipped.Path() / "Manifest.json",
                    R"({"Version": 1, "Files": [{"Path": "ElementsMeta/Shipped.dat", "Checksum": "", "Size": 0}]})");
    IElementsMetaService& catalogue = Context().Catalogue();
    std::vector<std::string> progress;
    const auto note = [&](const std::string& status, float percent) {
        // The cast cuts the fraction off, so a third is noted as 33.
        progress.push_back(status + " " + std::to_string(static_cast<int>(percent)));
    };
    int completions = 0;
    // The completion callback has run by the time LoadAll returns, so the results can be checked
    // straight away.
    catalogue.LoadAll(note, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    ASSERT_NE(catalogue.GetElementByDeveloperId("Shipped"), nullptr);
    EXPECT_EQ(catalogue.GetElementByDeveloperId("Shipped")->Size(), (ElementSize{2, 2}));

    ElementMetaPtr wall = std::make_shared<ElementMeta>("W", "Wall", ElementSize{1, 1}, "wl", true, 20, false, 5,
                                                        "Linked", true, 1, 1, 0);
    wall->SetAvailableColors({ElementColor::Rnd, ElementColor::Red});
    wall->AddAction("Cell", FieldAction::Posible);
    wall->AddAction("Wall", FieldAction::Ignore);
    catalogue.RegisterElement(wall);
    // The developer id becomes the file name. This one would lead out of ElementsMeta to
    // Escape.dat in the folder above, so saving must skip it, log its id and still complete.
    catalogue.RegisterElement(Meta("../Escape"));
    progress.clear();
    {
        // The scope limits the capture to the lines logged during SaveAll.
        Logged logged;
        catalogue.SaveAll(note, [&] { ++completions; });
        EXPECT_THAT(logged.lines, testing::Contains(HasSubstr("\"../Escape\"")));
    }
    EXPECT_EQ(completions, 2);
    // Three records are registered. One third and two thirds give 33 and 66, and no line follows
    // for the skipped one.
    EXPECT_THAT(progress, ElementsAre("Save meta 33", "Save meta 66"));
    EXPECT_FALSE(files::Exists(persistent.Path() / "Escape.dat"));
    EXPECT_TRUE(files::Exists(persistent.Path() / "ElementsMeta/Wall.dat"));

    // Loading starts afresh: the skipped record existed only in memory and is gone, while Shipped,
    // now present in both folders, appears once.
    catalogue.LoadAll(note, [&] { ++completions; });
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(Ids(catalogue.GetAvailableElements()), ElementsAre("Shipped", "Wall")) << "the local copy wins";
    const ElementMetaPtr loaded = catalogue.GetElementByDeveloperId("wall");
    ASSERT_NE(loaded, nullptr);
    // The whole record must survive the trip through its file, and the lines below check that
    // actions and colours also work after loading.
    EXPECT_EQ(loaded->ToValue(), wall->ToValue());
    EXPECT_EQ(loaded->GetActionWith("Wall"), FieldAction::Ignore);
    EXPECT_THAT(loaded->AvailableColors(), ElementsAre(ElementColor::Rnd, ElementColor::Red));
}

TEST_F(CatalogueFiles, WithNoCatalogueAnywhereTheLoadStillCompletesOnce) {
    int completions = 0;
    Logged logged;
    // An empty progress callback is allowed. The failure is only logged, and completion is still
    // reported, because a caller waiting for it would otherwise never go on.
    Context().Catalogue().LoadAll({}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Context().Catalogue().GetAvailableElements().empty());
    EXPECT_THAT(logged.lines, testing::Contains(HasSubstr("Loading meta failed: ")));
}

TEST(ShippedCatalogue, HasEveryPlaceableKindOnceWithSoundRules) {
    hv::test::TestRun run;
    ScratchFolder persistent;
    files::WriteNow(persistent.Path() / "unused", "");
    // The shipped side is the real editor data, while the persistent side is a scratch folder, so
    // records saved on this machine cannot affect the result.
    test::FieldContext context(persistent.Path(), Folders::Data() / "editor");
    context.Get<ILevelEditorConfigsService>().Load({});
    context.Catalogue().LoadAll({}, {});
    IElementsMetaService& catalogue = context.Catalogue();
    for (int number = 0; number < ElementTypeCount; ++number) {
        const auto type = static_cast<ElementType>(number);
        const bool placeable = type != ElementType::Clay && type != ElementType::SpaceRocket &&
                               type != ElementType::DetonatorChild && type != ElementType::FusionBomb &&
                               type != ElementType::None;
        // Comparing both sides catches errors in either direction: a placeable kind without a
        // record, and a record for one of the five excluded kinds.
        EXPECT_EQ(catalogue.GetElementByDeveloperId(std::string(NameOf(type))) != nullptr, placeable) << NameOf(type);
    }
    const std::vector<ElementMetaPtr> all = catalogue.GetAvailableElements();
    EXPECT_EQ(all.size(), 55U);
    for (const ElementMetaPtr& meta : all) {
        // With 55 records, each needs 55 actions, one of them for its own kind. A new kind
        // therefore needs an entry in the other records too, and a new total above.
        EXPECT_EQ(meta->Actions().size(), all.size()) << meta->DeveloperId() << " answers every kind";
        // The flag and the colour list must agree both ways: no colours without the flag, and no
        // flag with an empty list.
        EXPECT_EQ(meta->ColorChange(), !meta->AvailableColors().empty()) << meta->DeveloperId();
        EXPECT_GE(meta->GradationsCount(), 1) << meta->DeveloperId();
        EXPECT_TRUE(meta->Size().X == meta->Size().Y || meta->DeveloperId().starts_with("SpaceRocket"))
            << meta->DeveloperId() << " is square";
    }
    // The id must be in the catalogue, since the record found is used directly.
    const auto layer = [&](const std::string& id) { return catalogue.GetElementByDeveloperId(id)->LayerId(); };
    EXPECT_EQ(layer("FromGroupColor"), layer("Cell"));
    EXPECT_EQ(layer("SpaceRocketVert"), layer("SpaceRocketHor"));
    EXPECT_NE(layer("Wall"), layer("Detonator"));
    EXPECT_NE(layer("Barrel"), layer("Bomb"));
    for (const char* colourless : {"DropElement", "Ufo", "BigDropElement", "Bubble", "Cage", "Ivy", "AdditionalMoves",
                                   "Barrel", "ClayEmpty", "SuperCube"}) {
        EXPECT_FALSE(catalogue.GetElementByDeveloperId(colourless)->ColorChange()) << colourless;
    }
    // Sixteen is also the highest picture number that LogVariant yields in LogsModelTest: four
    // directions with four parts each.
    EXPECT_EQ(catalogue.GetElementByDeveloperId("Log")->Variants(), 16);
    EXPECT_FALSE(catalogue.GetElementsByGroup("PowerUp").empty());
    EXPECT_FALSE(catalogue.GetElementsByGroup("").empty());
}

}  // namespace
}  // namespace hv::editor
