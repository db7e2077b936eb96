/*
 * Declares the reward overlay: an item view for one icon, the entity that carries the prepared
 * sprites, the window view that lays them out, and the mediator that drives both. The entity is
 * built from the window data by GetEntity and handed over whole in UpdateView, so the view needs
 * no access to the sprite database.
 */
#pragma once

#include "contracts/economy/Routers.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
}
namespace hv::game {
class ISpriteDataBaseManager;
}

namespace hv::economy {

/// The windows over which coin and booster rewards may be shown.
struct AchieveRewardsAllowedWindows {
    // Holds the same five windows as the booster list below, but the two are separate arrays, so a
    // change to one does not reach the other.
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

// When IsOnlyCoins is set, the view reads just the first of Items and repeats it; otherwise the
// order of Items is the order in which anchors are filled.
struct AchieveRewardOverlayEntity {
    bool IsOnlyCoins = false;
    std::vector<AchieveRewardOverlayItemEntity> Items;
};

class AchieveRewardOverlayWindowView final : public ui::GameWindowView {
public:
    void UpdateView(const AchieveRewardOverlayEntity& entity);
    // Counts the icons created by the last UpdateView, which can differ from the number of items:
    // coins repeat, and surplus items get no icon.
    int ShownCount() const { return static_cast<int>(_views.size()); }

    static void Describe(Fields<AchieveRewardOverlayWindowView>& f);

protected:
    void OnDisable() override;

private:
    void DisposeSubViews();

    // Their number is the upper limit of icons shown at once.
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
    // Empty until ShowEnd has scheduled the report, which is why UnMediate tests it.
    TaskPtr _dispatchTask;
};

}  // namespace hv::economy
