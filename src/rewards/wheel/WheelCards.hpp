/*
 * Joins the wheel of fortune to the bank window and to the debug panel, with one view and one
 * mediator for each. Views hold widgets and raise events, and mediators hold the injected services
 * and decide what a tap does. The card never opens the wheel itself: it raises an event through
 * IWheelOfFortuneCard and leaves the opening to the listener. The debug page acts on the inventory
 * and the bank directly.
 */
#pragma once

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/rewards/WheelOfFortuneCard.hpp"
#include "contracts/ui/HudData.hpp"
#include "platform/core/Event.hpp"
#include "platform/render/Sprite.hpp"
#include "ui/devpanels/DebugSubPanel.hpp"
#include "ui/windows/BaseHudMediator.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"

namespace hv {
class Button;
class ITimer;
class Text;
}  // namespace hv
namespace hv::game {
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::economy {
class IInventoryManager;
}
namespace hv::shell {
class ImageOverride;
class ISpriteManager;
}  // namespace hv::shell
namespace hv::ui {
class ButtonLabel;
}

namespace hv::rewards {

/// The bank's card of the wheel.
struct WheelOfFortuneProductData : ui::BaseDataVO {
    economy::BankProductItem productItem;
};

// Widgets of the wheel's card. They are public because the mediator fills them, and the view
// itself only reports the spin tap.
class WheelOfFortuneProductView final : public Component {
public:
    OneListener<> SpinClicked;
    Handle<Text> titleText;
    Handle<shell::ImageOverride> spinButtonView;
    Handle<shell::ImageOverride> wheelImage;
    Handle<shell::ImageOverride> back;
    Handle<Text> messageLabel;
    Handle<Text> timerTextLabel;
    Handle<Text> timerLabel;
    Handle<ui::ButtonLabel> spinButton;
    // Both looks of the spin button are held here, so the mediator can swap them as the state
    // changes without asking for a sprite to load.
    Sprite greenButtonSprite;
    Sprite grayButtonSprite;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<WheelOfFortuneProductView>& f);

private:
    void OnSpin() { SpinClicked.Invoke(); }
};

/// The wheel's card among the bank's products: its state, the time to the next free spin, and a way to the wheel.
class WheelOfFortuneProductMediator final
    : public ui::BaseMediatorWithData<WheelOfFortuneProductView, WheelOfFortuneProductData>,
      public IWheelOfFortuneCard {
public:
    /// The bank window opens the wheel on it.
    Event<> OnOpenClickedEvent;
    // Hands out the same event object as the field above, so listeners added either way hear the
    // same taps.
    Event<>& OpenClicked() override { return OnOpenClickedEvent; }

    void Mediate() override;
    void UnMediate() override;
    // Writes everything that depends on the state except the pictures set in Mediate. It can be
    // called repeatedly, and does nothing without a view.
    void UpdateView();

private:
    void UpdateTimer();
    void OnSpinClick();

    Inject<IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
};

/// The wheel's page of the testers' panel.
class WheelOfFortuneDebugView final : public ui::DebugSubPanelView {
public:
    // Raised by the private handlers below, so the mediator never touches the buttons.
    Event<> OnGetSpinClickedEvent;
    Event<> OnBuyPaidSpinClickedEvent;
    Handle<Text> message;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<WheelOfFortuneDebugView>& f);

private:
    void OnGetSpin() { OnGetSpinClickedEvent.Invoke(); }
    void OnBuyPaidSpin() { OnBuyPaidSpinClickedEvent.Invoke(); }

    Handle<Button> _getSpinButton;
    Handle<Button> _buyPaidSpinButton;
};

// Lives between Show and Hide: the page refreshes each second and after each action, and stops
// listening once hidden.
class WheelOfFortuneDebugMediator final : public ui::DebugSubPanelMediator<WheelOfFortuneDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void Refresh();
    void OnGetSpin();
    void OnBuyPaidSpin();
    // Reports the outcome of a purchase started by OnBuyPaidSpin. Only success is used, the two
    // strings are ignored.
    void OnBuyEvent(bool success, const std::string& productId, const std::string& description);

    Inject<IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<ITimer> _timer{this};
};

}  // namespace hv::rewards
