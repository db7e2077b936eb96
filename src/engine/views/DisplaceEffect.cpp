/*
 * Renders the second camera into a texture and hands that to the camera on the same object, if
 * there is one.
 */
#include "engine/views/DisplaceEffect.hpp"

#include "platform/core/Application.hpp"

namespace hv::engine {

HV_COMPONENT(DisplaceEffect);

void DisplaceEffect::Start() {
    // A resolution of 0.5 on a 1920 by 1080 screen gives 960 by 540; the lower bound of 1 keeps a
    // tiny share from giving an empty texture.
    const Vec2i size(Vec2(Screen::Size()) * _resolution);
    _displacementRT = Texture::CreateTarget("displacement", glm::max(size, Vec2i(1)));
    _displaceCamera->target = _displacementRT;
    Show(_displacementRT);
}

void DisplaceEffect::Describe(Fields<DisplaceEffect>& f) {
    f("displaceCamera", &DisplaceEffect::_displaceCamera).Required();
    f("resolution", &DisplaceEffect::_resolution);
    f("power", &DisplaceEffect::_power);
}

void DisplaceEffect::Show(TexturePtr displacement) {
    Camera* camera = Object().GetComponent<Camera>();
    if (!camera) return;
    camera->displacement = std::move(displacement);
    camera->displacementPower = _power;
}

}  // namespace hv::engine
