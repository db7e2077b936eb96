/*
 * Drives the library's panel and its create-block pop-up through their views and signals, and
 * checks what the rows show and what reaches the models. The fixture puts the panel under a
 * mediating root, so a signal raised on the context changes the views, and a tap or a drop on a
 * view comes back as a signal or a change in the model. Most tests call Reload first, which ends
 * the panel's loading state and brings the Sandbox block. Rows are found by their id text, and a
 * block's level rows are looked at after SetOpen has been given its levels.
 */
#include "editor/base/Confirmation.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "editor/library/SyncRecord.hpp"
#include "editor/libraryviews/LibraryMediators.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "tests/editor/library/LibraryFixture.hpp"
#include "tests/editor/support/MediatingRoot.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The library's panel under a root that mediates it, over the document's context.
class LibraryViewsTest : public LibraryTest {
protected:
    // The views are bound and the root has its binder before the panel is made under it, so that
    // the panel's views find both when they come up.
    LibraryViewsTest() {
        BindLibraryViews(mediation);
        root.AddComponent<MediatingRoot>().binder = &mediation;
        panel = Template::Load("LevelEditor/Library/Library").Instantiate(&root).GetComponentInChildren<UILevelsView>();
    }
    // The objects go first, while the binder that serves their views still has its bindings;
    // clearing it earlier would leave live views without them.
    ~LibraryViewsTest() override {
        root.DestroyImmediate();
        mediation.Clear();
    }

    // Keeps the panel's own order, so the comparisons with ElementsAre check how the blocks are
    // sorted as well as which are shown.
    std::vector<std::string> BlockIds() const {
        std::vector<std::string> ids;
        for (const UIBlockView* row : panel->BlockRows()) ids.push_back(row->IdText());
        return ids;
    }
    UIBlockView& Row(const std::string& id) const {
        for (UIBlockView* row : panel->BlockRows())
            if (row->IdText() == id) return *row;
        // A missing row ends the test with its id in the message, where a null would have to be
        // checked by each caller.
        throw std::runtime_error("no row " + id);
    }

    // Built from the base fixture's context, which is complete before the members of this class
    // are initialised.
    MediationBinder mediation{Context().InjectionBinder()};
    SceneObject& root = SceneObject::Create("EditorRoot");
    UILevelsView* panel = nullptr;
};

TEST_F(LibraryViewsTest, BlockRowsShowTheirIdsRangesAndCountsOnceTheLibraryIsThere) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsLoading());
    Reload();
    EXPECT_FALSE(panel->IsLoading());
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox"));
    EXPECT_EQ(panel->BlockRows()[0]->RangeText(), "");
    EXPECT_TRUE(panel->BlockRows()[0]->IsAddLevelVisible());

    // Takes away the Sandbox that Reload brought, so the list holds just the blocks added here; a
    // Sandbox without a game mode is added again as the last one.
    Library().ClearBlocks();
    AddBlock("Episode", 20);
    AddBlock("Episode", 20);
    AddBlock("Episode", 20);
    AddBlock("Episode", 0);
    AddBlock(std::nullopt, 0, "Sandbox");
    // The fixture's AddBlock raises no signal of its own, so the test announces the change to the
    // panel once the blocks are in place.
    Context().Raise<LevelBlocksChangedSignal>();
    EXPECT_THAT(BlockIds(), ElementsAre("Episode_1", "Episode_2", "Episode_3", "Episode_4", "Sandbox"));
    UIBlockView& third = Row("Episode_3");
    // Ranges run on through the blocks of a mode: two blocks of twenty come first, so this one
    // covers 41 to 60. The empty block after it shows 0 - 0 and not a range that ends before it
    // starts.
    EXPECT_EQ(third.RangeText(), "41 - 60");
    EXPECT_EQ(third.CountText(), "20");
    // The fixture sets LevelsInRegularBlock to 20, so this block is full and offers no button for
    // another level.
    EXPECT_FALSE(third.IsAddLevelVisible());
    EXPECT_EQ(Row("Episode_4").RangeText(), "0 - 0");

    // A level's goals show as chips, whether or not the catalogue knows their element.
    LevelConfigDTO withGoals = LevelFactory::CreateLevel(3, 3);
    withGoals.Goals = std::vector<LevelGoalConfigDTO>{{LevelGoalElementDTO{ElementType::Cell, ElementColor::Red}, 20},
                                                      {LevelGoalElementDTO{ElementType::Log, ElementColor::None}, 3}};
    Context().Get<ILevelsRepository>().SaveLevel(Library().FindBlockLevels(third.Model->GUID)[2]->LevelGUID, withGoals,
                                                 [](bool, const std::string&) {});
    // The goals are saved before the block is opened, so the rows are filled from the copy that
    // has them.
    third.SetOpen(true, Library().FindBlockLevels(third.Model->GUID));
    ASSERT_EQ(third.LevelRows().size(), 20U);
    // The first number is the place within the block, the second the place within the mode: 40
    // levels come before this block, which makes its third level number 43.
    EXPECT_EQ(third.LevelRows()[2]->IndexText(), "3. 43");
    EXPECT_EQ(third.LevelRows()[2]->Goals().size(), 2U);
    EXPECT_TRUE(third.LevelRows()[1]->Goals().empty());
}

