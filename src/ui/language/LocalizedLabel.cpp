/*
 * Rewrites the label from the text table on waking, on a new key and whenever the table reports a
 * change.
 */
#include "ui/language/LocalizedLabel.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/language/TextTable.hpp"

namespace hv::ui {

HV_COMPONENT(LocalizedLabel);

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizedLabel::Awake() {
    TextTable::Changed().Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::Describe(Fields<LocalizedLabel>& f) {
    f("key", &LocalizedLabel::_key);
    f("category", &LocalizedLabel::_category);
}

void LocalizedLabel::Refresh() {
    // With a key set, the object must have a Text; an empty key asks for none.
    if (!_key.empty()) Object().RequireComponent<Text>().SetText(TextTable::Translate(_key, _category));
}

}  // namespace hv::ui
