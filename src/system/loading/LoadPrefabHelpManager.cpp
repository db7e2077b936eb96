/*
 * Passes prefab and sprite requests on to their managers and runs callbacks when the results are
 * there, and keeps the application's own clock. A sprite that is ready is handed over within the
 * call, any other through its Loaded event.
 */
#include "system/loading/LoadPrefabHelpManager.hpp"

#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::system {

shell::PrefabResultPtr LoadPrefabHelpManager::LoadPrefab(const std::string& name, PrefabCallback callback,
                                                         shell::PrefabPriority priority) {
    shell::PrefabResultPtr prefab = _prefabManager->Get(name, true, priority);
    if (callback) prefab->WhenDone(callback);
    return prefab;
}

void LoadPrefabHelpManager::LoadSprite(const std::string& name, SpriteCallback callback) {
    const shell::AsyncSpritePtr sprite = _spriteManager->GetSprite(name);
    // The sprite is requested even when there is no callback to tell.
    if (!sprite || !callback) return;
    if (!sprite->IsLoading()) return callback(*sprite);
    // The handler keeps the sprite until it has loaded, and then lets go of it.
    auto once = std::make_shared<SpriteCallback>();
    *once = {this, [callback, once, sprite](shell::IAsyncSprite& loaded) {
                 loaded.Loaded.Remove(*once);
                 callback(loaded);
             }};
    sprite->Loaded.Add(*once);
}

SceneObject& LoadPrefabHelpManager::Instantiate(shell::PrefabResult& prefab) { return prefab.Instantiate(); }

void LoadPrefabHelpManager::ScheduleCallback(SceneObject& object, ObjectCallback callback) {
    // The task runs later, when the object may be gone; the handle then tests false and the
    // callback is skipped.
    _taskScheduler->Execute({this, [callback, target = Handle<SceneObject>(object)](Task&) {
                                 if (target) callback(*target);
                             }});
}

TimeManager::TimeManager() : _appStartTime(TimeHelper::UtcTimestamp()), _startTime(Clock::Seconds()) {}

// Fractions of a millisecond are cut off: 1.2345 seconds give 1234.
int64_t TimeManager::Elapsed() const { return static_cast<int64_t>((Clock::Seconds() - _startTime) * 1000); }

// Worked out anew at each call. With the server at 1000 and the device at 990 it is 10, so server
// time 1000 becomes 990 on the device.
int64_t TimeManager::ServerOffset() { return TimeHelper::ServerTimeUTC() - TimeHelper::UtcTimestamp(); }

}  // namespace hv::system
