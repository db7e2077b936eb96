/*
 * Tasks around loading: two show and hide the loading screen when their timer starts, and two load
 * things ahead of use. The prefab task completes in the callback of its load, while the character
 * task completes as soon as it has asked for the spawn.
 */
#include "shell/tasks/LoadingTasks.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "framework/injection/Injector.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::shell {

ShowLoadingAsyncTask::ShowLoadingAsyncTask(IInjector& injector, std::shared_ptr<system::LoadingWindowData> data,
                                           bool isAnimated, std::string customTip)
    : TimerAsyncTaskBase(LoadingDuration),
      _data(std::move(data)),
      _isAnimated(isAnimated),
      _customTip(std::move(customTip)) {
    injector.Inject(*this);
    // Without an ads manager the banner step is skipped.
    if (auto* ads = injector.Get<economy::IAdsManager>()) {
        ads->IsEnableShowBanner = false;
        ads->ShowBanner(false);
    }
}

void ShowLoadingAsyncTask::OnTimerStartedCallback() {
    _loadingManager->Show(_data, _isAnimated);
    // The key is looked up when the screen is shown, not when the task is made; an empty one sets
    // no tip.
    if (!_customTip.empty())
        _loadingManager->SetCustomTip(_localizationManager->Localize(_customTip, game::LocalesCategory::UI));
}

HideLoadingAsyncTask::HideLoadingAsyncTask(IInjector& injector, float customLoadingDuration)
    : TimerAsyncTaskBase(customLoadingDuration) {
    injector.Inject(*this);
}

void HideLoadingAsyncTask::OnTimerStartedCallback() { _loadingManager->Hide(true); }

void PreloadPrefabTask::Execute() {
    const auto onDone = [this](PrefabResult& prefab) {
        // Stored before the task completes, so that whoever reacts to the completion finds it.
        Result = prefab.shared_from_this();
        SetCompleted();
    };
    _prefabManager.Get(_prefabId, true, _priority)->WhenDone({this, onDone});
}

PreloadCharacterTask::PreloadCharacterTask(IInjector& injector) { injector.Inject(*this); }

void PreloadCharacterTask::Execute() {
    // The handler keeps the task alive, since the mascot may come after the task has ended.
    _characterManager->OnSpawned.Add(this, [this, self = shared_from_this()] {
        // Unsubscribed so that only one spawn is undone; a handler left in place would despawn the
        // mascot each time it is spawned later.
        _characterManager->OnSpawned.RemoveAll(this);
        _characterManager->Despawn();
    });
    // Comes after the subscription, so that a spawn which finishes within this call is caught too.
    _characterManager->Spawn(Vec3(0), nullptr, 0);
    SetCompleted();
}

}  // namespace hv::shell