TEST_F(LibraryViewsTest, ATappedRowOpensItsLevelAndALinkStandsForTheLevelItLinks) {
    Reload();
    const BlockPtr episode = AddBlock("Episode", 3);
    Context().Raise<RegisterCDNSignal>();
    // Index 1 is the second level of the episode; the link's own text further down is checked
    // against that place.
    const LevelPtr linked = Library().FindBlockLevels(episode->GUID)[1];
    Context().Raise<AddLevelToCDNSignal>(linked->LevelGUID);
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox", "Episode_1", "CDN"));

    UIBlockView& cdn = Row("CDN");
    cdn.SetOpen(true, Library().FindBlockLevels(cdn.Model->GUID));
    ASSERT_EQ(cdn.LevelRows().size(), 1U);
    UILevelView& link = *cdn.LevelRows()[0];
    // The link is first in the CDN block, but its second number is that of the level it links, the
    // second of Episode_1.
    EXPECT_EQ(link.IndexText(), "1. 2");
    std::vector<Guid> loaded;
    Tracked owner;
    Context().Signals().Get<LoadLevelSignal>().AddListener(&owner, [&](const Guid& guid) { loaded.push_back(guid); });
    // The link is a level of its own in the CDN block, yet tapping it must load the linked level's
    // GUID. That is also why the row in Episode_1, and not its neighbour, comes out as selected
    // below.
    link.SelectSignal.Invoke(link);
    EXPECT_THAT(loaded, ElementsAre(linked->LevelGUID));
    EXPECT_EQ(Context().Get<ActiveLevelModel>().LevelGUID, linked->LevelGUID);

    UIBlockView& block = Row("Episode_1");
    block.SetOpen(true, Library().FindBlockLevels(episode->GUID));
    EXPECT_TRUE(block.LevelRows()[1]->IsSelected());
    EXPECT_FALSE(block.LevelRows()[0]->IsSelected());

    // Released, the set leaves the panel.
    Context().Raise<ReleaseCDNSignal>();
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox", "Episode_1"));
}

// A level that the library lists with no working copy here is marked, and one whose store copy the last sync
// refused says so.
TEST_F(LibraryViewsTest, ALevelWithoutAWorkingCopyHereIsMarkedAndARefusedOneSaysSo) {
    Reload();
    const BlockPtr episode = AddBlock("Episode", 3);
    const std::vector<LevelPtr> levels = Library().FindBlockLevels(episode->GUID);
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    // AddBlock has saved a copy for each of the three levels, so two copies are taken away again
    // while the library goes on listing the levels.
    repository.DeleteLevel(levels[1]->LevelGUID);
    repository.DeleteLevel(levels[2]->LevelGUID);
    LevelSyncRecordDTO record;
    // Just the third level gets an entry. The second is missing without a known reason and shows
    // the plain text, while the third shows that a refusal takes the place of that text.
    record.Refused.push_back({levels[2]->LevelGUID, "it is no level the game can read"});
    ASSERT_TRUE(LevelSyncRecordDTO::Save(Context().Get<ILocalStorageService>(), record));
    Context().Raise<LevelBlocksChangedSignal>();

    UIBlockView& block = Row("Episode_1");
    block.SetOpen(true, Library().FindBlockLevels(episode->GUID));
    ASSERT_EQ(block.LevelRows().size(), 3U);
    EXPECT_EQ(block.LevelRows()[0]->MissingText(), "");
    EXPECT_EQ(block.LevelRows()[1]->MissingText(), "No copy");
    EXPECT_EQ(block.LevelRows()[2]->MissingText(), "Copy refused");
}

