/*
 * Splits each advertising window into a view, which holds the widgets and reports taps, and a
 * mediator, which supplies the texts and decides what a tap means. The offer view extends the
 * ads-free view, so both windows share the text, the button and the confirm event.
 */
#pragma once

#include "contracts/economy/Routers.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::economy {

class AdsFreeManager;
class IAdsManager;
class IKestruneBankManager;

/// The offer text and the confirm button of the two advertising windows.
class AdsFreeWindowView : public ui::GameWindowView {
public:
    void SetOfferText(std::string text);
    void SetConfirmButtonLabel(std::string text);
    // Returns the handle itself, so a caller has to test it before use.
    const Handle<Button>& ConfirmButton() const { return _confirmButton; }

    void OnEnable() override;
    void OnDisable() override;

    static constexpr const char* ShowAnimation = "ShowAllWindow";
    static constexpr const char* HideAnimation = "CloseAllWindow";
    static void Describe(Fields<AdsFreeWindowView>& f);

    OneListener<> CONFIRM_CLICK;

private:
    // A named method, so that the view can remove from the button exactly what it added.
    void OnConfirm() { CONFIRM_CLICK.Invoke(); }

    Handle<Text> _offerText;
    Handle<Button> _confirmButton;
    Handle<Text> _confirmLabel;
};

/// The same with the picture of the reward.
class AdsOfferWindowView final : public AdsFreeWindowView {
public:
    void SetIcon(const shell::AsyncSpritePtr& sprite);

    static void Describe(Fields<AdsOfferWindowView>& f);

private:
    // Optional in the layout; SetIcon does nothing without it.
    Handle<shell::ImageOverride> _icon;
};

/// Sells the removal of advertising as "adsfree1".
class AdsFreeWindowMediator final : public ui::GameWindowMediator<AdsFreeWindowView> {
public:
    void ShowStart() override;
    void HideStart() override;
    void CloseByIconClick() override;
    void Back(bool byEscapeClick = false) override;

private:
    void UpdateLocales() override;
    void BackgroundClick() override { Close(); }
    void OnConfirm();
    void OnBought(bool success);

    Inject<IKestruneBankManager> _bank{this};
    // Checked with IsRunning before use, so a purchase under way does not get its settings
    // overwritten.
    Inject<IBankCommonBuyRouter> _buyRouter{this};
    Inject<AdsFreeManager> _adsFree{this};
};

/// Offers the rewarded video of a placement with its reward, for the rewarded-video flow.
class AdsOfferWindowMediator final : public ui::GameWindowMediator<AdsOfferWindowView, AdsOfferWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void ShowStart() override;
    void HideStart() override;
    void CloseByIconClick() override;
    void Back(bool byEscapeClick = false) override;

private:
    void UpdateLocales() override;
    void BackgroundClick() override;
    void OnConfirm();
    // Can be null, so each caller needs its own way to close without it.
    IAdsOfferRouter* Router() const;

    // Asked only for the pending rewards; this window does not start the video itself.
    Inject<IAdsManager> _ads{this};
    Inject<shell::ISpriteManager> _sprites{this};
};

}  // namespace hv::economy
