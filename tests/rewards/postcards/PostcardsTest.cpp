/*
 * Runs the postcard collections inside a started game: progress by sight, the chest a complete
 * city pays, the exchange with save and server, and the album and next-city windows. Progress goes
 * in through ReportPostcardProgressState, a save or a server record, and is read back from the
 * manager or from the windows built on it. The Postcards fixture listens for opened windows,
 * because the data of the chest window carries both the rewards and the callback that takes them.
 * Window tests wait for the driver before they look at a popup, since opening takes frames.
 */
#include <gmock/gmock.h>

#include "contracts/rewards/ChangeEpisodeData.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "rewards/postcards/ChangeEpisodeWindow.hpp"
#include "rewards/postcards/PostcardManager.hpp"
#include "rewards/postcards/PostcardWindows.hpp"
#include "rewards/window/RewardsWindow.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards {
namespace {

using persistence::PostcardStorageDTO;
using ui::WindowId;

const std::vector<std::string> AmsterdamPoints = {"Amsterdam_Rijksmuseum", "Amsterdam_CanalRing",
                                                  "Amsterdam_AnneFrankHouse", "Amsterdam_Westerkerk"};

TEST(PostcardTitles, TheFirstFactNamesTheTitleWithEveryMarkerRemoved) {
    EXPECT_EQ(PostcardDetailsWindowMediator::TitleKey("FACT_PARIS_EIFFEL"), "TITLE_FACT_PARIS_EIFFEL");
    EXPECT_EQ(PostcardDetailsWindowMediator::TitleKey("TXT_ROME_TREVI_FACT_1"), "TITLE_ROME_TREVI");
    // Both markers stand twice in this key and both copies go; what is left of the doubled prefix
    // is the second underscore.
    EXPECT_EQ(PostcardDetailsWindowMediator::TitleKey("TXT_TXT_A_FACT_1_FACT_1"), "TITLE__A");
    // The folder and the extension are dropped and the rest is put in capitals.
    EXPECT_EQ(PostcardSpriteName("Postcards/Full/Postcard_Rome_Pantheon.png"), "POSTCARD_ROME_PANTHEON");
}

class Postcards : public testing::Test, public Tracked {
protected:
    // The game is a member and so is already started when this body runs, which lets it ask for
    // the windows manager. The cast gives null if the window came with data of another type.
    Postcards() {
        windows().OPEN.Add(this, [this](WindowId id, const ui::WindowDataPtr& data) {
            if (id == WindowId::REWARDS) chest = std::dynamic_pointer_cast<RewardsWindowData>(data);
        });
    }

    PostcardManager& manager() const { return dynamic_cast<PostcardManager&>(game.Require<IPostcardManager>()); }
    ui::IWindowsManager& windows() const { return game.Require<ui::IWindowsManager>(); }
    // A popup has to be open at this point, as the result is dereferenced; callers wait for their
    // window first.
    ui::BaseWindowMediator& Popup() const { return *CurrentWindow(windows().PopupController()); }

    // A city is complete once its sights are Passed, so a test hands over the four points of one
    // city.
    void Complete(const std::vector<std::string>& points) {
        for (const std::string& point : points) manager().ReportPostcardProgressState(point, PostcardStates::Passed);
    }

    /// Pays the chest of the city and takes the rewards; what the chest held.
    std::vector<persistence::RewardItem> PayChest(const std::string& city) {
        // Forgets the chest of an earlier call, which the loop below would otherwise take for the
        // new one.
        chest = nullptr;
        manager().ReportDispatchCollectionReward(city);
        // The greeting of the game may come first; the chest waits behind it.
        for (int i = 0; i < 10 && !chest; ++i) {
            // Closed in each of up to ten rounds of half a second, so a greeting that opens late
            // does not hold the chest back either.
            windows().Close(WindowId::WELCOME_MESSAGE);
            driver.Do("wait 0.5");
        }
        const auto data = chest;
        // No chest came in time: the empty list makes a comparison with another chest's rewards
        // fail in the test that called.
        if (!data) return {};
        const std::vector<persistence::RewardItem> rewards = data->Rewards;
        // The callback is called straight from the data, with a copy of the rewards, and the
        // window is then closed by hand; the wait lets the closing finish.
        data->OnRewardReceived(rewards);
        windows().Close(WindowId::REWARDS);
        driver.Do("wait 2");
        return rewards;
    }

