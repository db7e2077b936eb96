/*
 * Holds references to scene objects, bound through Describe, and gives them out as plain pointers;
 * it has no behaviour of its own.
 */
#pragma once

#include "platform/scene/Component.hpp"

namespace hv::system {

/// The container of the level HUD's booster buttons.
class AbilityComponent final : public Component {
public:
    // These getters resolve the handle at the time of the call. Ask again when the object is
    // needed rather than storing the pointer.
    SceneObject* CrossFireWorks() const { return _crossFireWorks.Get(); }
    SceneObject* Hammer() const { return _hammer.Get(); }
    SceneObject* RocketMaker() const { return _rocketmaker.Get(); }
    SceneObject* ColorMagnet() const { return _colorMagnet.Get(); }
    SceneObject* AbilityContainer() const { return _abilityContainer.Get(); }
    static void Describe(Fields<AbilityComponent>& f);

private:
    Handle<SceneObject> _crossFireWorks;
    Handle<SceneObject> _hammer;
    Handle<SceneObject> _rocketmaker;
    Handle<SceneObject> _colorMagnet;
    Handle<SceneObject> _abilityContainer;
};

}  // namespace hv::system
