#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "platform/render/Sprite.hpp"

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level editor's field with its tools, over the shipped catalogue.
std::vector<Page> EditorFieldPages();

/// The shipped catalogue's picture of a kind in a colour, as the editor's panels show it; none for an unknown id.
std::optional<Sprite> CataloguePicture(const std::string& id, editor::ElementColor color);

}  // namespace hv::gallery
