#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hv::standins {

/// The ids by which the servers show a player in the rows of others: the leagues, the royal rush, the team
/// tournament, a team's members, its chat and its requests.
///
/// A player's own ids are names that a stranger could claim a player from before secrets with, so no row shows them
/// to anybody but their player. Each row of another player carries instead an id that is stable within its scope (an
/// event, a team) and that nobody can tell the player's ids from, nor find them by: a keyed permutation under a key
/// that the servers make once and keep in their folder (`shown-ids-key`, readable by their owner alone). The rows
/// keep the fields' names and shapes: a team server's player shows as another whole number, a game server's player as
/// another 32 hexadecimal digits, as its player id looks.
///
/// What names another player by such an id, a removal, an invitation or the answer to a request to join, is mapped
/// back with `Real` in the same scope; an id that the servers did not hand out there maps to nobody.
class ShownIds {
public:
    /// Reads the key from the folder, or makes it there.
    explicit ShownIds(const std::filesystem::path& folder);

    /// The numbers that `Number` gives lie from here up to twice as far, above every id that the team server counts
    /// out, and still whole in every JSON reader.
    static constexpr int64_t FirstShown = int64_t{1} << 52;

    /// How player `id` (from 0 to `FirstShown` - 1) shows in the rows of `scope`; the same on every call.
    int64_t Number(int64_t scope, int64_t id) const;
    /// The player whom `shown` names in `scope`: nothing for a number that `Number` gave for no id there.
    std::optional<int64_t> Real(int64_t scope, int64_t shown) const;

    /// How the player that `id` names shows in the rows of `scope`, as 32 hexadecimal digits.
    std::string Text(std::string_view scope, std::string_view id) const;

private:
    uint32_t Round(int64_t scope, int round, uint32_t half) const;

    std::string _key;
};

}  // namespace hv::standins
