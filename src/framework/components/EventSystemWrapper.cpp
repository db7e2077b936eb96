/*
 * Keeps UI input off while a set of blocking ids has entries.
 */
#include "framework/components/EventSystemWrapper.hpp"

#include <set>

#include "platform/core/PerRun.hpp"
#include "platform/widgets/events/EventSystem.hpp"

namespace hv {
namespace {

PerRun<std::set<std::string>> inputBlockers;

}  // namespace

bool EventSystemWrapper::IsPointerOverGameObject(int fingerId) {
    return !EventSystem::IsEnabled() || EventSystem::IsPointerOverUI(fingerId);
}

void EventSystemWrapper::SetEnable(const std::string& id, bool enabled) {
    if (enabled) {
        inputBlockers->erase(id);
    } else {
        // A set holds each id once, so two calls that block with the same id are undone by a
        // single call that enables it.
        inputBlockers->insert(id);
    }
    EventSystem::SetEnabled(inputBlockers->empty());
}

void EventSystemWrapper::SetEnable() {
    inputBlockers->clear();
    EventSystem::SetEnabled(true);
}

}  // namespace hv
