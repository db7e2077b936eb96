#pragma once

#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"

namespace hv {
class RectTransform;
}

namespace hv::rewards {

class RewardsConfigurator;
class RewardsWindowAreaView;
class RewardsWindowBackView;
class RewardsWindowChestView;
class RewardsWindowControlsViews;
class RewardsWindowItemView;

enum class AnimationType { Show, Dispatch, Hide };
enum class AnimationState { Started, Ended };

/// Plays the rewards window's three sequences: the chest arrives, opens and sends its rewards into their slots, and
/// everything leaves. It tells the window when each starts and ends.
class RewardsAnimator final : public Component {
public:
    OneListener<AnimationType, AnimationState> STATE_CHANGE;
    OneListener<> OnLockedAdsRewardClick;

    void Initialize(Handle<RewardsWindowChestView> chestView, RewardsConfigurator* configurator);
    void Show();
    /// `onRewardDropped` runs as each reward leaves the chest.
    void StartDispatch(std::vector<persistence::RewardItem> rewards, const Callback& onRewardDropped = {});
    void Hide();
    /// The rewards are still leaving the chest.
    bool IsDispatching() const { return ActiveAnimationType == AnimationType::Dispatch && _sequence.IsPlaying(); }
    /// Sends every reward that is still in the chest to its slot at once, and ends the dispatch.
    void FinishDispatch();

    void ResetItems();
    void ResetProjectiles();
    void ResetAnimator() {
        ResetItems();
        ResetProjectiles();
    }
    /// Greys every reward after the first; a tap on one asks for the video.
    void LockAdsRewards();
    void Dispose();

    static std::string FormattedCount(int count, economy::GeneralItemId itemId);
    const Template& ItemTemplate() const;

    AnimationType ActiveAnimationType = AnimationType::Show;
    Handle<RewardsWindowChestView> ChestView;
    std::vector<persistence::RewardItem> Rewards;
    const std::vector<Handle<RewardsWindowItemView>>& ItemViews() const { return _itemViews; }
    const Handle<RewardsWindowAreaView>& ActiveAreaView() const { return _activeAreaView; }

    void OnDestroy() override { Dispose(); }
    static void Describe(Fields<RewardsAnimator>& f);

private:
    Sequence Begin(AnimationType type);
    void Step(Sequence& sequence, Callback action, float duration, float delay) const;
    void Step(Sequence& sequence, Callback action, float duration) const {
        Step(sequence, std::move(action), duration, _delayBetweenActions);
    }
    void Raise(AnimationType type, AnimationState state) { STATE_CHANGE.Invoke(type, state); }
    void DropReward(std::size_t index, const Callback& onRewardDropped);
    void ShowItem(std::size_t index);
    void OnItemClick(RewardsWindowItemView& item);

    Handle<RectTransform> _itemsRoot;
    Template _rewardSmall;
    Template _rewardMiddle;
    Template _rewardBig;
    Handle<RectTransform> _projectilesRoot;
    Template _projectile;
    float _projectileFlyDuration = 0.35f;
    float _rewardItemShowDuration = 0.25f;
    float _delayBetweenActions = 0.1f;
    float _delayBetweenItemsActions = 0.1f;
    Handle<RewardsWindowBackView> _backView;
    std::vector<Handle<RewardsWindowAreaView>> _areaViews;
    Handle<RewardsWindowControlsViews> _controlsView;
    std::vector<Handle<RewardsWindowItemView>> _itemViews;
    std::vector<Handle<SceneObject>> _projectiles;
    Handle<RewardsWindowAreaView> _activeAreaView;
    Sequence _sequence;
    RewardsConfigurator* _configurator = nullptr;
};

}  // namespace hv::rewards
