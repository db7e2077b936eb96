#pragma once

// The rows of the team window's lists: every list is rebuilt whole from its row template at each showing.

#include <string>

#include "platform/scene/Template.hpp"

namespace hv {
class SceneObject;
}

namespace hv::clans {

/// Empties a list: its rows go, while the objects whose name holds "template" stay, hidden.
void ClearChildren(SceneObject* root);

/// A new row of `prototype` at the end of `root`, named `name` and shown.
SceneObject& MakeRow(const Template& prototype, SceneObject* root, std::string name = "item");

}  // namespace hv::clans
