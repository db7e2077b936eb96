/*
 * Shows one hint at a time, loading its template first when needed. Notify accepts a hint,
 * WorkOffQueue requests its template, and Show instantiates it with a mediator, either at once or
 * from OnLoaded. The count of accepted hints, the list of pending loads and the displayed hint
 * must stay in step: a failed load gives its place back, and HideNotification clears all three.
 */
#include "tutorials/hints/HintManager.hpp"

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/injection/Injector.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "tutorials/hints/HintView.hpp"

namespace hv::tutorials {
namespace {

/// A second hint may be accepted while the first one's template loads.
constexpr int MostAccepted = 2;

}  // namespace

std::string HintManager::TemplateOf(HintType type) {
    switch (type) {
        case HintType::FloatingMessage: return "FIELDHINT";
        case HintType::Message: return "HINTMESSAGEBUBBLE";
        case HintType::Bubble: return "BUBBLE - HINT";
        case HintType::Processing: return "PROCESSINGHINT";
        case HintType::ProcessingSpinner: return "PROCESSINGSPINNERHINT";
        case HintType::Dialogue: return "BUBBLE - DIALOGUE";
        case HintType::PreLevel: return "BUBBLE - PRELEVEL";
        case HintType::GTPreLose: return "BUBBLE - GTPREFAIL";
        case HintType::DailyTaskPreLose: return "BUBBLE - DAILYTASKPREFAIL";
        case HintType::PreLevelFromUnderHUD: return "BUBBLE - PRELEVELFROMUNDERTOPHUD";
    }
    // Reached only by a value outside the cases above, which then looks like a floating message.
    return "FIELDHINT";
}

void HintManager::Initialize() {
    Manager::Initialize();
    _gameStateManager->CHANGE_STATE.Add(this, &HintManager::OnChangeState);
}

void HintManager::Dispose() {
    // Tested because the manager may be gone by now; detaching comes before the base class is
    // disposed.
    if (_gameStateManager) _gameStateManager->CHANGE_STATE.RemoveAll(this);
    Manager::Dispose();
}

bool HintManager::IsBusy() const { return _displayedHint.mediator || _showedCount >= MostAccepted; }

// A hint that comes while busy is dropped, not kept for later. If two templates are still loading,
// a third hint is lost.
void HintManager::Notify(HintData hint) {
    if (IsBusy()) return;
    _queue.push_back(std::move(hint));
    WorkOffQueue();
}

void HintManager::WorkOffQueue() {
    while (!_queue.empty() && _showedCount < MostAccepted) {
        HintData hint = std::move(_queue.front());
        _queue.pop_front();
        _currentHintData = hint;
        _queueToShow.push_back(hint);
        ++_showedCount;
        Request(hint);
    }
}

void HintManager::Request(const HintData& hint) {
    // Played on request, so the sound may be heard before a slow template appears.
    _soundManager->Play(game::AudioNames::HintOpenSound, 1, false);
    const std::shared_ptr<shell::PrefabResult> prefab = _prefabManager->Get(TemplateOf(hint.type), false);
    // A template that is already there is shown at once; COMPLETE is listened to only for one
    // still loading.
    if (prefab->IsCompleted() || prefab->IsError()) {
        if (prefab->IsError()) {
            --_showedCount;
            return;
        }
        Show(*prefab, hint);
        return;
    }
    _prefabResults.push_back({prefab, hint});
    prefab->COMPLETE.Add(this, &HintManager::OnLoaded);
}

void HintManager::OnLoaded(shell::PrefabResult& prefab) {
    const auto pending =
        std::ranges::find_if(_prefabResults, [&](const PendingLoad& load) { return load.prefab.get() == &prefab; });
    if (pending == _prefabResults.end()) return;
    // Keeps the result alive: erasing the entry may drop the last other owner while the prefab is
    // still needed below.
    const std::shared_ptr<shell::PrefabResult> held = pending->prefab;
    HintData hint = std::move(pending->hint);
    _prefabResults.erase(pending);
    // Another hint waiting for the same template keeps its own turn.
    if (std::ranges::none_of(_prefabResults, [&](const PendingLoad& load) { return load.prefab == held; }))
        held->COMPLETE.Remove(this, &HintManager::OnLoaded);
    if (held->IsError()) {
        --_showedCount;
        return;
    }
    Show(*held, std::move(hint));
}

void HintManager::Show(shell::PrefabResult& prefab, HintData hint) {
    // The earlier hint goes first, so a second one that finishes loading replaces it.
    RemoveDisplayed();
    SceneObject& object = prefab.Instantiate();
    auto* view = object.GetComponent<HintView>();
    if (!view) {
        _prefabManager->Release(object);
        return;
    }
    auto mediator = _injector->Make<HintMediator>();
    mediator->SetData(std::move(hint));
    mediator->SetTarget(Handle<Component>(*view));
    _displayedHint = {mediator, Handle<SceneObject>(object)};
    mediator->HideAnimationEnd.Add(this, &HintManager::OnHideAnimationEnd);
    mediator->Mediate();
}

void HintManager::RemoveDisplayed() {
    // Emptied before the clean-up, so a call that comes back in meanwhile finds nothing displayed
    // and does not release the hint twice.
    if (const std::shared_ptr<HintMediator> mediator = std::exchange(_displayedHint.mediator, nullptr)) {
        // Detached before UnMediate, so taking the hint down by hand cannot be reported as the end
        // of its animation.
        mediator->HideAnimationEnd.RemoveAll(this);
        mediator->UnMediate();
        if (const Handle<SceneObject> object = std::exchange(_displayedHint.hintGO, nullptr)) {
            _prefabManager->Release(*object);
        }
        // Waiting hints are requested next if there is room; otherwise the count starts again from
        // 0.
        if (!_queue.empty() && _showedCount < MostAccepted) {
            WorkOffQueue();
        } else {
            _showedCount = 0;
        }
    }
}

void HintManager::HideNotification() {
    RemoveDisplayed();
    _currentHintData.reset();
    _queueToShow.clear();
    // Templates still loading lose their listener, so a hint called off here cannot pop up when
    // its load ends.
    for (const PendingLoad& load : std::exchange(_prefabResults, {})) load.prefab->COMPLETE.RemoveAll(this);
    _showedCount = 0;
}

}  // namespace hv::tutorials
