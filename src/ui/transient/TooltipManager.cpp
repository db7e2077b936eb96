/*
 * Keeps one queue entry for each open request, shows a tooltip once its mediator is mediated, and
 * releases the mediator with the last entry for its id. The provider puts its load off by one
 * pass, and UnProvide aborts a load that is still waiting.
 */
#include "ui/transient/TooltipManager.hpp"

#include <algorithm>

namespace hv::ui {

void TooltipPrefabProvider::Provide(const shell::MediatorPtr& mediator, const shell::ViewType& expected) {
    _task = _taskScheduler->Execute(Load(mediator, expected));
}

// Takes its parameters by value, because the coroutine runs on after Provide and its references
// are gone.
TaskRoutine TooltipPrefabProvider::Load(shell::MediatorPtr mediator, shell::ViewType expected) {
    co_yield NextPass;
    TransientPrefabProvider::Provide(mediator, expected);
}

void TooltipPrefabProvider::UnProvide() {
    if (const TaskPtr task = std::exchange(_task, nullptr)) task->Abort();
    TransientPrefabProvider::UnProvide();
}

void TooltipManager::Show(TooltipId id, std::shared_ptr<TooltipData> data) {
    const auto mediator = GetMediator(id);
    if (!mediator) return;
    _queue.push_back(id);
    mediator->Initialization(id, std::move(data), _uiLayers->GetLayer(shell::UILayer::TOOLTIP));
    if (mediator->IsMediated()) return ShowMediated(id);
    mediator->MEDIATED.Add(this, &TooltipManager::ShowMediated);
}

void TooltipManager::ShowMediated(TooltipId id) {
    GetMediator(id)->Show();
    SHOW.Invoke(id);
}

void TooltipManager::Hide(TooltipId id) {
    const auto request = std::ranges::find(_queue, id);
    if (request == _queue.end()) return;
    _queue.erase(request);
    GetMediator(id)->Hide();
    HIDE.Invoke(id);
    // Shown twice and hidden once, an id still has one entry and keeps its mediator; the second
    // Hide releases it.
    if (std::ranges::count(_queue, id) == 0) ReMap(id);
}

}  // namespace hv::ui
