/*
 * Keeps the progress, the link counts and the final state of one bundle, and tells its listeners
 * only about real changes of progress and about the end.
 */
#include "shell/assets/AssetBundleResult.hpp"

#include "platform/storage/Resources.hpp"

namespace hv::shell {

void AssetBundleResult::SetProgress(float progress) {
    if (std::exchange(_progress, progress) != progress) ProgressChange.Invoke(progress);
}

void AssetBundleResult::RemovePrefab(const PrefabResult& prefab) {
    // A handle that was never added starts at 0, drops to -1 and is erased as well, so no stray
    // entry makes HasLinks true.
    if (--_prefabsCountMap[&prefab] <= 0) ForgetPrefab(prefab);
}

void AssetBundleResult::Complete(bool isDone) {
    IsLoading = false;
    IsCompleted = isDone;
    COMPLETE.Invoke(*this);
}

void AssetBundleResult::Dispose() {
    Cancel();
    // The pointer is emptied first, so a second Dispose unloads nothing.
    if (const auto bundle = std::exchange(AssetBundle, nullptr)) bundle->Unload();
}

}  // namespace hv::shell
