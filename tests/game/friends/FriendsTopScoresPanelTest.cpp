/*
 * Checks the friends' high-score panel from the server's answer to the rows on the screen. The
 * fixture builds the view from a small JSON template, connects the mediator and mediates, which
 * already sends the request for scores. A test then sets the server's answer through the
 * connection stub, whose event makes the panel fill its entries, and reads them back as lines of
 * text. Pictures are never loaded; the names of the requested sprites are enough to tell the
 * backgrounds apart.
 */
#include <gmock/gmock.h>

#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/friends/FriendsTopScoresPanel.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "stubs/ISocialManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::game {
namespace {

struct Social final : services::ISocialManagerStub {
    // The list belongs to the stub's base, so it is assigned in the body; an initialiser list
    // cannot reach inherited members.
    Social() { _social = {{"fb", 1}}; }
};

/// The network's side: one friend, the server's answer as the test sets it, and the player's own best score.
struct Connection final : services::ISocialServiceConnectionStub {
    bool IsConnected() const override { return true; }
    std::vector<services::UserServiceData> FriendsData() const override { return {{.ID = 2, .userName = "Ana"}}; }
    // Returns a reference to the stored answer, so a caller that asks after TryAddUserToScore sees
    // the player's entry in it.
    const std::optional<persistence::FriendsScoreDTO>& FriendsScore() const override { return scores; }
    // Raises the player's entry to the better score, so 400 with an own score of 900 becomes 900,
    // while an own score of 0 leaves 400 alone. With no entry yet, one is added at the end, behind
    // friends of equal score. An answer must have been stored before, because the optional is read
    // unchecked.
    void TryAddUserToScore() override {
        for (auto& entry : scores->Scores) {
            if (entry.Id != "me") continue;
            entry.Score = std::max(entry.Score, own);
            return;
        }
        scores->Scores.push_back({own, "Me", "me"});
    }
    void LoadAvatar(const std::string& id) override { avatars.push_back(id); }
    // Stores the list before raising the event, since listeners read the scores from inside it.
    void Answer(std::vector<persistence::FriendScoreItemDTO> list) {
        scores = persistence::FriendsScoreDTO{std::move(list)};
        OnFriendsScoresLoad.Invoke();
    }
    std::optional<persistence::FriendsScoreDTO> scores;
    int own = 0;
    std::vector<std::string> avatars;
};

// Remains in the loading state for good, so no picture appears and the name is all that can be
// compared.
struct NamedSprite final : shell::IAsyncSprite {
    explicit NamedSprite(std::string name) : name(std::move(name)) {}
    const std::string& Name() const override { return name; }
    bool IsLoaded() const override { return false; }
    bool IsLoading() const override { return true; }
    bool IsError() const override { return false; }
    bool IsDisposed() const override { return false; }
    Sprite GetSprite() override { return {}; }
    void Reload(bool) override {}
    void Dispose() override {}
    void AddHold() override {}
    void ReleaseHold() override {}
    std::string name;
};
struct Sprites final : shell::ISpriteManager {
    // Gives the sprite the name it was asked for, which is how Shown can tell an entry's
    // background.
    shell::AsyncSpritePtr GetSprite(const std::string& name, const std::string&, bool) override {
        return std::make_shared<NamedSprite>(name);
    }
    shell::PrefabResultPtr GetPrefabResult(const std::string&, bool) override { return nullptr; }
    void ReleaseIfUnused(const std::string&) override {}
    void ReleaseUnused() override {}
};
struct Scheduler final : IManageableTaskScheduler {
    // Counts the request and does not run it, so scores arrive through Answer alone and at the
    // moment the test chooses.
    TaskPtr ExecuteImmediately(TaskPtr task) override {
        ++requests;
        return task;
    }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
    int requests = 0;
};

/// The panel with the game's own entries, without the connect button, whose services are not the matter here.
struct FriendsScores : testing::Test {
    FriendsScores() {
        injector.Map<IInjector>().ToValue(injector);
        injector.Map<services::ISocialManager>().ToValue(social);
        injector.Map<services::ISocialServiceConnection>().ToValue(connection);
        injector.Map<shell::ISpriteManager>().ToValue(sprites);
        injector.Map<IManageableTaskScheduler>().ToValue(scheduler);
        // The view's two fields name children of the same template. "Invite" starts inactive, so
        // finding it active later shows that the panel switched it on.
        view = &Template::FromJson(R"({"FriendsTopScoresView": {"invitePanel": "Invite", "poolFactory": "Friends"},
            "children": [{"name": "Friends", "HorizontalLayout": {},
                          "ComponentPoolFactory": {"prefab": "Windows/LevelWindows/LevelItems - General/Item - InviteAvatar"}},
                         {"name": "Invite", "active": false}]})")
                    .Instantiate<FriendsTopScoresView>(&canvas.Node("Holder"));
        panel.SetTarget(Handle<Component>(*view));
        injector.Inject(panel);
        // Comes last, when the target and the services are in place. The request for scores goes
        // out here, before any test body runs.
        panel.Mediate();
    }
    // Runs before the members are destroyed, so the panel lets go while the view and the services
    // still exist.
    ~FriendsScores() override { panel.UnMediate(); }

