/*
 * Finds the scenery object below the level's cameras and swaps its sprite for the one named after
 * the city.
 */
#include "level/host/CityScenery.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::level {
namespace {

constexpr char SceneryName[] = "Scenery";

}  // namespace

// A city id of "x" gives "Map/x/Board".
std::string CitySceneryName(const std::string& cityId) { return "Map/" + cityId + "/Board"; }

void ShowCityScenery(SceneObject& cameras, const std::string& cityId) {
    SceneObject* scenery = cameras.FindDescendant(SceneryName);
    // Without the object or its renderer there is nothing to change, and the call ends quietly.
    SpriteRenderer* renderer = scenery ? scenery->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || cityId.empty()) return;
    if (const Sprite picture = Sprite::Find(CitySceneryName(cityId))) renderer->sprite = picture;
}

}  // namespace hv::level
