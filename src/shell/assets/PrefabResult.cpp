/*
 * Carries one asset from its load to its unloading. The manager steps the routine that a loader
 * set until `Succeed` or `Fail` ends the load, and both tell the listeners through `EndLoad`.
 * Instances move between a list in use and a list of released ones that `Instantiate` draws on
 * first. Instances and plain uses both count as links, and each change is passed on to the bundle.
 */
#include "shell/assets/PrefabResult.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "shell/assets/AssetBundleResult.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::shell {
namespace {

// An object that awaits its destruction can still be reached through its handle, but must be
// neither reused nor counted.
bool IsUsable(const Handle<SceneObject>& instance) { return instance && !instance->IsDestroyPending(); }

void DestroyAll(std::vector<Handle<SceneObject>>& instances) {
    // The list is emptied before the first `Destroy`, so whatever that sets off cannot disturb the
    // loop.
    for (const Handle<SceneObject>& instance : std::exchange(instances, {})) {
        if (instance) instance->Destroy();
    }
}

}  // namespace

PrefabResult::PrefabResult(Handle<IPrefabManager> manager, std::string name, PrefabPriority priority)
    : _prefabManager(manager), _name(std::move(name)), _priority(priority) {}

// Once the load is over, the handler runs inside this call, after a failure too, so it has to
// check how the load ended.
void PrefabResult::WhenDone(const Delegate<void(PrefabResult&)>& handler) {
    if (_isLoading) {
        COMPLETE.Add(handler);
    } else {
        handler(*this);
    }
}

float PrefabResult::BundleDownloadProgress() const { return _bundle ? _bundle->Progress() : 0; }

SceneObject& PrefabResult::Instantiate(SceneObject* parent) {
    ThrowIfError();
    const auto source = Asset<Template>();
    // Catches a handle that is still loading or was unloaded, and an asset of another kind.
    if (!source) throw std::runtime_error(fmt::format("'{}' is not a loaded template", _name));

    // A released instance may have been destroyed in the meantime.
    std::erase_if(_releaseStack, std::not_fn(IsUsable));
    Handle<SceneObject> instance;
    if (_releaseStack.empty()) {
        instance = source.Instantiate(parent);
    } else {
        instance = _releaseStack.back();
        _releaseStack.pop_back();
        // Without a `parent`, a reused object stays where it was.
        if (parent) instance->SetParent(parent, Keep::Local);
        instance->SetActive(true);
    }
    std::erase_if(_instanceStack, std::not_fn(IsUsable));
    _instanceStack.push_back(instance);
    _prefabManager->Retain(instance->InstanceId(), shared_from_this());
    ChangeBundleLinks(+1);
    return *instance;
}

void PrefabResult::Release(SceneObject& instance) {
    // A foreign or already released object stops here, so the bundle does not lose a link twice.
    if (std::erase(_instanceStack, Handle(&instance)) == 0) return;
    instance.SetActive(false);
    _releaseStack.push_back(instance);
    ChangeBundleLinks(-1);
}

void PrefabResult::RetainAsset() {
    ThrowIfError();
    ++_assetUses;
    ChangeBundleLinks(+1);
}

void PrefabResult::ReleaseAsset() {
    // A surplus release is ignored. This also covers a user who gives back a use after `Unload`
    // has set the count to 0.
    if (_assetUses == 0) return;
    --_assetUses;
    ChangeBundleLinks(-1);
}

int PrefabResult::LinksCount() const {
    // With 2 uses and 3 instances, one of them awaiting destruction, this gives 4.
    return _assetUses + static_cast<int>(std::ranges::count_if(_instanceStack, IsUsable));
}

void PrefabResult::Collect() { DestroyAll(_releaseStack); }

// With false, only the released instances go. With true, the handle lets go of everything, and a
// load under way ends without `COMPLETE`.
void PrefabResult::Unload(bool destroyInstances) {
    Collect();
    if (!destroyInstances) return;
    DestroyAll(_instanceStack);
    _assetUses = 0;
    _asset = {};
    _isLoading = false;
    _isCompleted = false;
    _enumerator = nullptr;
    SetBundle(nullptr);
}

void PrefabResult::Succeed(AnyAsset asset) {
    _asset = std::move(asset);
    _isCompleted = true;
    EndLoad();
}

void PrefabResult::Fail(std::string error) {
    _error = std::move(error);
    EndLoad();
}

void PrefabResult::EndLoad() {
    // A handler may drop the last other reference to this handle.
    const PrefabResultPtr self = shared_from_this();
    // Changed before the handlers run, so that a `WhenDone` from one of them is answered at once
    // instead of being added.
    _isLoading = false;
    _enumerator = nullptr;
    // One user's failure must keep neither the other users nor the other loads waiting.
    COMPLETE.ForEach([&](const auto& handler) { Console::Guard([&] { handler(*this); }); });
}

void PrefabResult::SetBundle(std::shared_ptr<AssetBundleResult> bundle) {
    // The old bundle must forget this handle before the new one is taken. Null only detaches.
    if (_bundle) {
        _bundle->ProgressChange.RemoveAll(this);
        _bundle->ForgetPrefab(*this);
    }
    _bundle = std::move(bundle);
    if (_bundle) _bundle->ProgressChange.Add(this, [this](float progress) { ProgressChange.Invoke(progress); });
}

void PrefabResult::SetEnumerator(TaskRoutine routine) {
    _enumerator = std::make_shared<TaskRoutine>(std::move(routine));
}

void PrefabResult::StepEnumerator() {
    // Held for the step, in which the load may end and let go of it.
    if (const std::shared_ptr<TaskRoutine> routine = _enumerator) routine->MoveNext();
}

void PrefabResult::ThrowIfError() const {
    if (IsError()) throw std::runtime_error(_error);
}

void PrefabResult::ChangeBundleLinks(int change) {
    // Only the sign of `change` counts: one call adds or removes one link.
    if (_bundle) change > 0 ? _bundle->AddPrefab(*this) : _bundle->RemovePrefab(*this);
}

}  // namespace hv::shell
