#pragma once

#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

/// Bends the picture of the camera beside it by what a second camera sees.
class DisplaceEffect final : public Component {
public:
    void Start() override;
    void OnEnable() override { Show(_displacementRT); }
    void OnDisable() override { Show(nullptr); }

    /// displaceCamera, resolution (of its picture, as a share of the screen's), power.
    static void Describe(Fields<DisplaceEffect>& f);

private:
    void Show(TexturePtr displacement);

    Handle<Camera> _displaceCamera;
    float _resolution = 1;
    float _power = 0.1f;
    TexturePtr _displacementRT;
};

}  // namespace hv::engine
