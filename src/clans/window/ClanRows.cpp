/*
 * Empties and refills lists by name: whatever holds "template" in its name is hidden and kept, the
 * rest is destroyed.
 */
#include "clans/window/ClanRows.hpp"

#include <vector>

#include "platform/scene/SceneObject.hpp"

namespace hv::clans {

void ClearChildren(SceneObject* root) {
    if (!root) return;
    // A copy of the list, which destroying a child changes.
    const std::vector<SceneObject*> children(root->Children().begin(), root->Children().end());
    for (SceneObject* child : children) {
        if (child->Name().find("template") != std::string::npos) {
            child->SetActive(false);
        } else {
            child->Destroy();
        }
    }
}

SceneObject& MakeRow(const Template& prototype, SceneObject* root, std::string name) {
    SceneObject& row = prototype.Instantiate(root);
    // A name holding "template" would make the row survive ClearChildren. It is then activated
    // because the prototype may be one that ClearChildren has hidden.
    row.SetName(std::move(name));
    row.SetActive(true);
    return row;
}

}  // namespace hv::clans