    /// Each entry as "place name score background".
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        // Follows the order of the view's items, so the lists compared below also check the
        // sorting.
        for (const auto& item : view->Items()) {
            const SceneObject& object = item->Object();
            rows.push_back(object.FindDescendant("Label")->GetComponent<Text>()->GetText() + " " + item->NameText() +
                           " " + object.FindDescendant("Score")->GetComponent<Text>()->GetText() + " " +
                           item->CrownImage()->GetAsyncSprite()->Name());
        }
        return rows;
    }

    test::TestCanvas canvas{R"({"name": "Holder", "Rect": {"anchor": "fill"}})"};
    Injector injector;
    Social social;
    Connection connection;
    Sprites sprites;
    Scheduler scheduler;
    FriendsTopScoresView* view = nullptr;
    FriendsTopScoresMediator panel;
};

TEST_F(FriendsScores, EntriesGoHighestFirstWithEqualScoresInTheirOrderEachOnItsPlacesBackground) {
    EXPECT_EQ(scheduler.requests, 1) << "a player with friends asks for their scores";
    EXPECT_TRUE(view->InvitePanel()->ActiveSelf());
    // The answer holds no entry for the player, so one with score 0 is added. Ana and Cy tie at
    // 500 and keep the answer's order, yet take places 1 and 2. The first three places have
    // backgrounds of their own, and the fourth and fifth share the green one.
    connection.Answer({{300, "Bo", "3"}, {500, "Ana", "2"}, {500, "Cy", "4"}, {100, "Di", "5"}});
    EXPECT_THAT(Shown(),
                testing::ElementsAre("1 Ana 500 NUMB_BACK_YELLOW", "2 Cy 500 NUMB_BACK_GRAY",
                                     "3 Bo 300 NUMB_BACK_BROWN", "4 Di 100 NUMB_BACK_GREEN", "5 Me 0 NUMB_BACK_GREEN"));
    EXPECT_THAT(connection.avatars, testing::ElementsAre("2", "4", "3", "5", "me")) << "in the order shown";
}

TEST_F(FriendsScores, ThePlayersOwnBetterScoreTakesItsPlaceAndALoneEntryStandsOnGold) {
    connection.own = 900;
    // The stored 400 is raised to 900 before the sorting, which lifts the player above Ana's 600.
    connection.Answer({{400, "Me", "me"}, {600, "Ana", "2"}});
    EXPECT_THAT(Shown(), testing::ElementsAre("1 Me 900 NUMB_BACK_YELLOW", "2 Ana 600 NUMB_BACK_GRAY"));

    // Mediating anew makes the panel listen for one more answer, as it hears just the first after
    // each start.
    panel.UnMediate();
    panel.Mediate();
    connection.own = 0;
    connection.Answer({{400, "Me", "me"}});
    EXPECT_THAT(Shown(), testing::ElementsAre("1 Me 400 NUMB_BACK_YELLOW"));
    // Had this been heard, Ana and an added entry for the player would make two items, so a count
    // of 1 shows that it was ignored.
    connection.Answer({{50, "Ana", "2"}});
    EXPECT_EQ(view->Items().size(), 1u) << "an answer after the first is not listened to";
}

}  // namespace
}  // namespace hv::game
