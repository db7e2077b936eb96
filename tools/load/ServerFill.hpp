#pragma once

#include <cstdint>
#include <filesystem>

namespace hv::load {

struct FillSize {
    int players = 0;
    int teams = 0;
    int64_t chatLines = 0;
};

/// Fills a server folder, while no server runs on it, as months of play would have: players with twenty levels won
/// each, all of them in teams, the teams' chat, and every player's part in the golden ticket, the team tournament
/// and the royal rush, in the running round and the rounds before. Throws std::runtime_error when the folder cannot be
/// used.
void FillServerFolder(const std::filesystem::path& folder, const FillSize& size);

}  // namespace hv::load
