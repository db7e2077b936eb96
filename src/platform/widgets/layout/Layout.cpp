/*
 * Collects objects whose layout may have changed and lays them out together, once a frame or on
 * request. Controllers mark their object dirty; Flush then turns the marks into the highest roots
 * concerned, and Rebuild arranges each root's subtree, first across and then down. The list of
 * marks, the enabled controllers and the root being rebuilt live in one shared state.
 */
#include "platform/widgets/layout/Layout.hpp"

#include <algorithm>

#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/Widget.hpp"
#include "platform/widgets/canvas/CanvasTree.hpp"
#include "platform/widgets/layout/Fitters.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv {
namespace {

/// Layouts that keep upsetting each other are left for the next frame.
constexpr int MaxPasses = 8;

// Constructing the state subscribes Flush to the frame, so Layout::Start needs only to touch it.
struct LayoutState final : Tracked {
    LayoutState() {
        Frame::Subscribe(FramePhase::Layout, {this, [] { Layout::Flush(); }});
    }

    // Plain pointers hold here because OnEnable adds a controller and OnDisable removes it.
    std::vector<LayoutController*> controllers;
    // Handles, because an object may be destroyed between its mark and the flush.
    std::vector<Handle<SceneObject>> dirty;
    const SceneObject* rebuilding = nullptr;
    int rebuildCount = 0;
};

PerRun<LayoutState> state;

/// The highest object whose layout can depend on this one; null when no layout does.
SceneObject* FindLayoutRoot(SceneObject& object) {
    // Climbs only through parents with an enabled group: for a label in a row in a column, the
    // root is the column.
    SceneObject* root = &object;
    while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent())) root = root->Parent();
    return FindEnabled<LayoutController>(*root) ? root : nullptr;
}

// A group must place its children within the size its own fitter chose, so FitSelf runs on all
// components before PlaceChildren, and parents come before children.
void Arrange(SceneObject& object, Axis axis) {
    for (const auto step : {&LayoutController::FitSelf, &LayoutController::PlaceChildren}) {
        for (size_t i = 0; i < object.Components().size(); ++i) {
            auto* controller = dynamic_cast<LayoutController*>(object.Components()[i].get());
            if (controller && controller->IsEnabled()) (controller->*step)(axis);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) Arrange(object.Child(i), axis);
    }
}

void RebuildDirty() {
    std::vector<Handle<SceneObject>> roots;
    // The list is emptied first, so marks made during these rebuilds gather for the next pass.
    for (const Handle<SceneObject>& object : std::exchange(state->dirty, {})) {
        const Handle<SceneObject> root = object ? FindLayoutRoot(*object) : nullptr;
        if (root && !std::ranges::count(roots, root)) roots.push_back(root);
    }
    for (const Handle<SceneObject>& root : roots) {
        // A root inside another root is skipped, since the outer rebuild reaches it. Handles are
        // tested again because an earlier rebuild may have destroyed an object.
        const auto holdsRoot = [&](const auto& other) { return other && other != root && root->IsWithin(*other); };
        if (root && std::ranges::none_of(roots, holdsRoot)) Layout::Rebuild(*root);
    }
}

}  // namespace

void LayoutController::OnEnable() {
    state->controllers.push_back(this);
    MarkDirty();
}

void LayoutController::OnDisable() {
    std::erase(state->controllers, this);
    // Calls the static method directly, as the member MarkDirty acts only for an enabled
    // component.
    Layout::MarkDirty(Object());
}

void LayoutController::MarkDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(Object());
}

void Layout::Start() { *state; }

void Layout::MarkDirty(SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // Resizing a child reports back through OnRectChanged. Without this test a rebuild would mark
    // its own results as new changes; marks outside its subtree are still taken.
    if (state->rebuilding && object.IsWithin(*state->rebuilding)) return;
    // Catches only repeats in a row; RebuildDirty merges the others by root.
    if (state->dirty.empty() || state->dirty.back().Get() != &object) state->dirty.emplace_back(object);
}

void Layout::Flush() {
    // A hook that asks for a flush during a rebuild gets none, so the running layout isn't entered
    // again.
    if (state->rebuilding) return;
    CanvasTree::Get().FitCanvases();
    for (int pass = 0; pass < MaxPasses; ++pass) {
        for (const LayoutController* controller : state->controllers) {
            if (controller->IsOutdated()) MarkDirty(controller->Object());
        }
        if (state->dirty.empty()) return;
        RebuildDirty();
    }
}

void Layout::Rebuild(SceneObject& root) {
    // Puts back the outer root on leaving, which lets one rebuild run inside another.
    struct Scope {
        const SceneObject* outer;
        ~Scope() { state->rebuilding = outer; }
    } const scope{std::exchange(state->rebuilding, &root)};

    ++state->rebuildCount;
    // The whole subtree gets its widths before any height is asked for, because the height of
    // wrapped text depends on its width.
    Arrange(root, AxisX);
    Arrange(root, AxisY);
}

// Takes the largest part of each source: {10, 40, 0} and {20, 30, 1} give {20, 40, 1}. An element
// with a minimum of 60 then makes it {60, 60, 1}.
SizeWish Layout::Measure(const SceneObject& object, Axis axis) {
    SizeWish wish{0, 0, 0};
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<ILayoutSource*>(component.get());
        if (!source || !component->IsEnabled()) continue;
        const SizeWish own = source->Measure(axis);
        wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred),
                std::max(wish.flexible, own.flexible)};
    }
    if (const auto* element = FindEnabled<LayoutElement>(object)) element->Override(wish, axis);
    wish.preferred = std::max(wish.min, wish.preferred);
    return wish;
}

int Layout::RebuildCount() { return state->rebuildCount; }

}  // namespace hv
