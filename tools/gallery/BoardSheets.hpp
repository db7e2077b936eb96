#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv::gallery {

/// Shows every board view whose template lies in one of the folders, halfway through each of its states.
void ShowViewSheet(const std::vector<std::string>& folders);

/// Shows every sprite of the folder under its name.
void ShowSpriteSheet(std::string_view folder);
/// One picture of every city side by side, such as its "Skyline" or its "Board".
void ShowCitySheet(std::string_view picture);

}  // namespace hv::gallery
