/*
 * Writes to window parts that may be absent, skipping empty handles.
 */
#include "events/teamcommon/OptionalLabels.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::events {

void SetLabel(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabels(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts) {
    // Stops at the shorter list: with 3 labels and 2 texts, the third label keeps its old text.
    for (size_t index = 0; index < labels.size() && index < texts.size(); ++index)
        SetLabel(labels[index], texts[index]);
}

}  // namespace hv::events
