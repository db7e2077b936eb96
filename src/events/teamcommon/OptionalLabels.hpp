#pragma once

#include <string>
#include <vector>

#include "platform/core/Tracked.hpp"

namespace hv {
class SceneObject;
class Text;
}  // namespace hv

// Writes into the labels of an event's window that its template may leave out.
namespace hv::events {

/// Writes the label when the template has it.
void SetLabel(const Handle<Text>& label, std::string text);
void SetShown(const Handle<SceneObject>& object, bool shown);
/// Text i into label i.
void SetLabels(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts);

}  // namespace hv::events
