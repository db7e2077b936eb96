/*
 * Drives the content delivery set through its signals: registering it, linking levels, releasing
 * it and exporting the linked levels to a folder. The set is a special block in the library whose
 * levels are links to other levels, while a separate model holds whether the set is on. Tests
 * reload the library to see what reached its file, and count signals to see that each step is
 * announced.
 */
#include "editor/base/OperationReport.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "tests/editor/library/LibraryFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The GUID of a level of the set, ending in its letter.
Guid Linked(char letter) { return std::string("00000000-0000-0000-0000-00000000000") + letter; }

/// The letter of each linked level, and the link's place.
std::vector<std::string> Links(LevelsModel& library) {
    // A GUID has 36 characters and Linked puts its letter last, at index 35, so the substring from
    // there is that letter. The first link gives "a:1".
    std::vector<std::string> links;
    for (const LevelPtr& link : library.FindCDNLevels())
        links.push_back(link->SymLinkLevelGUID.value_or("?").substr(35) + ":" + std::to_string(link->Order));
    return links;
}

class ContentDeliveryTest : public LibraryTest {
protected:
    // The library has to be loaded before a signal can add blocks or links to it.
    ContentDeliveryTest() { Reload(); }
};

TEST_F(ContentDeliveryTest, TheSetIsRegisteredOnceAndKeepsItsLinksInOrder) {
    const auto registered = Count<CDNRegisteredSignal>();
    const auto changed = Count<LevelBlocksChangedSignal>();
    Context().Raise<RegisterCDNSignal>();
    Context().Raise<RegisterCDNSignal>();
    EXPECT_TRUE(Context().Get<CDNModel>().IsActive());
    // Each request is answered, so a caller waiting for the signal is not left hanging, but the
    // library changes only the first time.
    EXPECT_EQ(*registered, 2);
    EXPECT_EQ(*changed, 1);
    const std::vector<BlockPtr> blocks = Library().Blocks();
    EXPECT_EQ(std::ranges::count_if(blocks, [](const BlockPtr& block) { return block->IsCDN(); }), 1);

    for (const char level : {'a', 'b', 'c'}) Context().Raise<AddLevelToCDNSignal>(Linked(level));
    EXPECT_THAT(Links(Library()), ElementsAre("a:1", "b:2", "c:3"));
    EXPECT_TRUE(Library().IsCDNLevel(Linked('b')));
    Context().Raise<RemoveLevelFromCDNSignal>(Linked('b'));
    // Removing b closes the gap, and c moves from place 3 to 2.
    EXPECT_THAT(Links(Library()), ElementsAre("a:1", "c:2"));
    EXPECT_FALSE(Library().IsCDNLevel(Linked('b')));
    // What the set holds reaches the library's file.
    Reload();
    EXPECT_THAT(Links(Library()), ElementsAre("a:1", "c:2"));

    // A start with links turns the set on again.
    Context().Get<CDNModel>().Release();
    // The command needs a signal to run it, so a local one is bound for this check.
    struct CheckSignal final : Signal<> {};
    Context().Commands().Bind<CheckSignal>().To<CheckActiveCDNCommand>();
    Context().Raise<CheckSignal>();
    EXPECT_TRUE(Context().Get<CDNModel>().IsActive());
}

TEST_F(ContentDeliveryTest, ReleasingEmptiesTheBlockAndTurnsTheSetOff) {
    Context().Raise<RegisterCDNSignal>();
    for (const char* level : {"a", "b", "c"}) Context().Raise<AddLevelToCDNSignal>(Guid(level));
    const auto removals = Count<RemoveLevelFromCDNSignal>();
    const auto released = Count<CDNReleasedSignal>();
    Context().Raise<ReleaseCDNSignal>();
    // Releasing takes each link out through the same signal a single removal uses, three in all,
    // and announces the release once.
    EXPECT_EQ(*removals, 3);
    EXPECT_EQ(*released, 1);
    EXPECT_FALSE(Context().Get<CDNModel>().IsActive());
    // The block itself stays, empty, and is still there after a reload. Registering again can then
    // find it.
    ASSERT_TRUE(Library().FindCDNBlock());
    EXPECT_THAT(Library().FindCDNLevels(), IsEmpty());
    Reload();
    EXPECT_TRUE(Library().FindCDNBlock());
    EXPECT_THAT(Library().FindCDNLevels(), IsEmpty());
}

TEST_F(ContentDeliveryTest, ExportCopiesEachLinkedLevelUnderItsLevelIndex) {
    // Thirteen levels give the indices 0 to 12. Index 7 and index 12 are exported as level_7.json
    // and level_12.json, the numbers written without padding.
    const BlockPtr episode = AddBlock("Episode", 13);
    const std::vector<LevelPtr> levels = Library().FindBlockLevels(episode->GUID);
    Context().Raise<RegisterCDNSignal>();
    Context().Raise<AddLevelToCDNSignal>(levels[7]->LevelGUID);
    Context().Raise<AddLevelToCDNSignal>(levels[12]->LevelGUID);
    // A link whose level has gone is skipped.
    Context().Raise<AddLevelToCDNSignal>(Guid("gone"));
    std::filesystem::create_directories(persistent.Path() / "Out");
    // A file of the same name is already there and has to be overwritten, which the comparison
    // with the working copy shows.
    Write("Out/level_12.json", "old");
    picker->folder = Full("Out");
    const auto exported = Count<CDNExportedSignal>();
    const auto closed = Count<ContiniousOperationCompletedSignal>();
    Context().Raise<ExportCDNSignal>();
    EXPECT_EQ(*exported, 1);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(Read("Out/level_7.json"), Read("WorkingCopy/" + levels[7]->LevelGUID + ".json"));
    EXPECT_EQ(Read("Out/level_12.json"), Read("WorkingCopy/" + levels[12]->LevelGUID + ".json"));
    // Two files mean that the missing level left nothing behind and that the older file was
    // replaced, not joined by another.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(persistent.Path() / "Out"), {}), 2);
    EXPECT_THAT(Context().Failures(), IsEmpty());

    // A level without its working copy is reported; a cancelled picker copies nothing and closes the overlay.
    std::filesystem::remove(persistent.Path() / "WorkingCopy" / (levels[7]->LevelGUID + ".json"));
    Context().Raise<ExportCDNSignal>();
    EXPECT_EQ(Context().Failures().size(), 1U);
    picker->folder.reset();
    Context().Raise<ExportCDNSignal>();
    // The second run counts as exported despite the level that failed. The cancelled one does not,
    // so the count stays at 2, while the overlay closes after all three runs.
    EXPECT_EQ(*exported, 2);
    EXPECT_EQ(*closed, 3);
}

TEST_F(ContentDeliveryTest, WithoutTheRightTheSetCannotBeChanged) {
    // Signing in with the right to import levels alone leaves out the one the set needs. The
    // refusal is reported and the set stays off.
    SignIn(static_cast<int32_t>(AuthPermissions::ImportLevels));
    Context().Raise<RegisterCDNSignal>();
    EXPECT_FALSE(Context().Get<CDNModel>().IsActive());
    EXPECT_THAT(Context().Failures(), ElementsAre("Check Permissions / Permission Denied"));
}

}  // namespace
}  // namespace hv::editor::test
