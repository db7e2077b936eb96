#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::editor {

/// What a file from outside the device (the shared store, a folder of level files) must be before it replaces one of
/// the device's or of the game's. Each check gives the reason why the bytes are not that, or nothing when they are.
namespace IncomingFiles {

/// A level that the game can play, as the game's own reader reads it: a working, published or linear copy.
std::optional<std::string> RefusalAsLevel(std::string_view bytes);

}  // namespace IncomingFiles

}  // namespace hv::editor
