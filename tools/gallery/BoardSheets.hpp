#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace hv::gallery {

/// Where a sheet shows a picture: in screen pixels from the bottom left.
struct SheetPicture {
    std::string name;
    Rect screen;
};

/// Shows every board view whose template lies in one of the folders, halfway through each of its states.
void ShowViewSheet(const std::vector<std::string>& folders);

/// Shows every sprite of the folder under its name.
void ShowSpriteSheet(std::string_view folder);
/// One picture of every city side by side, such as its "Skyline" or its "Board".
void ShowCitySheet(std::string_view picture);
/// The small picture of every postcard, under the card's name.
void ShowPostcardSheet();

/// The board's colours as a player tells them apart: each colour's plain cube and its three hinted ones, and the
/// power-ups, on a background of the board's. Answers where each picture lies, once a frame has placed the camera.
std::vector<SheetPicture> ShowColourSheet(Color background);
/// The board's own backgrounds, that the power-ups must stand out on: its ground tile, light and dark.
std::vector<Color> BoardBackgrounds();

}  // namespace hv::gallery
