#pragma once

#include "ui/hud/IconViews.hpp"

namespace hv::persistence {
class INetworkManager;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::economy {

class IAdsFreeManager;
class IPromoPackManager;

/// The picture inside the promo pack's icon, in the pack's colour.
class PromoPackIconInnerView final : public Component {
public:
    void SetSpriteColor(Color color);
    void Awake() override;
    static void Describe(Fields<PromoPackIconInnerView>& f);

private:
    Handle<Image> _image;
};

/// The text inside the multi-offer's icon: "Free", or its best discount.
class MultiOfferIconInnerView final : public Component {
public:
    void SetText(const std::string& text);
    void Awake() override;
    static void Describe(Fields<MultiOfferIconInnerView>& f);

private:
    Handle<hv::Text> _text;
};

/// The picture inside the icon that sells the removal of adverts.
class AdsFreeIconInnerView final : public Component {
public:
    void SetSpriteColor(Color color);
    void Awake() override;
    static void Describe(Fields<AdsFreeIconInnerView>& f);

private:
    Handle<Image> _image;
};

/// The current starter or promo pack on the map's HUD, with a countdown for the short starter packs.
class PromoPackPanelMediator final : public ui::BaseIconPanelMediator {
public:
    /// Below this many working hours a starter pack counts down on its icon.
    static constexpr int TimerHours = 73;

    void Show() override;
    void Hide() override;

private:
    std::string ResourceId() const override { return "ICONINNER - PROMOPACK"; }
    Component* InnerViewType(SceneObject& content) const override;
    void UpdateTimer() override;
    int64_t TimeLeft() const override;
    void OnClickReact() override;
    void OnIconColorChange();
    void Open();
    bool HasTimer() const;

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<IPromoPackManager> _promoPacks{this};
};

/// Sells the removal of adverts from the map's HUD, until it is bought.
class AdsFreePanelMediator final : public ui::BaseIconPanelMediator {
private:
    std::string ResourceId() const override { return "ICONINNER - ADSFREE"; }
    Component* InnerViewType(SceneObject& content) const override;
    void OnClickReact() override;

    Inject<ui::IWindowsManager> _windowsManager{this};
};

}  // namespace hv::economy
