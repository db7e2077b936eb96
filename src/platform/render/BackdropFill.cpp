/*
 * Each LateUpdate measures how far the camera's view reaches beyond the backdrop, turns the gap
 * into whole steps of the backdrop's size, and hands that reach to Place. Place then brings the
 * kept copies into line with it: it destroys those outside the reach, creates the missing ones as
 * children, and rewrites the look and position of each. Copies therefore persist between frames.
 */
#include "platform/render/BackdropFill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(BackdropFill);

void BackdropFill::Describe(Fields<BackdropFill>& f) {
    f("camera", &BackdropFill::camera);
    f("vertical", &BackdropFill::vertical);
}

void BackdropFill::LateUpdate() {
    const auto* backdrop = Object().GetComponent<SpriteRenderer>();
    const Camera* camera = this->camera.empty() ? Object().GetComponentInParent<Camera>() : Camera::Find(this->camera);
    // Main is tried only when no name was given. A name that finds no camera leaves the pointer
    // null, and the copies are destroyed below.
    if (!camera && this->camera.empty()) camera = Camera::Main();
    if (!backdrop || !backdrop->sprite || !camera) {
        for (const Copy& copy : _copies) {
            if (copy.renderer) copy.renderer->Object().Destroy();
        }
        _copies.clear();
        return;
    }

    const Rect drawn = backdrop->Bounds();
    const float height = 2 * camera->OrthographicSize();
    const Vec2 view{height * camera->Aspect(), height};
    const Vec2 centre(camera->Object().Position());
    // How many sizes of the backdrop each side still lacks.
    const auto lacking = [](float from, float to, float size) {
        // A gap of 3 beside a backdrop 10 wide gives ceil(0.3) = 1. The small subtraction absorbs
        // rounding: a gap of 1.00005 sizes stays at 1 instead of costing a second copy.
        return size <= 0 ? 0 : static_cast<int>(std::ceil(std::max(0.f, to - from) / size - 1e-4f));
    };
    // A backdrop out of sight, as a city parked in its pool, needs no copies.
    const bool seen = drawn.x < centre.x + view.x / 2 && centre.x - view.x / 2 < drawn.x + drawn.width &&
                      drawn.y < centre.y + view.y / 2 && centre.y - view.y / 2 < drawn.y + drawn.height;
    // A reach of zero wants no copies, so Place destroys those still standing.
    if (!seen) return Place(*backdrop, {0, 0});
    // The wider gap counts for both sides, since Place works symmetrically: lacking 2 on the right
    // and 0 on the left still puts a copy on each side.
    const Vec2i reach{std::max(lacking(drawn.x + drawn.width, centre.x + view.x / 2, drawn.width),
                               lacking(centre.x - view.x / 2, drawn.x, drawn.width)),
                      !vertical ? 0
                                : std::max(lacking(drawn.y + drawn.height, centre.y + view.y / 2, drawn.height),
                                           lacking(centre.y - view.y / 2, drawn.y, drawn.height))};
    Place(*backdrop, reach);
}

void BackdropFill::Place(const SpriteRenderer& backdrop, Vec2i reach) {
    std::vector<Vec2i> wanted;
    for (int y = -reach.y; y <= reach.y; ++y) {
        for (int x = -reach.x; x <= reach.x; ++x) {
            if (x != 0 || y != 0) wanted.push_back({x, y});
        }
    }
    // Copies that are no longer needed go; the rest follow the backdrop, whose sprite a city may change.
    std::erase_if(_copies, [&](Copy& copy) {
        // A copy whose handle has gone empty is dropped too, so the loop below makes it anew if
        // its step is still wanted.
        const bool keep = copy.renderer && std::ranges::find(wanted, copy.step) != wanted.end();
        if (!keep && copy.renderer) copy.renderer->Object().Destroy();
        return !keep;
    });
    for (const Vec2i step : wanted) {
        if (std::ranges::any_of(_copies, [&](const Copy& copy) { return copy.step == step; })) continue;
        SceneObject& object = SceneObject::Create("BackdropCopy", &Object());
        _copies.push_back({object.AddComponent<SpriteRenderer>(), step});
    }
    const Vec2 size = backdrop.Size();
    for (Copy& copy : _copies) {
        SpriteRenderer& renderer = *copy.renderer;
        renderer.sprite = backdrop.sprite;
        renderer.SetSize(size);
        renderer.color = backdrop.color;
        renderer.SetSortingLayer(backdrop.GetSortingLayer());
        renderer.SetSortingOrder(backdrop.SortingOrder());
        // Mirrored every other step, so that each copy meets its neighbour along the same edge.
        renderer.flipX = backdrop.flipX != (std::abs(copy.step.x) % 2 == 1);
        renderer.flipY = backdrop.flipY != (std::abs(copy.step.y) % 2 == 1);
        renderer.Object().SetLocalPosition({copy.step.x * size.x, copy.step.y * size.y, 0});
    }
}

}  // namespace hv
