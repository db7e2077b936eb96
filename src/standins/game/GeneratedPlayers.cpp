/*
 * Derives names and numbers from a seed by arithmetic alone, with no stored state, so changing a
 * constant, a table or an offset changes the players that existing seeds give.
 */
#include "standins/game/GeneratedPlayers.hpp"

#include <array>
#include <cctype>

namespace hv::standins {

uint64_t GeneratedPlayers::Mix(uint64_t a, uint64_t b) {
    uint64_t x = a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    return x;
}

int GeneratedPlayers::Below(uint64_t seed, int range) {
    // A range of 0 or less gives 0, which also keeps the remainder from dividing by zero.
    return range <= 0 ? 0 : static_cast<int>(Mix(seed, 7) % static_cast<uint64_t>(range));
}

std::string GeneratedPlayers::Name(uint64_t seed) {
    static constexpr std::array<const char*, 24> Starts{"ta", "mi", "ko", "ve", "lu", "sa", "ri", "no",
                                                        "da", "pe", "fi", "zo", "ba", "ke", "lo", "ma",
                                                        "ni", "ro", "su", "te", "vi", "ya", "ga", "he"};
    static constexpr std::array<const char*, 16> Ends{"ren", "la", "mo",  "nix", "ra",  "do", "lin", "sa",
                                                      "ko",  "ta", "vin", "ber", "lie", "no", "ric", "ya"};
    std::string name = Starts[static_cast<size_t>(Below(seed, Starts.size()))];
    // About half the seeds get a second starting syllable. The offsets 1 to 3 give the choices
    // separate draws from one seed.
    if (Below(seed + 1, 2) == 1) name += Starts[static_cast<size_t>(Below(seed + 2, Starts.size()))];
    name += Ends[static_cast<size_t>(Below(seed + 3, Ends.size()))];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace hv::standins
