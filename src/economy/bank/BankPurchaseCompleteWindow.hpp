/*
 * Shows the outcome of a purchase through a window split into a view and a mediator. The view
 * holds the widgets, the two sprites and the two effect objects, and offers OnConfirmClickedEvent
 * for the press of its button. The mediator is typed on that view and
 * BankPurchaseCompleteWindowData, and can reach the widgets only through the view's public
 * setters.
 */
#pragma once

#include "contracts/economy/Routers.hpp"
#include "platform/render/Sprite.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
// The names are enough here, since the view holds these widgets only through Handle.
class Image;
class Text;
}  // namespace hv

namespace hv::economy {

class BankPurchaseCompleteWindowView final : public ui::GameWindowView {
public:
    Event<> OnConfirmClickedEvent;

    void SetBodyText(std::string text);
    void SetConfirmButtonText(std::string text);
    void SwitchToCoins();
    void SwitchToCoinsWithBoosters();
    /// The error sign; with it, neither effect plays.
    void SetIsErrorSignEnabled(bool enabled);

    static void Describe(Fields<BankPurchaseCompleteWindowView>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The flags are independent, so coins alone, both effects or neither can be asked for.
    void ShowEffects(bool coins, bool boosters);

    Handle<Image> _productIcon;
    Handle<Image> _productBackIcon;
    Handle<Text> _bodyText;
    Handle<SceneObject> _errorSignObject;
    Handle<Text> _confirmButtonText;
    Handle<Button> _confirmButton;
    Sprite _coinsSprite;
    Sprite _boostersSprite;
    Handle<SceneObject> _coinsPS;
    Handle<SceneObject> _boostersPS;
};

/// Tells the player whether a purchase went through.
class BankPurchaseCompleteWindowMediator final
    : public ui::GameWindowMediator<BankPurchaseCompleteWindowView, BankPurchaseCompleteWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);

    void Mediate() override;
    void ShowEnd() override;
    void HideStart() override;
    /// The back key confirms, so that the purchase flow ends.
    void Back(bool byEscapeClick) override;

private:
    bool IsSuccess() const;
    void UpdateLocales() override;
    void UpdateView();
    void OnConfirm();

    Inject<IKestruneBankManager> _bankManager{this};
};

}  // namespace hv::economy