    std::shared_ptr<RewardsWindowData> chest;
    drive::Driver driver;
    const drive::StartedGame game{driver, {.rest = drive::Opening::Rest::None}};
};

TEST(PostcardManifest, ANameThatCouldLeaveTheFolderIsNoCollection) {
    // Slashes of both kinds, the empty name and two dots in a row are refused. "Paris..Old" has no
    // separator and is refused all the same.
    const struct {
        const char* name;
        bool isSafe;
    } cases[] = {{"Amsterdam", true}, {"", false},     {"../Paris", false},
                 {"Rome/..", false},  {"a\\b", false}, {"Paris..Old", false}};
    for (const auto& [name, isSafe] : cases) EXPECT_EQ(PostcardManager::IsSafeName(name), isSafe) << name;
}

TEST_F(Postcards, AnOldSaveWithoutSomeCitiesOrSightsGetsThemClosedAtStart) {
    PostcardsSaveDTO save;
    // One city of the 66 with one of its four postcards, so both a missing city and a missing
    // sight are to be filled in.
    save.Collections = {{.Id = "Amsterdam", .Postcards = {{.Id = "Postcard_Amsterdam_Rijksmuseum"}}}};
    save.Collections[0].Postcards[0].State = PostcardStates::Passed;
    manager().ApplySaveDTO(persistence::SaveRecord(save));
    manager().Init();
    for (const PostcardCollectionMeta& city : manager().CollectionsMeta()) {
        const auto progress = manager().FindCollectionProgress(city.Id);
        ASSERT_TRUE(progress) << city.Id;
        EXPECT_EQ(progress->Postcards.size(), city.Postcards.size()) << city.Id;
    }
    // Filling the gaps leaves what was there as it was: the saved postcard is still Passed, while
    // one the save did not name is Closed.
    EXPECT_EQ(manager().FindCollectionProgress("Amsterdam").value().Postcards.front().State, PostcardStates::Passed);
    EXPECT_EQ(manager().GetPostcardState("Paris_Louvre"), PostcardStates::Closed);
}

TEST_F(Postcards, EveryCityHasAPostcardForEachSightWithItsPictures) {
    const std::vector<PostcardCollectionMeta> cities = manager().CollectionsMeta();
    ASSERT_EQ(cities.size(), 66u);
    for (const PostcardCollectionMeta& city : cities) {
        EXPECT_EQ(city.PostcardsCount(), 4) << city.Id;
        for (const PostcardMeta& postcard : city.Postcards) {
            EXPECT_FALSE(postcard.PreviewCardResourceId.empty()) << postcard.Id;
            EXPECT_FALSE(postcard.FullCardResourceId.empty()) << postcard.Id;
        }
    }
    // The info point's id is not the postcard's own, which has a prefix; the lookup leads from the
    // one to the other.
    EXPECT_EQ(manager().FindPostcardMetaByInfoPointId("Rome_TreviFountain").value().Id, "Postcard_Rome_TreviFountain");
}

TEST_F(Postcards, ACompleteCityPaysItsChestOnceAndTheChestsRepeatAfterTheLast) {
    Complete(AmsterdamPoints);
    EXPECT_TRUE(manager().IsReadyToClaimChestsAvailable());
    const auto first = PayChest("Amsterdam");
    EXPECT_FALSE(manager().IsReadyToClaimChestsAvailable());
    EXPECT_TRUE(manager().FindCollectionProgress("Amsterdam").value().IsRewardDispatched);
    // The index names the chest that the next complete city will pay and counts from 1, so one
    // payment moves it to 2.
    EXPECT_EQ(manager().NextCollectionRewardIndex, 2);

    // Jumps to the last of the three chests, to reach the wrap without completing further cities.
    manager().NextCollectionRewardIndex = 3;
    Complete({"Paris_EiffelTower", "Paris_Louvre", "Paris_NotreDame", "Paris_ArcDeTriomphe"});
    PayChest("Paris");
    EXPECT_EQ(manager().NextCollectionRewardIndex, 1) << "after the third chest comes the first again";
    Complete({"Rome_Colosseum", "Rome_TreviFountain", "Rome_Pantheon", "Rome_StPetersBasilica"});
    // The index is back at 1, so Rome pays what Amsterdam, the first city, was paid.
    EXPECT_EQ(PayChest("Rome"), first);
}

TEST_F(Postcards, AServerRecordOfAnUnknownPostcardChangesNothing) {
    manager().ReportPostcardProgressState("Paris_Louvre", PostcardStates::Opened);
    persistence::PostcardChestProgressDTO chest;
    chest.Collections = {{.Id = "Paris", .Postcards = {{.Id = "Postcard_Nowhere", .IsAchieved = true}}}};
    // The result tells whether the record could be applied; with an unknown id it is false, and
    // the sight opened before keeps its state.
    EXPECT_FALSE(manager().ApplyServerSaveDTO({.ChestProgress = chest}));
    EXPECT_EQ(manager().GetPostcardState("Paris_Louvre"), PostcardStates::Opened);

    // The server's form has just an achieved flag, so Opened and Passed are one there: the Louvre
    // goes out as achieved and returns as Passed, while the Closed Notre-Dame returns Closed.
    const PostcardStorageDTO sent = manager().GenerateServerSaveDTO();
    EXPECT_TRUE(manager().ApplyServerSaveDTO(sent));
    EXPECT_EQ(manager().GetPostcardState("Paris_Louvre"), PostcardStates::Passed)
        << "an Opened one travels as achieved";
    EXPECT_EQ(manager().GetPostcardState("Paris_NotreDame"), PostcardStates::Closed);
}

TEST_F(Postcards, ReloadingTheCollectionsTellsTheServerProgressThatWaitsForThem) {
    // A server record that names a postcard of new content is applied again once the collections are reloaded.
    int reloaded = 0;
    manager().OnEarlyInitEvent.Add(this, [&](game::IEarlyInitializeManager& reloadedManager) {
        // Both pointers are brought to the same base type, so the comparison is one of identity:
        // the event hands over the manager itself.
        EXPECT_EQ(&reloadedManager, static_cast<game::IEarlyInitializeManager*>(&manager()));
        ++reloaded;
    });
    manager().EarlyInit();
    EXPECT_EQ(reloaded, 1);
    // The game has loaded the collections once at its start; the second load replaces them, or the
    // count would exceed 66.
    EXPECT_EQ(manager().CollectionsMetaCount(), 66);
    // The listener refers to a local of this test, while the manager lives on until the fixture is
    // torn down.
    manager().OnEarlyInitEvent.RemoveAll(this);
}

TEST_F(Postcards, SeveralPendingPostcardsArePassedAtOnceAndTheCallerIsAlwaysToldTheEnd) {
    int done = 0;
    // Nothing is pending here, and the callback still has to come, or a caller that waits for it
    // would hang.
    manager().PresentAchievedPostcards([&] { ++done; });
    driver.Do("wait 0.5");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager().IsNewPostcardAchieved);

