/*
 * Draws each camera's view by walking the sorted entries, collecting shapes in one draw list and
 * flushing it to the device. Cameras with a target of their own go first, then those that share
 * the screen. The list is also flushed whenever a capture falls due, so that the picture holds
 * just what lies behind it. Trace takes the same walk through the entries without a device.
 */
#include "platform/render/SceneRenderer.hpp"

#include "platform/core/Console.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/gl/GlDevice.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

void SceneRenderer::RequestCapture(const TexturePtr& target, SortingPlace behind, const Camera* camera) {
    // Requests whose picture nobody holds any more are cleared out here, so they don't pile up
    // while no frame is drawn.
    std::erase_if(_captures, [](const Capture& capture) { return capture.target.expired(); });
    _captures.push_back({target, behind, camera});
}

template <class IsDue>
void SceneRenderer::TakeCaptures(GlDevice& device, Texture& screen, IsDue isDue) {
    std::erase_if(_captures, [&](const Capture& capture) {
        if (!isDue(capture)) return false;
        if (const TexturePtr target = capture.target.lock()) {
            // Shapes still waiting in the list belong behind the capture, so they must reach the
            // screen before it is blurred.
            Flush(device, screen);
            device.Blur(screen, *target);
        }
        return true;
    });
}

void SceneRenderer::Draw(GlDevice& device, Texture& screen) {
    _order.Refresh();
    for (const Camera* camera : Camera::All()) {
        // Pictures drawn here are finished before a screen camera can show them in the same frame.
        if (!camera->target) continue;
        device.Clear(*camera->target, camera->background.value_or(Color::Clear()));
        DrawCamera(device, *camera->target, *camera);
    }
    device.Clear(screen, Color::Black());
    for (const Camera* camera : Camera::All()) {
        if (camera->target) continue;
        if (camera->background) device.Clear(screen, camera->background->WithAlpha(1));
        DrawCamera(device, screen, *camera);
        // Serves requests for this camera whose place no entry reached; its effects have been
        // applied by now.
        TakeCaptures(device, screen, [&](const Capture& capture) { return capture.camera.Get() == camera; });
    }
    // Whatever is left gets the finished screen, so no request outlasts the frame.
    TakeCaptures(device, screen, [](const Capture&) { return true; });
}

void SceneRenderer::Trace(Vec2i screenSize) {
    _order.Refresh();
    for (const Camera* camera : Camera::All()) {
        Painter painter(_list, camera->WorldRect(), camera->target ? camera->target->Size() : screenSize);
        const Pass pass{*camera, painter};
        const Scope root{_order.Root()};
        for (const DrawOrder::Entry& entry : root.group.entries) DrawEntry(pass, root, entry);
        // Emptied for each camera, or the shapes would turn up in the next real frame.
        _list.Clear();
    }
}

void SceneRenderer::DrawCamera(GlDevice& device, Texture& target, const Camera& camera) {
    Painter painter(_list, camera.WorldRect(), target.Size());
    const Pass pass{camera, painter};
    const Scope root{_order.Root()};
    for (const DrawOrder::Entry& entry : root.group.entries) {
        // Only top-level entries are tested, so a capture never splits a sorting group.
        if (!_captures.empty() && !camera.target && entry.renderer->IsSeenBy(camera)) {
            TakeCaptures(device, target, [&](const Capture& capture) {
                return entry.place >= capture.behind && (!capture.camera || capture.camera.Get() == &camera);
            });
        }
        DrawEntry(pass, root, entry);
    }
    Flush(device, target);
    if (camera.greyAmount > 0 || camera.displacement) {
        device.ApplyEffects(target, Clamp01(camera.greyAmount), camera.displacement.get(), camera.displacementPower);
    }
}

void SceneRenderer::DrawEntry(const Pass& pass, const Scope& scope, const DrawOrder::Entry& entry) {
    if (entry.members) {
        // Lives on the stack during the recursion, which keeps the parent pointers valid for
        // ApplyMasks.
        const Scope inner{_order.MembersOf(entry), &scope, entry.place};
        for (const DrawOrder::Entry& member : inner.group.entries) DrawEntry(pass, inner, member);
        return;
    }
    Renderer& renderer = *entry.renderer;
    if (!renderer.IsSeenBy(pass.camera)) return;
    // The painter and list are shared, so the last renderer's style, clip and stencil must be
    // undone.
    pass.painter.style = {};
    pass.painter.SetClip(std::nullopt);
    _list.SetStencil({});
    if (renderer.maskInteraction != MaskInteraction::None && !ApplyMasks(pass, scope, renderer)) return;
    pass.painter.SetTransform(renderer.Object().LocalToWorld());
    Console::Guard([&] { renderer.Draw(pass.painter); });
}

// Works outwards through the groups. In its own group the renderer is matched by its own place,
// and further out by the place of the group that holds it. All masks that apply write the same
// number, so together they act as one shape.
bool SceneRenderer::ApplyMasks(const Pass& pass, const Scope& scope, const Renderer& renderer) {
    int number = 0;
    SortingPlace place = renderer.Place();
    for (const Scope* around = &scope; around; around = around->parent) {
        for (const SpriteMask* mask : around->group.masks) {
            if (!mask->AppliesTo(place)) continue;
            if (number == 0) number = _list.NewMask();
            _list.SetStencil({Stencil::Mode::Write, number, mask->alphaCutoff});
            mask->DrawShape(pass.painter);
        }
        place = around->placeInParent;
    }
    const bool inside = renderer.maskInteraction == MaskInteraction::VisibleInsideMask;
    // With no mask that applies, everything counts as outside: an outside renderer is drawn in
    // full and an inside one not at all.
    if (number == 0) return !inside;
    _list.SetStencil({inside ? Stencil::Mode::Inside : Stencil::Mode::Outside, number});
    return true;
}

// Clearing keeps the same shapes from being drawn again at the next flush.
void SceneRenderer::Flush(GlDevice& device, Texture& target) {
    device.Draw(target, _list);
    _list.Clear();
}

}  // namespace hv
