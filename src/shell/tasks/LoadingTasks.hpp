#pragma once

#include "framework/tasks/FlowTasks.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv {
class IInjector;
}

namespace hv::game {
class IHVLocalizationManager;
class ILoadingManager;
}  // namespace hv::game

namespace hv::level {
class ICharacterManager;
}

namespace hv::system {
struct LoadingWindowData;
}

namespace hv::shell {

/// Shows the loading screen and lasts while it comes in. The advertising banner goes as soon as the task is made.
class ShowLoadingAsyncTask final : public TimerAsyncTaskBase {
public:
    static constexpr float LoadingDuration = 0.5f;

    /// `customTip` is a text key.
    explicit ShowLoadingAsyncTask(IInjector& injector, std::shared_ptr<system::LoadingWindowData> data = nullptr,
                                  bool isAnimated = true, std::string customTip = {});

private:
    void OnTimerStartedCallback() override;

    Inject<game::ILoadingManager> _loadingManager{this};
    Inject<game::IHVLocalizationManager> _localizationManager{this};
    std::shared_ptr<system::LoadingWindowData> _data;
    bool _isAnimated;
    std::string _customTip;
};

/// Hides the loading screen and lasts while it goes.
class HideLoadingAsyncTask final : public TimerAsyncTaskBase {
public:
    static constexpr float LoadingDuration = 0.5f;

    explicit HideLoadingAsyncTask(IInjector& injector, float customLoadingDuration = LoadingDuration);

private:
    void OnTimerStartedCallback() override;

    Inject<game::ILoadingManager> _loadingManager{this};
};

/// Hands a built-in `Template`, `Sprite` or `AudioClip` to a callback in its first pass; an empty one if it is missing.
template <class T>
class LoadFromResourcesTask final : public ActionTask {
public:
    LoadFromResourcesTask(std::string path, Delegate<void(const T&)> callback)
        : ActionTask([path, callback] { callback(T::Find(path)); }) {}
};

/// Completes when the load of a template has ended, well or badly.
class PreloadPrefabTask final : public AsyncTaskBase {
public:
    PreloadPrefabTask(IPrefabManager& prefabManager, std::string prefabId,
                      PrefabPriority priority = PrefabPriority::Normal)
        : _prefabManager(prefabManager), _prefabId(std::move(prefabId)), _priority(priority) {}

    /// Null until then.
    PrefabResultPtr Result;

private:
    void Execute() override;

    IPrefabManager& _prefabManager;
    std::string _prefabId;
    PrefabPriority _priority;
};

/// Spawns the mascot unseen and takes it away again, so that it is ready when needed. It does not wait for that.
class PreloadCharacterTask final : public AsyncTaskBase {
public:
    explicit PreloadCharacterTask(IInjector& injector);

private:
    void Execute() override;

    Inject<level::ICharacterManager> _characterManager{this};
};

}  // namespace hv::shell
