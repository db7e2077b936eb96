#include "framework/components/SceneHelpers.hpp"

#include <algorithm>
#include <set>

#include "platform/core/Application.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"
#include "platform/widgets/events/EventSystem.hpp"

namespace hv {
namespace {

constexpr int CornerCount = 4;

PerRun<std::set<std::string>> inputBlockers;

bool IsOnScreen(Vec2 world, const Camera& camera) {
    return Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(camera.WorldToScreenPoint(world));
}

}  // namespace

bool EventSystemWrapper::IsPointerOverGameObject(int fingerId) {
    return !EventSystem::IsEnabled() || EventSystem::IsPointerOverUI(fingerId);
}

void EventSystemWrapper::SetEnable(const std::string& id, bool enabled) {
    if (enabled) {
        inputBlockers->erase(id);
    } else {
        inputBlockers->insert(id);
    }
    EventSystem::SetEnabled(inputBlockers->empty());
}

void EventSystemWrapper::SetEnable() {
    inputBlockers->clear();
    EventSystem::SetEnabled(true);
}

int RendererExtension::CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return static_cast<int>(
        std::ranges::count_if(rectangle.WorldCorners(), [&](Vec3 corner) { return IsOnScreen(corner, camera); }));
}

bool RendererExtension::IsFullyVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) == CornerCount;
}

bool RendererExtension::IsVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) > 0;
}

bool RendererExtension::IsBottomMiddleVisible(const RectTransform& rectangle, const Camera& camera) {
    const auto corners = rectangle.WorldCorners();
    return IsOnScreen((corners.front() + corners.back()) / 2.f, camera);
}

HV_COMPONENT(WorldTextSortingOrderController);

void WorldTextSortingOrderController::Describe(Fields<WorldTextSortingOrderController>& f) {
    f("text", &WorldTextSortingOrderController::_text);
    f("sortingLayer", &WorldTextSortingOrderController::_sortingLayer);
    f("order", &WorldTextSortingOrderController::_sortingOrder);
}

void WorldTextSortingOrderController::OnEnable() {
    if (!_text) _text = Object().GetComponent<WorldText>();
    if (!_text) return;
    _text->SetSortingLayer(_sortingLayer);
    _text->SetSortingOrder(_sortingOrder);
}

}  // namespace hv
