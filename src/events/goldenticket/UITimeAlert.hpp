#pragma once

#include "platform/scene/SceneObject.hpp"

namespace hv {
class Image;
}

namespace hv::events {

/// The mark that turns while a leaderboard loads: one clockwise turn a second, so that all marks on screen agree.
class UITimeAlert final : public Component {
public:
    /// The angle at that time since the run began, in degrees.
    static float AngleAt(double seconds);

    void Awake() override;
    void Update() override;
    static void Describe(Fields<UITimeAlert>& f);

private:
    Handle<SceneObject> _root;
    Handle<Image> _image;
};

}  // namespace hv::events
