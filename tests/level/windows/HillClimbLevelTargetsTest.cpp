#include <gtest/gtest.h>

#include <optional>

#include "level/hud/LevelHud.hpp"
#include "level/hud/LevelHudViews.hpp"
#include "level/windows/HillClimbLevelStartView.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IHillClimbSkinManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::level {
namespace {

// The head's count lives in the lives icon, which loads on its own and may come after the first count.
TEST(HillClimbLevelTargets, ACountWrittenBeforeTheLivesIconShowsOnItsArrivalRedOnlyWhileItIsZero) {
    test::TestRun run;
    auto& head = Template::FromJson(R"({"HillClimbLevelTargetsView": {"livesContainer": "Lives"},
        "children": [{"name": "Lives"}]})")
                     .Instantiate<HillClimbLevelTargetsView>();
    // There is no label yet, so the view has to keep the text until the icon is added.
    head.SetLivesText("0");
    SceneObject& icon =
        Template::FromJson(R"({"children": [{"name": "Count", "Text": {"color": "#ffffff"}}]})").Instantiate();
    Text& count = *icon.FindDescendant("Count")->GetComponent<Text>();
    // Taken before the icon is added, because adding it with a count of 0 recolours the label at
    // once.
    const Color own = count.color;
    head.AddLivesIcon(icon);
    EXPECT_EQ(count.GetText(), "0") << "held until the icon came";
    EXPECT_NE(count.color, own) << "none left reads in red";

    head.SetLivesText("5");
    EXPECT_EQ(count.GetText(), "5");
    EXPECT_EQ(count.color, own) << "refilled lives take the label's own colour again";
    head.Object().Destroy();
}

/// Templates loaded by the game's prefab manager, each callback at once when it is there.
struct Loads final : shell::ILoadPrefabHelpManager {
    // Both arguments are kept as references, so they must outlive this object.
    Loads(shell::IPrefabManager& prefabs, IInjector& injector) : prefabs(prefabs), injector(injector) {}
    std::shared_ptr<shell::PrefabResult> LoadPrefab(const std::string& name, PrefabCallback callback,
                                                    shell::PrefabPriority priority) override {
        auto result = prefabs.Get(name, true, priority);
        result->WhenDone(callback);
        return result;
    }
    // The callback is never called, so whatever waits for a sprite gets none in these tests.
    void LoadSprite(const std::string&, SpriteCallback) override {}
    SceneObject& Instantiate(shell::PrefabResult& prefab) override { return prefab.Instantiate(); }
    IInjector& Injector() override { return injector; }
    // Runs the callback inside the call instead of later, so the test needs no simulated time
    // before it reads the items.
    void ScheduleCallback(SceneObject& object, ObjectCallback callback) override { callback(object); }
    shell::IPrefabManager& prefabs;
    IInjector& injector;
};
struct Texts final : game::IHVLocalizationManagerStub {
    // The same text for every key and category, so nothing here depends on the game's locale
    // files.
    std::string Localize(std::string_view, game::LocalesCategory) const override { return "Level {0}"; }
};
struct Skins final : events::IHillClimbSkinManagerStub {
    // Every skin name counts as valid and comes back unchanged.
    std::string GetValidSkin(const std::string& name) const override { return name; }
};
struct Bridge final : IZirur2BridgeStub {};

struct HillClimbHead : shell::ShellFixture {
    HillClimbHead() {
        // Must come first: the context and the prefab manager used below are there only once the
        // shell has started.
        Start();
        IInjector& injector = context->Injector();
        loads.emplace(Prefabs(), injector);
        injector.Map<shell::ILoadPrefabHelpManager>().ToValue(*loads);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<events::IHillClimbSkinManager>().ToValue(skins);
        injector.Map<IZirur2Bridge>().ToValue(bridge);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        head = &Template::FromJson(R"({"HillClimbLevelTargetsView": {"targetsContainer": "Goals"},
            "children": [{"name": "Goals", "HorizontalLayout": {}}]})")
                    .Instantiate<HillClimbLevelTargetsView>();
    }
    // The destructor's body runs before the members and the base are torn down, so the head goes
    // while the shell still stands.
    ~HillClimbHead() override { head->Object().Destroy(); }

    /// A goal with that much left, done at 0.
    static TargetElementDataVO Goal(int left) {
        auto goal = std::make_shared<engine::LevelGoalInfo>();
        goal->CountGoal = left;
        // Goal(12) is open and shows 12; Goal(0) is done.
        return {.Goal = goal, .IsDone = left == 0, .DisplayCount = left};
    }
    // The caller keeps the returned mediator, as it needs it to close the opening with UnMediate.
    std::shared_ptr<HillClimbLevelTargetsMediator> Show(std::vector<TargetElementDataVO> goals) {
        auto data = std::make_shared<LevelTargetsVO>();
        data->Level = 4;
        data->Targets = std::move(goals);
        auto mediator = context->Injector().Make<HillClimbLevelTargetsMediator>();
        mediator->SetData(data);
        mediator->SetTarget(head);
        mediator->Mediate();
        return mediator;
    }
    /// Each item under the goals, as its count, with "done" for a ticked one.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (SceneObject* child : head->Object().FindDescendant("Goals")->Children()) {
            // A destroyed child can still hang in the tree for a while; skipping it lets the list
            // read empty right after UnMediate.
            if (child->IsDestroyPending()) continue;
            const auto* view = child->GetComponent<TargetElementView>();
            // A child without the item view is listed as "?", so a stray object fails the
            // comparison instead of passing unseen.
            items.push_back(view ? view->IsDone() ? "done" : view->Count() : "?");
        }
        return items;
    }

    // Optional because the references it holds can be had only after Start, when the members
    // already exist.
    std::optional<Loads> loads;
    Texts texts;
    Skins skins;
    Bridge bridge;
    ui::BasePopUpBlurManager blur;
    HillClimbLevelTargetsView* head = nullptr;
};

// Six goals give six items in the order of the data, the one with 0 left reading "done". The
// second opening uses the same head, so items left over from the first would make its list longer
// than two.
TEST_F(HillClimbHead, EachGoalHasItsOwnItemHoweverManyAndAnotherOpeningShowsOnlyItsOwn) {
    auto first = Show({Goal(12), Goal(0), Goal(5), Goal(7), Goal(9), Goal(3)});
    EXPECT_EQ(Items(), (std::vector<std::string>{"12", "done", "5", "7", "9", "3"}));
    first->UnMediate();
    EXPECT_TRUE(Items().empty());
    auto second = Show({Goal(2), Goal(40)});
    EXPECT_EQ(Items(), (std::vector<std::string>{"2", "40"}));
    second->UnMediate();
}

}  // namespace
}  // namespace hv::level