TEST_F(LibraryViewsTest, OnlyTheRowThatAskedActsOnTheAnswerToItsRemovalQuestion) {
    Reload();
    const BlockPtr episode = AddBlock("Episode", 2);
    Context().Raise<LevelBlocksChangedSignal>();
    UIBlockView& block = Row("Episode_1");
    block.SetOpen(true, Library().FindBlockLevels(episode->GUID));
    UILevelView& first = *block.LevelRows()[0];
    UILevelView& second = *block.LevelRows()[1];
    const Guid secondGuid = second.Model->LevelGUID;

    // Holding a row is a switch: the first hold shows the remove button and the second hides it
    // again.
    first.OnHoldSignal.Invoke(first);
    EXPECT_TRUE(first.IsRemoveVisible());
    first.OnHoldSignal.Invoke(first);
    EXPECT_FALSE(first.IsRemoveVisible());

    std::vector<Guid> removed;
    Tracked owner;
    Context().Signals().Get<RemoveLevelSignal>().AddListener(&owner,
                                                             [&](const Guid& guid) { removed.push_back(guid); });
    // The question's text is the same for both rows, so an answer does not tell which row it is
    // for, and a row has to remember that it asked. The no must end the first row's waiting;
    // otherwise the yes meant for the second row would remove both levels.
    const std::string question = LibraryQuestions::RemoveLevel;
    first.RemoveClickedSignal.Invoke();
    Context().Raise<ConfirmationReceivedSignal>(question, false);
    second.RemoveClickedSignal.Invoke();
    Context().Raise<ConfirmationReceivedSignal>(question, true);
    EXPECT_THAT(removed, ElementsAre(secondGuid));
}

TEST_F(LibraryViewsTest, ALevelDroppedIntoAnotherBlockIsOrderedAFrameLater) {
    Reload();
    const BlockPtr a = AddBlock("Episode", 4);
    const BlockPtr b = AddBlock("Episode", 3);
    Context().Raise<LevelBlocksChangedSignal>();
    UIBlockView& from = Row("Episode_1");
    UIBlockView& to = Row("Episode_2");
    from.SetOpen(true, Library().FindBlockLevels(a->GUID));
    to.SetOpen(true, Library().FindBlockLevels(b->GUID));
    UILevelView& moved = *from.LevelRows()[1];
    const LevelPtr model = moved.Model;
    // The drop is put together by hand as the list would report it: the element at index 1 of the
    // first block is let go at index 3 of the second.
    ReorderableListEventStruct drop;
    drop.DroppedObject = moved.Object();
    drop.FromIndex = 1;
    drop.FromList = *from.LevelsList();
    drop.ToIndex = 3;
    drop.ToList = *to.LevelsList();
    from.LevelsList()->OnElementDropped.Invoke(drop);
    // Right after the drop the model still names its old block; the move is made in a later frame,
    // so code that reads the model at once sees the old place.
    EXPECT_EQ(model->BlockGUID, a->GUID);
    run.Step();
    run.Step();
    EXPECT_EQ(model->BlockGUID, b->GUID);
    // Indices count from 0 and Order from 1, so index 3 is the fourth place, behind the three
    // levels that the block already had.
    EXPECT_EQ(model->Order, 4);
}

