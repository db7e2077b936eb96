#pragma once

#include "platform/core/Time.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::shell {
class IPrefabManager;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::system {

class LoadPrefabHelpManager final : public shell::ILoadPrefabHelpManager, public Tracked {
public:
    std::shared_ptr<shell::PrefabResult> LoadPrefab(const std::string& name, PrefabCallback callback,
                                                    shell::PrefabPriority priority) override;
    void LoadSprite(const std::string& name, SpriteCallback callback) override;

protected:
    SceneObject& Instantiate(shell::PrefabResult& prefab) override;
    IInjector& Injector() override { return *_injector; }
    void ScheduleCallback(SceneObject& object, ObjectCallback callback) override;

private:
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
};

/// The application's own clock: when it started, and how long it has run.
class TimeManager final : public Injectable {
public:
    TimeManager();

    /// Seconds since the start.
    float UnscaledTime() const { return static_cast<float>(Elapsed()) / 1000; }
    /// Milliseconds since the start.
    int64_t Elapsed() const;
    /// Seconds since 1970 in UTC, when the application started.
    int64_t ApplicationStartTime() const { return _appStartTime; }
    /// Seconds of the application's life so far.
    int64_t ApplicationLifeTime() const { return Elapsed() / 1000; }
    /// A moment of the server's clock as one of the device's, and back; both in seconds since 1970.
    int64_t ServerTimeToClient(int64_t serverTime) const { return serverTime - ServerOffset(); }
    int64_t ClientTimeToServer(int64_t clientTime) const { return clientTime + ServerOffset(); }
    /// A span of the device's clock as the server counts it, in seconds: the same.
    int64_t ClientDurationToServer(int64_t seconds) const { return seconds; }

private:
    /// How far the server's clock is ahead of the device's.
    static int64_t ServerOffset();

    int64_t _appStartTime;
    double _startTime;
};

}  // namespace hv::system
