#pragma once

#include "contracts/rewards/RewardWindowData.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
class Image;
}  // namespace hv
namespace hv::map {
class IRewardFlightTasks;
}

namespace hv::economy {

class IInventoryManager;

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
