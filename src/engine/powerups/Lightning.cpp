/*
 * Places the bolt on the head item, turns it towards the target and scales its x until the sprite
 * fills the gap.
 */
#include "engine/powerups/Lightning.hpp"

namespace hv::engine {

HV_COMPONENT(Lightning);

void Lightning::Init(BaseItemView& headItemView, const BaseItemView& itemView) {
    SetParent(&headItemView.Object());
    SetLocalPosition(Vec3(0));
    SetScale(Vec3(1));
    ShowLightning(headItemView.Position(), itemView);
}

void Lightning::ShowLightning(Vec3 initialPosition, const BaseItemView& itemView) {
    const Vec2 way(itemView.Position() - initialPosition);
    Object().SetEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    // A way of (3, 4) is 5 long, so a sprite 2 wide gets an x scale of 2.5.
    SetScale({glm::length(way) / GetSprite().Bounds().Size().x, Scale().y, Scale().z});
}

}  // namespace hv::engine
