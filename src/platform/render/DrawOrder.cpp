/*
 * Flattens the active part of the scene into groups of renderers in drawing order. Refresh walks
 * the hierarchy again only when the scene's structure version has moved; on each call it reads the
 * entries' places afresh and sorts the groups that are no longer in order. A sorting group is one
 * entry in the group around it and refers by index to a group of its own.
 */
#include "platform/render/DrawOrder.hpp"

#include <algorithm>

#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

/// For a final class, and much quicker than a cast.
template <class T>
bool IsA(const Component& component) {
    return &component.Type() == &ComponentTypeOf<T>();
}

void Append(DrawOrder::Group& group, Renderer& renderer, std::optional<int> members = {}) {
    group.entries.push_back({renderer.DrawPlace(), static_cast<int>(group.entries.size()), &renderer, members});
}

bool IsBehind(const DrawOrder::Entry& a, const DrawOrder::Entry& b) {
    return a.place == b.place ? a.serial < b.serial : a.place < b.place;
}

}  // namespace

void DrawOrder::Refresh() {
    // The stored version starts out empty, so the first call always walks the scene.
    if (std::exchange(_structureVersion, Scene::StructureVersion()) != Scene::StructureVersion()) {
        _groupCount = 0;
        const int root = AddGroup();
        for (const SceneObject* object : Scene::Roots()) Collect(*object, root);
    }
    for (Group& group : std::span(_groups).first(_groupCount)) {
        for (Entry& entry : group.entries) entry.place = entry.renderer->DrawPlace();
        // Serials differ within a group, so no two entries tie and an unstable sort still gives
        // one fixed order.
        if (!std::ranges::is_sorted(group.entries, IsBehind)) std::ranges::sort(group.entries, IsBehind);
    }
}

// Returns an index, because a reference would dangle once the vector grows.
int DrawOrder::AddGroup() {
    if (_groupCount == std::ssize(_groups)) _groups.emplace_back();
    _groups[_groupCount].entries.clear();
    _groups[_groupCount].masks.clear();
    return _groupCount++;
}

void DrawOrder::Collect(const SceneObject& object, int group) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && IsA<SortingGroup>(*component)) {
            // This must come before _groups[group] is looked up, since adding a group can move
            // them all.
            const int members = AddGroup();
            Append(_groups[group], static_cast<Renderer&>(*component), members);
            // From here on the object's own renderers, masks and children go to the new group,
            // wherever the component stands in the list.
            group = members;
        }
    }
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled() || IsA<SortingGroup>(*component)) continue;
        if (IsA<SpriteMask>(*component)) {
            _groups[group].masks.push_back(static_cast<const SpriteMask*>(component.get()));
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            Append(_groups[group], *renderer);
        }
    }
    for (const SceneObject* child : object.Children()) Collect(*child, group);
}

}  // namespace hv
