/*
 * Declares a switch for the grey state of a group of graphics, and a collector that sends one
 * value to a list of such switches. Every setter ends in the two-argument Switch, which alone
 * writes the flag and repaints. Without force, a request for the state already held does nothing.
 */
#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

namespace hv::system {

/// Greys out every graphic below its object, or brings the colour back; the listed objects keep theirs.
class ShaderSwitcher final : public Component {
public:
    bool IsDisable() const { return _isDisable; }
    void SetIsDisable(bool value) { Switch(value); }
    bool IsEnable() const { return !_isDisable; }
    void SetIsEnable(bool value) { Switch(!value); }
    void Toggle() { Switch(!_isDisable); }
    void Switch(bool isDisable) { Switch(isDisable, false); }
    void Switch(bool isDisable, bool force);
    static void Describe(Fields<ShaderSwitcher>& f);

private:
    std::vector<Handle<SceneObject>> _immunableObjects;
    bool _isDisable = false;
};

class ShaderSwitcherCollector final : public Component {
public:
    void SetEnable() { Set(true); }
    void SetDisable() { Set(false); }
    void Set(bool value);
    static void Describe(Fields<ShaderSwitcherCollector>& f);

    std::vector<Handle<ShaderSwitcher>> ShaderSwitchers;
};

}  // namespace hv::system
