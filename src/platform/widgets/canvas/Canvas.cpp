/*
 * Fits a root canvas to its camera, converts points between screen, world and local space, and
 * settles which camera shows a canvas and where it sorts. Nested canvases take camera and scale
 * from the topmost canvas above them, which RootOf finds. Enabling adds the canvas to CanvasTree,
 * which does the drawing, and fits it if it is a root. The placement from before the first fit is
 * kept, and put back when the canvas comes to lie under another.
 */
#include "platform/widgets/canvas/Canvas.hpp"

#include <algorithm>
#include <ranges>

#include "platform/core/Application.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/Widget.hpp"
#include "platform/widgets/canvas/CanvasTree.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv {
namespace {

// Null both without a canvas and without a camera; the conversions below then take screen and
// world points as the same.
const Camera* CameraOf(const SceneObject& object) {
    const Canvas* root = Canvas::RootOf(object);
    return root ? root->GetCamera() : nullptr;
}

}  // namespace

HV_COMPONENT(Canvas);
HV_COMPONENT(CanvasScaler);

Canvas* Canvas::RootOf(const SceneObject& object) {
    // The search goes to the top first, so the outermost canvas wins, and an object's own counts
    // only when nothing above has one.
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

Vec2 Canvas::ScreenToWorld(const SceneObject& object, Vec2 screenPoint) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(const SceneObject& object, Vec2 worldPoint) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vec2 Canvas::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.LocalToWorld().Inverse().Point(ScreenToWorld(object, screenPoint));
}

Rect Canvas::ScreenRect(SceneObject& object) {
    const Rect world = object.GetRectTransform().WorldBounds();
    return Rect::FromMinMax(WorldToScreen(object, world.Min()), WorldToScreen(object, world.Max()));
}

Camera* Canvas::GetCamera() const {
    // Never null here, for this canvas's own object has at least this one.
    const Canvas& root = *RootOf(Object());
    if (root._camera) return root._camera.Get();
    // A camera set directly comes before the name, and the name before the search. What the name
    // finds is returned as it is, without falling back to the search.
    if (!root._cameraName.empty()) return Camera::Find(root._cameraName);
    const std::vector<Camera*> cameras = Camera::All();
    for (Camera* camera : cameras | std::views::reverse) {
        // Searched from the last camera back, passing over those that draw to a target and those
        // that do not see the root's layer.
        if (!camera->target && camera->Sees(root.Object().Layer())) return camera;
    }
    return nullptr;
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    if (IsRoot()) FitToCamera();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = FindEnabled<CanvasScaler>(RootOf(Object())->Object());
    // The smaller ratio lets the whole reference area fit: a screen of 1920 by 1080 and a
    // reference of 1280 by 960 give 1.5 and 1.125, so the factor is 1.125. Raising the reference
    // to at least 1 avoids a division by 0.
    const Vec2 scales = Vec2(Screen::Size()) / glm::max(scaler ? scaler->reference : ReferenceSize, Vec2(1));
    return std::min(scales.x, scales.y);
}

float Canvas::ReadableFontSize() const {
    const auto* scaler = FindEnabled<CanvasScaler>(RootOf(Object())->Object());
    return scaler ? scaler->readableFontSize : TextStyle::ReadableSize;
}

void Canvas::SetOverrideSorting(bool overrides) {
    _overridesSorting = overrides;
    // The flag decides whether this canvas is drawn by itself or with the one around it, so what
    // the tree has worked out no longer holds.
    CanvasTree::Get().Invalidate();
}

void Canvas::FitToCamera() {
    const Camera* camera = _isWorldSpace ? nullptr : GetCamera();
    if (!camera) return;

    SceneObject& object = Object();
    RectTransform& rect = GetRectTransform();
    // Noted before the first fit only; a later one would record the fitted values as the authored
    // ones.
    if (!_authored) {
        _authored = {Rect::FromMinMax(rect.AnchorMin(), rect.AnchorMax()), rect.AnchoredPosition(), rect.SizeDelta(),
                     rect.Pivot(), object.LocalScale()};
    }
    const float factor = ScaleFactor();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(Vec2(Screen::Size()) / factor);

    // Setting a transform, even to what it is, would have the whole tree recomputed.
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // Takes canvas units to world units, and cancels the parent's scale. A factor of 2 at 100
    // pixels per unit gives 0.02, or 0.01 under a parent scaled by 2.
    const Vec3 scale = Vec3(factor / camera->PixelsPerUnit()) / parentScale;
    const Vec2 center = camera->Object().Position();
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (Vec2(object.Position()) != center) object.SetPosition(center);
}

SortingPlace Canvas::DrawPlace() const {
    if (!_overridesSorting) return Place();
    const Canvas* outer = nullptr;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (const auto* canvas = above->GetComponent<Canvas>()) {
            outer = canvas;
            // Stops at the nearest canvas that overrides sorting; without one, `outer` ends as the
            // topmost canvas.
            if (canvas->_overridesSorting) break;
        }
    }
    if (!outer) return Place();
    // The outer place is worked out in the same way, so the limits of all levels reach down to
    // this one.
    const SortingPlace around = outer->DrawPlace();
    if (Place().layer >= around.layer) return Place();
    // Lifted from a lower layer to the surrounding one, with the larger order: layer 0, order 5
    // inside layer 1, order 3 gives layer 1, order 5.
    return {around.layer, std::max(around.order, Place().order)};
}

bool Canvas::IsSeenBy(const Camera& camera) const { return (_overridesSorting || IsRoot()) && GetCamera() == &camera; }

void Canvas::Draw(Painter& painter) { CanvasTree::Get().Draw(*this, painter); }

void Canvas::OnEnable() {
    // Each canvas that is enabled comes through here, so both Start calls must bear repeating.
    EventSystem::Start();
    Layout::Start();
    CanvasTree::Get().Add(*this);
    if (IsRoot()) FitToCamera();
}

void Canvas::OnDisable() { CanvasTree::Get().Remove(*this); }

void Canvas::OnParentChanged() {
    // Only a canvas that was fitted as a root and now lies under another has something to put
    // back.
    if (!_authored || IsRoot()) return;
    const Placement authored = *_authored;
    // Cleared so that the placement is noted afresh if the canvas becomes a root and is fitted
    // again.
    _authored.reset();
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(authored.anchors.Min(), authored.anchors.Max());
    rect.SetPivot(authored.pivot);
    rect.SetSizeDelta(authored.sizeDelta);
    rect.SetAnchoredPosition(authored.position);
    Object().SetLocalScale(authored.scale);
}

void Canvas::Describe(Fields<Canvas>& f) {
    f.Base<Renderer>();
    // Goes through the setter, so that a change also invalidates the tree; the others are plain
    // fields.
    f("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting);
    f("raycasts", &Canvas::raycasts);
    f("camera", &Canvas::_cameraName);
    f("worldSpace", &Canvas::_isWorldSpace);
}

void CanvasScaler::Describe(Fields<CanvasScaler>& f) {
    f("reference", &CanvasScaler::reference);
    f("readableFontSize", &CanvasScaler::readableFontSize);
}

}  // namespace hv
