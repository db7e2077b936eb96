#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <ostream>

#include "economy/bank/BankWindow.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// Back on the map after levels, the resources' caches hold what the map holds, and no more than they did after the
// first level: a level's board, windows and lessons leave nothing of theirs behind.
namespace hv::drive {
namespace {

/// The board's pools keep a view of each element that a level has shown, with its page, for the next levels.
struct Kept {
    Kept() {
        const Sprite::LibrarySize sprites = Sprite::KeptInLibrary();
        this->sprites = sprites.sprites;
        std::ranges::copy_if(sprites.pages, std::back_inserter(pages),
                             [](const std::string& page) { return !page.starts_with("atlases/board"); });
        expansions = Template::KeptExpansions();
        documents = Resources::KeptDocuments();
        for (const SceneObject* root : Scene::Roots()) roots.push_back(root->Name());
        std::ranges::sort(roots);
    }
    size_t sprites = 0;
    std::vector<std::string> pages;
    size_t expansions = 0;
    size_t documents = 0;
    /// The scene's objects without a parent, by name: what a level leaves behind outside the map and the interface.
    std::vector<std::string> roots;
};

void PrintTo(const Kept& kept, std::ostream* out) {
    *out << kept.sprites << " sprites, " << kept.expansions << " templates, " << kept.documents << " documents, pages "
         << testing::PrintToString(kept.pages);
}

/// With no window over it. The rating's question after a level takes no back key.
void SettleWithoutWindows(Driver& driver) {
    SettleOnTheMap(driver);
    for (int windows = 0; windows < 4 && !driver.Do("state")["windows"].Items().empty(); ++windows) {
        if (driver.Do("state")["windows"].ToJson().find("RATE_US") != std::string::npos) {
            driver.Do("tap RateUsWindow/Frame/Close");
        } else {
            driver.Do("back");
        }
        driver.Do("until idle");
    }
}

/// Each level back to the map, which may greet the player with a window.
Kept AfterLevels(Driver& driver, int levels) {
    for (int won = 0; won < levels; ++won) {
        driver.Execute("road 1");
        SettleWithoutWindows(driver);
    }
    driver.Do("wait 1");
    return Kept();
}

TEST(Caches, ComeBackToWhatTheMapHoldsAfterEachLevel) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 120});
    SettleWithoutWindows(driver);

    const Kept first = AfterLevels(driver, 1);
    const Kept again = AfterLevels(driver, 3);
    EXPECT_EQ(again.pages, first.pages) << testing::PrintToString(first) << " after the first level, "
                                        << testing::PrintToString(again) << " after three more";
    EXPECT_EQ(again.roots, first.roots);
    // A lesson or a window seen for the first time may be kept with an instance of it that waits for reuse.
    EXPECT_LE(again.expansions, first.expansions + 10);
    EXPECT_LE(again.documents, first.documents + 20);

    // What they hold, something else holds too, but what the map's greeting after the level has let go of since.
    Sprite::ReleaseUnused();
    Template::ReleaseUnused();
    Resources::ReleaseUnusedDocuments();
    const Kept held;
    EXPECT_GE(held.sprites + 16, again.sprites);
    EXPECT_EQ(held.pages, again.pages);
    EXPECT_GE(held.expansions + 4, again.expansions);
    // The events' greetings after a level read a few documents that the release lets go of: the treasure chest's
    // view and its three chests, the golden tickets' flight, its ticket and its tuning.
    EXPECT_GE(held.documents + 8, again.documents);
}

TEST(Caches, TheMapAtRestKeepsNoneOfTheFilesItsCitiesWereBuiltFrom) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 400});
    ASSERT_EQ(driver.Do("state")["mapFlow"], "Idle");
    driver.Do("wait 1");
    // Eleven cities' views stand on the map; the files that they and the start's windows were read from have gone.
    EXPECT_LE(Resources::KeptDocuments(), 4u);
    EXPECT_GT(Scene::ObjectCount(), 1000);
}

TEST(Caches, KeepNoCardOfTheBankThatArrivesAfterItsWindowHasGone) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    SettleWithoutWindows(driver);
    auto& prefabs = game.Require<shell::IPrefabManager>();
    prefabs.UnloadUnusedAssets();
    // Another user's request of the big card is on its way when the bank asks for it, and arrives once it has closed.
    const shell::PrefabResultPtr late = prefabs.Get("PLACEHOLDER - BANKBIG", false, shell::PrefabPriority::Low);
    ASSERT_TRUE(late->IsLoading());
    SceneObject& window = prefabs.Get("BANKWINDOW", true)->Instantiate();
    auto* view = window.GetComponentInChildren<economy::BankWindowView>(Inactive::Include);
    ASSERT_NE(view, nullptr);
    const auto bank = game.Require<IInjector>().Make<economy::BankWindowMediator>();
    bank->SetTarget(view);
    bank->Mediate();
    ASSERT_TRUE(late->IsLoading());
    bank->UnMediate();
    prefabs.Release(window);
    driver.Do("wait 1");
    ASSERT_TRUE(late->IsCompleted());
    EXPECT_FALSE(late->HasLink()) << "the closed bank keeps a use of it";
}

}  // namespace
}  // namespace hv::drive
