/*
 * Runs the bytes through the game's own level reader and turns whatever that throws into a refusal
 * text; the level read is thrown away.
 */
#include "editor/base/IncomingFiles.hpp"

#include <exception>

#include "engine/config/LevelConfig.hpp"

namespace hv::editor::IncomingFiles {

std::optional<std::string> RefusalAsLevel(std::string_view bytes) {
    try {
        (void)engine::LevelConfig::Read(bytes);
    } catch (const std::exception& refusal) {
        return "it is no level the game can read (" + std::string(refusal.what()) + ")";
    }
    return std::nullopt;
}

}  // namespace hv::editor::IncomingFiles
