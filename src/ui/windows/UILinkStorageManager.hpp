#pragma once

#include <map>

#include "contracts/ui/UILinkKey.hpp"
#include "framework/context/Manager.hpp"
#include "platform/scene/Component.hpp"

namespace hv::ui {

/// Lets tutorials, fades and flying rewards find things on screen that belong to other features.
class UILinkStorageManager final : public Manager {
public:
    /// Replaces what the key held.
    void Link(UILinkKey key, Component& component);
    /// Whoever linked it.
    void Unlink(UILinkKey key) { _linksMap.erase(key); }
    bool HasKey(UILinkKey key) const { return static_cast<bool>(GetComponent(key)); }

    /// Empty when the key is absent or its component destroyed.
    Handle<Component> GetComponent(UILinkKey key) const;

    /// Throws std::bad_cast for a component of another class.
    template <class T>
    Handle<T> GetComponent(UILinkKey key) const {
        const Handle<Component> component = GetComponent(key);
        return component ? Handle<T>(dynamic_cast<T&>(*component)) : nullptr;
    }

    OneListener<UILinkKey, Component&> LINK_ADDED;

private:
    std::map<UILinkKey, Handle<Component>> _linksMap;
};

}  // namespace hv::ui
