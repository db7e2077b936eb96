#include "economy/bank/AnimateAchieveRewardWindow.hpp"

#include <utility>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/IRewardFlightTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::economy {

HV_COMPONENT(AnimateAchieveRewardWindowView);
HV_WINDOW(AnimateAchieveRewardWindowMediator);

void AnimateAchieveRewardWindowView::Describe(Fields<AnimateAchieveRewardWindowView>& f) {
    f.Base<GameWindowView>();
    f("icon", &AnimateAchieveRewardWindowView::_icon);
}

ui::WindowDataPtr AnimateAchieveRewardWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
    data->ShowStartIcon = true;
    return data;
}

void AnimateAchieveRewardWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Each showing has its flight and its end, also when one flight's end opened the window again.
    _finished = false;
    const auto data = Data();
    if (data && data->ShowStartIcon) return Animate();
    AnimateAccumulatedReward();
}

void AnimateAchieveRewardWindowMediator::Animate() {
    const Handle<Image>& icon = Target()->Icon();
    if (icon) {
        SceneObject& object = icon->Object();
        object.SetActive(true);
        object.SetLocalScale(Vec3(0));
        // A world unit of a phone's portrait screen is a tenth of its height: 192 points of the layout.
        constexpr float Unit = 192;
        const float targetY = object.LocalPosition().y - 2.5f * Unit;
        _sequence = Tweens::NewSequence()
                        .Append(Tweens::Scale(object, 1.f, 0.5f).SetEase(Ease::Linear))
                        .Append(Tweens::LocalMoveY(object, targetY, 1.f).SetEase(Ease::InOutElastic))
                        .Append(Tweens::LocalMoveY(object, targetY + Unit, 1.f).SetEase(Ease::OutElastic))
                        .Append(Tweens::Scale(object, 0.f, 0.5f).SetEase(Ease::InExpo).SetDelay(1.7f))
                        .AppendInterval(0.5f);
        _sequence.SetOwner(*this);
    }
    AnimateAccumulatedReward();
}

void AnimateAchieveRewardWindowMediator::AnimateAccumulatedReward() {
    if (!_flights) {
        // Without the flight to the HUD, the counters simply take their new values, and the icon has its time.
        _inventoryManager->ForceSyncCoins();
        _inventoryManager->ForceSyncVisibleItems();
        const float rest = _sequence.IsActive() ? 4.2f : 0.5f;
        _flight = _scheduler->Execute({this, &AnimateAchieveRewardWindowMediator::OnTaskCompletedCallback}, rest);
        return;
    }
    _flight = _flights->AnimateAchieveDeSyncReward();
    _flight->Complete.Add(this, [this] { OnTaskCompletedCallback(); });
    _flight->Aborted.Add(this, [this] { OnTaskCompletedCallback(); });
    _scheduler->ExecuteImmediately(_flight);
}

void AnimateAchieveRewardWindowMediator::OnTaskCompletedCallback() {
    if (std::exchange(_finished, true)) return;
    const auto data = Data();
    // Closed before its callback: what the callback opens next may be this window again, for other rewards, which
    // the layer would otherwise drop with this one's close and leave its caller waiting for good.
    Close(false);
    if (data && data->Callback) data->Callback();
}

void AnimateAchieveRewardWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (_sequence.IsActive()) _sequence.Kill();
    if (Target() && Target()->Icon()) Target()->Icon()->Object().SetActive(false);
}

void AnimateAchieveRewardWindowMediator::UnMediate() {
    if (_sequence.IsActive()) _sequence.Kill();
    ui::GameWindowMediatorBase::UnMediate();
}

}  // namespace hv::economy