TEST_F(LibraryViewsTest, ASortingPeriodHidesTheCDNBlockAndTheButtonsThatAddThings) {
    Reload();
    Context().Raise<RegisterCDNSignal>();
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox", "CDN"));
    // The switch asks first; only a yes to its own question asks for the period (the lock's own chains are the
    // store's to test).
    Context().Commands().Unbind<RequestStartLevelsSortingSignal>();
    Context().Commands().Unbind<RequestCompleteLevelsSortingSignal>();
    std::vector<std::string> asked;
    Tracked owner;
    Context().Signals().Get<RequestConfirmationSignal>().AddListener(
        &owner, [&](const std::string& question) { asked.push_back(question); });
    const auto starts = Count<RequestStartLevelsSortingSignal>();
    panel->TapSorting();
    ASSERT_THAT(asked, ElementsAre(LibraryQuestions::StartSorting));
    // A yes to the opposite question. Both questions are answered through the same signal, so the
    // panel has to compare the text before it acts.
    Context().Raise<ConfirmationReceivedSignal>(std::string(LibraryQuestions::CompleteSorting), true);
    EXPECT_EQ(*starts, 0);
    Context().Raise<ConfirmationReceivedSignal>(asked[0], true);
    EXPECT_EQ(*starts, 1);
    // The commands that would handle the request are unbound above, so the test raises the signal
    // that starts the period itself.
    Context().Raise<SortingBlockLevelsStartedSignal>(int64_t{0});
    EXPECT_TRUE(panel->IsSortingMode());
    EXPECT_FALSE(panel->IsCreateBlockVisible());
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox"));
    EXPECT_TRUE(panel->BlockRows()[0]->IsSortingMode());
    EXPECT_FALSE(panel->BlockRows()[0]->IsAddLevelVisible());
    Context().Raise<SortingBlockLevelsCompletedSignal>();
    EXPECT_FALSE(panel->IsSortingMode());
    EXPECT_TRUE(panel->IsCreateBlockVisible());
    EXPECT_THAT(BlockIds(), ElementsAre("Sandbox", "CDN"));
    EXPECT_TRUE(panel->BlockRows()[0]->IsAddLevelVisible());
}

TEST_F(LibraryViewsTest, TheCreateBlockPopUpOffersTheModesAndKeepsTheLastCount) {
    Reload();
    // The pop-up is made before the request is raised, so that its mediator is there to hear the
    // signal.
    auto& popUp = *Template::Load("LevelEditor/Library/CreateBlockPopUp")
                       .Instantiate(&root)
                       .GetComponent<UICreateBlockPopUpView>();
    Context().Raise<RequestCreateBlockSignal>();
    ASSERT_EQ(popUp.ModeViews().size(), 2U);
    // Episode comes first in the fixture's settings and is picked without a tap.
    EXPECT_TRUE(popUp.ModeViews().at("Episode")->IsSelected());
    UIBlockGameModeView& hard = *popUp.ModeViews().at("Hard");
    hard.SelectSignal.Invoke(hard);
    EXPECT_TRUE(hard.IsSelected());
    EXPECT_EQ(Context().Get<CreateBlockModel>().SelectedMode, "Hard");
    popUp.EnterCount("two");
    // The word is no number, so the count stays at 0 rather than taking a value from part of the
    // text.
    EXPECT_EQ(Context().Get<CreateBlockModel>().InitialLevelsCount, 0);
    popUp.EnterCount("2");
    EXPECT_EQ(popUp.CountText(), "2");
    popUp.Confirm();
    // The new block stands in front, before the Sandbox that Reload brought.
    ASSERT_EQ(Library().Blocks().front()->GameMode, "Hard");
    EXPECT_EQ(Library().FindBlockLevels(Library().Blocks().front()->GUID).size(), 2U);
}

TEST_F(LibraryViewsTest, TheTypedCountReplacesTheOneShownWhereverTheCaretLands) {
    Reload();
    auto& popUp = *Template::Load("LevelEditor/Library/CreateBlockPopUp")
                       .Instantiate(&root)
                       .GetComponent<UICreateBlockPopUpView>();
    Context().Raise<RequestCreateBlockSignal>();
    popUp.OnShowEnd();
    auto& field = popUp.Object().FindDescendant("Count")->RequireComponent<InputField>();
    ASSERT_EQ(field.GetText(), "0");

    // A tap left of the digit puts the caret before it.
    field.Focus();
    field.SetCaretPosition(0);
    // With the caret before the shown 0, plain insertion would give 20 and a block of twenty
    // levels. The typed digit has to replace the old text, so the count becomes 2.
    field.OnKey(KeyStroke{.text = "2"});
    field.Unfocus();
    EXPECT_EQ(Context().Get<CreateBlockModel>().InitialLevelsCount, 2);
    EXPECT_EQ(field.GetText(), "2");

    // Leaving the field with nothing in it keeps the count and shows it again.
    field.Focus();
    field.Unfocus();
    EXPECT_EQ(field.GetText(), "2");

    // The confirmation uses the count that outlived the second, empty visit to the field, hence
    // two levels.
    popUp.Confirm();
    EXPECT_EQ(Library().FindBlockLevels(Library().Blocks().front()->GUID).size(), 2U);
}

}  // namespace
}  // namespace hv::editor::test
