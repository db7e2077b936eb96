/*
 * Checks a footer that finds its panel's mediator by class name, binds it to a view below a given
 * object and takes it down again. The panel writes each call into an injected string, from which
 * the test reads both their order and their number.
 */
#include "ui/windows/FriendsTopScoresFooter.hpp"

#include <gtest/gtest.h>

#include "framework/injection/Injector.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::ui {
namespace {

struct ScoresView : Component {};
HV_COMPONENT(ScoresView);

/// Counts what happens to it in a shared journal.
struct ScoresPanel : shell::MediatorOf<ScoresView> {
    // The two wordings tell a panel that got its view from one mediated without it, so the journal
    // also proves that the view on the child object was found.
    void Mediate() override { *journal += Target() ? "mediate " : "mediate without a view "; }
    void UnMediate() override { *journal += "unmediate "; }

    Inject<std::string> journal{this};
};
HV_MEDIATOR(ScoresPanel);

TEST(FriendsTopScoresFooter, BindsThePanelFoundByNameAndNothingWithoutIt) {
    test::TestRun run;
    auto journal = std::make_shared<std::string>();
    Injector injector;
    injector.Map<std::string>().ToValue(*journal);
    SceneObject& footer = SceneObject::Create("Footer");
    SceneObject::Create("Panel", &footer).AddComponent<ScoresView>();

    // Without a name there is no panel: the footer reports itself unavailable, and Mediate returns
    // null instead of failing.
    FriendsTopScoresFooter missing;
    EXPECT_FALSE(missing.IsAvailable()) << "the program has no friends' panel yet";
    EXPECT_EQ(missing.Mediate(injector, footer), nullptr);

    FriendsTopScoresFooter footerPanel("ScoresPanel");
    ASSERT_TRUE(footerPanel.IsAvailable());
    EXPECT_NE(footerPanel.Mediate(injector, footer), nullptr) << "the view may sit below the footer";
    EXPECT_TRUE(footerPanel.IsMediated());
    footerPanel.UnMediate();
    // The second call must have no effect, as the single "unmediate " in the journal shows.
    footerPanel.UnMediate();
    EXPECT_EQ(*journal, "mediate unmediate ");
    EXPECT_TRUE(footer.ActiveSelf()) << "a footer of the window's own template stays";
}

}  // namespace
}  // namespace hv::ui
