/*
 * Checks an icon column that adds and removes its icons as the managers behind them become
 * available or not. Each binding ties an icon to a manager, a link key and an order number; an
 * owner raises its event, and the column answers by adding a child or taking one away. The tests
 * read the result from the root's children and the link storage. Template and injector mappings
 * must stand before the column is mediated.
 */
#include <gtest/gtest.h>

#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/hud/HudPanels.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::ui {
namespace {

/// Managers that own an icon, each switched on and off by the test.
template <int N>
struct IconOwner final : IHUDIconPresentedManager {
    bool IsIconAvailable() const override { return available; }
    void Set(bool on) {
        // The flag changes before the event goes out, so a handler that asks the manager back sees
        // the new state.
        available = on;
        OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IconOwner>());
    }
    bool available = false;
};

struct IconView final : Component {
    static void Describe(Fields<IconView>&) {}
};
HV_COMPONENT(IconView);

struct IconMediator final : HudMediator<IconView> {
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    // Counted for the whole type, because the column makes its mediators itself and the test holds
    // none of them. The fixture's constructor sets both back to zero.
    inline static int shows = 0;
    inline static int hides = 0;
};

struct ColumnView final : HUDPanelBaseView {
    static void Describe(Fields<ColumnView>& f) { f.Base<HUDPanelBaseView>(); }
};
HV_COMPONENT(ColumnView);

struct Column final : BaseHUDIconsPanelMedator<ColumnView> {
    void Mediate() override {
        BaseHUDIconsPanelMedator::Mediate();
        // The order numbers 0, 3 and 5 leave gaps, so a position among the children cannot simply
        // be the order number.
        Bind<IconView, IconMediator, IconOwner<0>>("Test/Icon", UILinkKey::BaseHudRightPanel_StarChest, 0);
        Bind<IconView, IconMediator, IconOwner<3>>("Test/Icon", UILinkKey::BaseHudRightPanel_DailyTask, 3);
        Bind<IconView, IconMediator, IconOwner<5>>("Test/Icon", UILinkKey::BaseHudRightPanel_AdsFree, 5);
        // The same binding a second time, on purpose: it must not bring a second icon.
        Bind<IconView, IconMediator, IconOwner<5>>("Test/Icon", UILinkKey::BaseHudRightPanel_AdsFree, 5);
    }
    void AddSubPanel(SceneObject& panel, int order) override {
        HUDPanelBaseView::AddToPanel(panel, Target()->Object(), order);
        panel.SetActive(true);
    }
    void RemoveSubPanel(SceneObject& panel) override {
        HUDPanelBaseView::RemoveFromPanel(panel);
        // Off the root, the icon no longer counts among the children that Order walks through.
        panel.SetParent(nullptr);
    }
};

struct IconsPanel : shell::ShellFixture {
    IconsPanel() {
        Start();
        PutTemplate("Test/Icon", R"({"IconView": {}})");
        IInjector& injector = context->Injector();
        injector.Map<IconOwner<0>>().ToValue(first);
        injector.Map<IconOwner<3>>().ToValue(fourth);
        injector.Map<IconOwner<5>>().ToValue(sixth);
        injector.Map<BasePopUpBlurManager>().ToValue(blur);
        injector.Map<UILinkStorageManager>().ToValue(links);
        root = SceneObject::Create("Column");
        IconMediator::shows = IconMediator::hides = 0;
    }
    // Kept out of the constructor so that a test can decide beforehand which managers are
    // available. The column gets its injections and its target before it is mediated.
    void Open() {
        column = std::make_shared<Column>();
        context->Injector().Inject(*column);
        column->SetTarget(Handle<Component>(root->AddComponent<ColumnView>()));
        column->Mediate();
    }
    // Walks the children in their order on screen and names each by the link key whose component
    // sits on it; a child without a key is left out.
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const SceneObject* child : root->Children()) {
            for (const auto key : {UILinkKey::BaseHudRightPanel_StarChest, UILinkKey::BaseHudRightPanel_DailyTask,
                                   UILinkKey::BaseHudRightPanel_AdsFree}) {
                if (links.HasKey(key) && &links.GetComponent(key)->Object() == child) order.push_back(EnumName(key));
            }
        }
        return order;
    }

    IconOwner<0> first;
    IconOwner<3> fourth;
    IconOwner<5> sixth;
    BasePopUpBlurManager blur;
    UILinkStorageManager links;
    Handle<SceneObject> root;
    std::shared_ptr<Column> column;
};

TEST_F(IconsPanel, IconsComeAndGoWithTheirManagersInOrderWithoutGaps) {
    // Set without an event, so the icon has to come from the column's own look at the manager when
    // it opens.
    sixth.available = true;
    Open();
    EXPECT_EQ(Order(), std::vector<std::string>{"BaseHudRightPanel_AdsFree"}) << "one icon for a manager bound twice";

    // The sixth icon is already there, so both newcomers have to be placed in front of it rather
    // than at the end.
    first.Set(true);
    fourth.Set(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"BaseHudRightPanel_StarChest", "BaseHudRightPanel_DailyTask",
                                                 "BaseHudRightPanel_AdsFree"}));

    const Component* before = links.GetComponent(UILinkKey::BaseHudRightPanel_DailyTask).Get();
    fourth.Set(false);
    EXPECT_FALSE(links.HasKey(UILinkKey::BaseHudRightPanel_DailyTask));
    // Switching off a manager whose icon is already gone must change nothing.
    fourth.Set(false);
    fourth.Set(true);
    EXPECT_NE(links.GetComponent(UILinkKey::BaseHudRightPanel_DailyTask).Get(), before) << "a fresh icon each time";
    EXPECT_EQ(Order().size(), 3u);
}

TEST_F(IconsPanel, HidingTwiceHidesOnceAndUnMediatingLetsGoOfEveryManager) {
    first.available = true;
    Open();
    EXPECT_EQ(IconMediator::shows, 1);
    column->Hide();
    column->Hide();
    EXPECT_EQ(IconMediator::hides, 1);
    column->Show();
    EXPECT_EQ(IconMediator::shows, 2);

    column->UnMediate();
    EXPECT_TRUE(Order().empty());
    // The manager still raises its event after the column let go, and no icon may appear for it.
    sixth.Set(true);
    EXPECT_FALSE(links.HasKey(UILinkKey::BaseHudRightPanel_AdsFree)) << "no handler of the panel is left";
}

}  // namespace
}  // namespace hv::ui