    // Pending info points survive a restart in the save.
    manager().ApplySaveDTO(PostcardsSaveDTO{.Collections = manager().CollectionsProgress(),
                                            .InfoPointsToHandle = {"Rome_Colosseum", "Rome_Pantheon"}});
    manager().Init();
    manager().PresentAchievedPostcards([&] { ++done; });
    driver.Do("wait 0.5");
    // Two postcards were passed but the count rose by one: the callback marks the end of the whole
    // presentation, not of a postcard.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(manager().IsNewPostcardAchieved);
    EXPECT_EQ(manager().GetPostcardState("Rome_Colosseum"), PostcardStates::Passed);
    EXPECT_EQ(manager().GetPostcardState("Rome_Pantheon"), PostcardStates::Passed);
    EXPECT_EQ(manager().DiscoveredPostcardsCount, 2);
    // The list is emptied once handled, so a later presentation does not pass these sights again.
    EXPECT_TRUE(manager().PendingInfoPointIds().empty());
}

TEST_F(Postcards, TheAlbumPutsTheChestToOpenFirstAndShowingItClearsTheNewCount) {
    Complete(AmsterdamPoints);
    // A count other than zero, so that the zero checked after the album has opened shows a change.
    manager().DiscoveredPostcardsCount = 3;
    windows().ForceOpen(WindowId::POSTCARD_STORAGE);
    driver.Do("until window POSTCARD_STORAGE");
    driver.Do("wait 1");
    auto& album = dynamic_cast<PostcardStorageWindowMediator&>(Popup());
    const std::vector<PostcardCollectionEntity> entities = album.BuildEntities();
    ASSERT_EQ(entities.size(), 66u);
    EXPECT_EQ(entities[0].Id, "Amsterdam");
    EXPECT_TRUE(entities[0].IsOpenButtonEnabled);
    EXPECT_EQ(entities[0].Height(), 525);
    EXPECT_EQ(entities[1].Height(), 358) << "a closed city shows no bottom panel";
    EXPECT_EQ(manager().DiscoveredPostcardsCount, 0);

    const Value nodes = driver.Do("nodes");
    std::string open;
    double openTop = 0;
    double postcardsBottom = 0;
    for (const Value& node : nodes["nodes"].Items()) {
        // In a node's rect, item 1 is the top edge and item 3 the height, so their sum is the
        // bottom edge.
        const std::string& path = node["path"].AsString();
        const auto& rect = node["rect"].Items();
        if (path.ends_with("[0]/Open")) {
            open = path;
            openTop = rect[1].AsDouble();
        }
        // The largest bottom edge among the first row's postcards is kept, whatever order the
        // nodes come in.
        if (path.find("[0]/Postcards/") != std::string::npos)
            postcardsBottom = std::max(postcardsBottom, rect[1].AsDouble() + rect[3].AsDouble());
    }
    ASSERT_FALSE(open.empty()) << "the complete city's open button";
    // Zero would mean that no postcard node was found, and the distance below would then measure
    // nothing.
    EXPECT_GT(postcardsBottom, 0);
    EXPECT_LT(openTop - postcardsBottom, 25) << "the chest's line stands just beneath the city's postcards";
    driver.Do("tap " + open);
    driver.Do("until window REWARDS");
    EXPECT_EQ(windows().CurrentPopupId(), WindowId::REWARDS) << "the album gives way to the chest";
}

