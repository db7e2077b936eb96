/*
 * Keeps the latest component linked under each key in a map of handles.
 */
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::ui {

void UILinkStorageManager::Link(UILinkKey key, Component& component) {
    // Stored first, so that a listener of LINK_ADDED can already look the key up.
    _linksMap[key] = component;
    LINK_ADDED.Invoke(key, component);
}

Handle<Component> UILinkStorageManager::GetComponent(UILinkKey key) const {
    const auto link = _linksMap.find(key);
    return link == _linksMap.end() ? nullptr : link->second;
}

}  // namespace hv::ui
