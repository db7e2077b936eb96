#pragma once

#include <string>

namespace hv {
class SceneObject;
}

namespace hv::level {

/// The name of the picture that stands behind the boards of a city's levels.
std::string CitySceneryName(const std::string& cityId);

/// Puts the city's own picture behind the board, in the level's cameras; a city without one keeps the picture that
/// the cameras come with.
void ShowCityScenery(SceneObject& cameras, const std::string& cityId);

}  // namespace hv::level
