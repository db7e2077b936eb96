/*
 * Shows and hides a tooltip and a popup menu through their managers, inside a started shell
 * context. An id is first mapped to a mediator class and a template, and only then shown. The view
 * arrives some time after Show, so the clock has to run before a test looks for it.
 */
#include "shell/layers/UILayers.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/transient/PopupMenuManager.hpp"
#include "ui/transient/TooltipManager.hpp"

namespace hv::ui {
namespace {

struct CoinTooltip final : BaseTooltipMediator {
    using ViewClass = BaseTooltipView;
};

struct PlainMenu final : BaseMenuMediator {
    using ViewClass = BaseMenuView;
};

struct Transient : shell::ShellFixture {
    Transient() {
        PutTemplate("Test/Bubble", R"({"Rect": {}, "TransientView": {}})");
        Start({Link::ToBorrowed<shell::IUILayers>(layers), TypeOf<TooltipManager>(), TypeOf<PopupMenuManager>()});
    }

    // Runs 0.2 s on each call, which gives a pending show or hide time to take effect. A bubble
    // that does not exist and one that is inactive both count as not shown.
    bool IsShown() {
        run.RunFor(0.2);
        const SceneObject* bubble = Scene::Find("Bubble");
        return bubble && bubble->ActiveInHierarchy();
    }

    // Member initialisers run before the constructor's body, so the layers exist by the time they
    // are handed to the context.
    shell::UILayers& layers = SceneObject::Create("Root").AddComponent<shell::UILayers>();
};

TEST_F(Transient, ATooltipShowsWhenItsViewArrivesAndCanBeShownAgain) {
    auto& tooltips = context->Require<TooltipManager>();
    tooltips.Map<CoinTooltip>(TooltipId::Coin, "Test/Bubble");
    int shows = 0;
    tooltips.SHOW.Add(this, [&] { ++shows; });
    for (int round = 1; round <= 2; ++round) {
        tooltips.Show(TooltipId::Coin, std::make_shared<TooltipData>());
        EXPECT_TRUE(IsShown());
        EXPECT_EQ(shows, round);
        tooltips.Hide(TooltipId::Coin);
        EXPECT_FALSE(IsShown());
    }

    // No time passes between the two calls, so the view can only arrive after the hide, and it
    // must not appear then. The show is also made without any data.
    tooltips.Show(TooltipId::Coin, nullptr);
    tooltips.Hide(TooltipId::Coin);
    EXPECT_FALSE(IsShown()) << "hidden before its view had arrived";
}

TEST_F(Transient, AMenuIsDisplayedFromItsArrivalUntilItIsHidden) {
    auto& menus = context->Require<PopupMenuManager>();
    menus.Map<PlainMenu>(MenuId::Undefined, "Test/Bubble");
    menus.Show(MenuId::Undefined, std::make_shared<MenuData>());
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(menus.IsDisplayed(MenuId::Undefined));
    menus.Hide(MenuId::Undefined);
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace hv::ui
