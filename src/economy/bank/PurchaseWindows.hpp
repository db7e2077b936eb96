#pragma once

#include "contracts/economy/Routers.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
}
namespace hv::game {
class ISpriteDataBaseManager;
}
namespace hv::map {
class IRewardFlightTasks;
}

namespace hv::economy {

class IInventoryManager;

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

/// The windows over which coin and booster rewards may be shown.
struct AchieveRewardsAllowedWindows {
    static constexpr ui::WindowId AchieveGoldAllowedWindows[] = {ui::WindowId::BANK, ui::WindowId::REWARDS,
                                                                 ui::WindowId::CONFIRMATION, ui::WindowId::DAILY_BONUS,
                                                                 ui::WindowId::PROMO_PACK};
    static constexpr ui::WindowId AchieveBoostersAllowedWindows[] = {
        ui::WindowId::BANK, ui::WindowId::REWARDS, ui::WindowId::CONFIRMATION, ui::WindowId::DAILY_BONUS,
        ui::WindowId::PROMO_PACK};
};

class AchieveRewardOverlayItemView final : public Component {
public:
    void UpdateView(const shell::AsyncSpritePtr& sprite, const std::string& text);
    static void Describe(Fields<AchieveRewardOverlayItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

struct AchieveRewardOverlayItemEntity {
    shell::AsyncSpritePtr Sprite;
    std::string Text;
};

struct AchieveRewardOverlayEntity {
    bool IsOnlyCoins = false;
    std::vector<AchieveRewardOverlayItemEntity> Items;
};

class AchieveRewardOverlayWindowView final : public ui::GameWindowView {
public:
    void UpdateView(const AchieveRewardOverlayEntity& entity);
    int ShownCount() const { return static_cast<int>(_views.size()); }

    static void Describe(Fields<AchieveRewardOverlayWindowView>& f);

protected:
    void OnDisable() override;

private:
    void DisposeSubViews();

    std::vector<Handle<SceneObject>> _anchors;
    Template _item;
    std::vector<Handle<AchieveRewardOverlayItemView>> _views;
};

/// The icons of what was just granted, each on an anchor; it reports them dispatched a moment after it has appeared.
class AchieveRewardOverlayWindowMediator final
    : public ui::GameWindowMediator<AchieveRewardOverlayWindowView, AchieveRewardOverlayWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);
    static constexpr float DispatchDelay = 0.1f;

    void Mediate() override;
    void ShowEnd() override;
    void UnMediate() override;
    /// It goes by itself, and its flow waits for that.
    void Back(bool) override {}

    AchieveRewardOverlayEntity GetEntity() const;

private:
    void Dispatch();

    Inject<game::ISpriteDataBaseManager> _spriteDataBaseManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    TaskPtr _dispatchTask;
};

class AnimateAchieveRewardWindowView final : public ui::GameWindowView {
public:
    const Handle<Image>& Icon() const { return _icon; }
    static void Describe(Fields<AnimateAchieveRewardWindowView>& f);

private:
    Handle<Image> _icon;
};

/// A clear layer over which granted coins and boosters fly to the HUD; it closes itself when they have landed.
class AnimateAchieveRewardWindowMediator final
    : public ui::GameWindowMediator<AnimateAchieveRewardWindowView, rewards::AnimateAchieveRewardWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector&);

    void ShowEnd() override;
    void HideStart() override;
    void UnMediate() override;
    /// It closes itself once the rewards have landed, and its caller waits for that.
    void Back(bool) override {}

private:
    void Animate();
    void AnimateAccumulatedReward();
    void OnTaskCompletedCallback();

    Inject<IManageableTaskScheduler> _scheduler{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<map::IRewardFlightTasks> _flights{this};
    Sequence _sequence;
    TaskPtr _flight;
    bool _finished = false;
};

}  // namespace hv::economy