TEST_F(Postcards, TheAlbumBuildsOnlyTheRowsInViewAndLendsThemAgainAsItScrolls) {
    windows().ForceOpen(WindowId::POSTCARD_STORAGE);
    driver.Do("until window POSTCARD_STORAGE");
    auto& album = dynamic_cast<PostcardStorageWindowMediator&>(Popup());
    const std::vector<PostcardCollectionEntity> entities = album.BuildEntities();
    const PostcardStorageWindowView& view = *album.View().As<PostcardStorageWindowView>();
    // Inactive objects are counted too, so rows that are hidden and kept for reuse cannot escape
    // the limit.
    const auto objects = [&] {
        return view.Object().GetComponentsInChildren<PostcardCollectionView>(Inactive::Include).size();
    };
    ASSERT_FALSE(view.Rows().empty());
    EXPECT_LE(view.Rows().size(), 5u) << "of " << entities.size() << " cities";
    EXPECT_EQ(view.Rows().front()->Id(), entities.front().Id);
    // Before any scrolling there is one object per shown row and none in reserve.
    EXPECT_EQ(objects(), view.Rows().size());

    // The wheel turns far enough to reach the end of the list in one go.
    driver.Do("wheel 270 500 -400");
    driver.Do("wait 2");
    ASSERT_FALSE(view.Rows().empty());
    EXPECT_TRUE(std::ranges::any_of(view.Rows(), [&](const auto& row) { return row->Id() == entities.back().Id; }))
        << "the last city comes into view";
    // With an object for each city the count would be 66; staying within 10 shows that
    // scrolled-out rows serve for new cities.
    EXPECT_LE(objects(), 10u) << "rows that leave the view are lent again";
    driver.Do("wheel 270 500 400");
    driver.Do("wait 2");
    EXPECT_TRUE(std::ranges::any_of(view.Rows(), [&](const auto& row) { return row->Id() == entities.front().Id; }))
        << "and the first again";
}

