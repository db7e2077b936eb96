#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The team window's pages and states: the chat of a team, the lives page, the waiting, no-connection and
/// server-error pages, a toast and the pop-up buttons of a row.
std::vector<Page> ClanPages();

}  // namespace hv::gallery
