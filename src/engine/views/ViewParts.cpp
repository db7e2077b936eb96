/*
 * Guarantees that a view's named part exists, and moves objects to a parent's origin.
 */
#include "engine/views/ViewParts.hpp"

namespace hv::engine {

void FindPart(Handle<SceneObject>& part, SceneObject& root, const std::string& name) {
    // A handle that is already filled is kept.
    if (!part) part = root.FindDescendant(name);
    if (!part) part = SceneObject::Create(name, &root);
}

void PlaceUnder(SceneObject& object, SceneObject& parent) {
    object.SetParent(&parent, Keep::Local);
    object.SetLocalPosition(Vec3(0));
}

}  // namespace hv::engine