TEST_F(Postcards, TheAlbumsRowsFollowAChangeOfLanguageInViewAndBeyond) {
    driver.Do("until idle");
    windows().ForceOpen(WindowId::POSTCARD_STORAGE);
    driver.Do("until window POSTCARD_STORAGE");
    auto& album = dynamic_cast<PostcardStorageWindowMediator&>(Popup());
    const PostcardStorageWindowView& view = *album.View().As<PostcardStorageWindowView>();
    // Taken before the change of language, to have the English names for comparison.
    const std::vector<PostcardCollectionEntity> english = album.BuildEntities();
    driver.Do("language Japanese");
    driver.Do("wait 1");
    const std::vector<PostcardCollectionEntity> japanese = album.BuildEntities();
    const auto nameOf = [&](const std::string& id) {
        // The id has to be in the list, since the result of the search is dereferenced at once;
        // rows get their ids from these same entities.
        return std::ranges::find(japanese, id, &PostcardCollectionEntity::Id)->Name;
    };
    // If the two names were equal, a row that kept its old title would pass the checks below
    // unnoticed.
    ASSERT_NE(english[1].Name, japanese[1].Name);
    ASSERT_FALSE(view.Rows().empty());
    for (const auto& row : view.Rows()) EXPECT_EQ(row->Title(), nameOf(row->Id())) << "in view: " << row->Id();

    // The last city was out of view when the language changed, so its row is filled afterwards;
    // the loop above covered the rows already shown.
    driver.Do("wheel 270 500 -400");
    driver.Do("wait 2");
    const auto last = std::ranges::find(view.Rows(), japanese.back().Id, [](const auto& row) { return row->Id(); });
    ASSERT_NE(last, view.Rows().end());
    EXPECT_EQ((*last)->Title(), japanese.back().Name) << "a row lent after the change";
}

TEST_F(Postcards, TheNextCityIsTheOnePickedAndGoingBackPicksNone) {
    // Button 1 of Paris and Rome picks the second id, Rome. With no cities on offer, choosing
    // leaves the selection false and the id empty, which is how going back looks to the caller.
    const struct {
        std::vector<std::string> ids;
        int button;
        bool selected;
        std::string city;
    } cases[] = {{{"Paris", "Rome"}, 1, true, "Rome"}, {{"Paris"}, 0, true, "Paris"}, {{}, 0, false, ""}};
    for (const auto& [ids, button, selected, city] : cases) {
        auto data = std::make_shared<ChangeEpisodeData>();
        data->NextEpisodesIds = ids;
        windows().ForceOpen(WindowId::CHANGE_EPISODE, data);
        driver.Do("until window CHANGE_EPISODE");
        driver.Do("wait 1");
        dynamic_cast<ChangeEpisodeWindowMediator&>(Popup()).Choose(button);
        driver.Do("wait 1");
        EXPECT_EQ(data->IsNewEpisodeSelected, selected) << ids.size() << " cities";
        EXPECT_EQ(data->SelectedEpisodeId, city) << ids.size() << " cities";
    }
}

TEST_F(Postcards, TheBackKeyLeavesTheChoiceOfTheNextCityOpenAndPicksNothing) {
    auto data = std::make_shared<ChangeEpisodeData>();
    data->NextEpisodesIds = {"Paris", "Rome"};
    windows().ForceOpen(WindowId::CHANGE_EPISODE, data);
    driver.Do("until window CHANGE_EPISODE");
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_EQ(windows().CurrentPopupId(), WindowId::CHANGE_EPISODE) << "a city is still to be chosen";
    EXPECT_FALSE(data->IsNewEpisodeSelected);
    // The window still answers after the ignored key: a choice made now reaches the data that the
    // caller holds.
    dynamic_cast<ChangeEpisodeWindowMediator&>(Popup()).Choose(0);
    driver.Do("wait 1");
    EXPECT_EQ(data->SelectedEpisodeId, "Paris");
}

TEST_F(Postcards, TheGlobeIsPlacedThoughWhatIsUnusedIsUnloadedBeforeItComes) {
    auto data = std::make_shared<ChangeEpisodeData>();
    data->NextEpisodesIds = {"Paris", "Rome"};
    windows().ForceOpen(WindowId::CHANGE_EPISODE, data);
    // At every frame, as at a change of scene: the globe's template is loaded and waits before it is placed.
    auto& prefabs = game.Require<shell::IPrefabManager>();
    // Sixty frames of 0.02 s make 1.2 s, with an unload before each, so one falls between the
    // loading of the globe and its placing.
    for (int frame = 0; frame < 60; ++frame) {
        prefabs.UnloadUnusedAssets();
        // An exception ends the test at once and names the frame in which it came.
        ASSERT_NO_THROW(driver.Do("wait 0.02")) << "frame " << frame;
    }
    auto& window = dynamic_cast<ChangeEpisodeWindowMediator&>(Popup());
    // The target is asserted first because the next line reads the globe through it.
    ASSERT_TRUE(window.Target());
    EXPECT_TRUE(window.Target()->Globe);
    window.Choose(0);
    driver.Do("wait 1");
}

}  // namespace
}  // namespace hv::rewards
