/*
 * Packs a level's attempt counters into a string of fixed-width digit groups and unpacks them
 * again. The text does not name the mechanics; a group's position stands for them. Both directions
 * therefore agree only while EnumValues yields the enumerators as 0, 1, 2 and so on.
 */
#include "contracts/map/MapPointUtil.hpp"

#include <fmt/format.h>
#include <algorithm>
#include "platform/core/Strings.hpp"

namespace hv::map {

namespace {

constexpr size_t CountWidth = 2;
constexpr size_t GroupWidth = 2 * CountWidth;
constexpr int LargestCount = 99;

// The clamp keeps the width at two digits: 120 gives "99" and -3 gives "00". A third digit would
// shift all later groups.
std::string WriteCount(int count) { return fmt::format("{:02}", std::clamp(count, 0, LargestCount)); }
int ReadCount(std::string_view digits) { return ParseNumber<int>(digits).value_or(0); }

}  // namespace

std::string MapPointUtil::Encode(const std::vector<MapPointAttemps>& attempts) {
    std::string text;
    for (const AttemptMechanics mechanics : EnumValues<AttemptMechanics>()) {
        const auto found = std::ranges::find(attempts, mechanics, &MapPointAttemps::Mechanics);
        // Absent mechanics still get a group, which holds the place of those after it. Of
        // duplicates, the first counts.
        const MapPointAttemps counter = found == attempts.end() ? MapPointAttemps() : *found;
        text += WriteCount(counter.Current) + WriteCount(counter.Completed);
    }
    return text;
}

std::vector<MapPointAttemps> MapPointUtil::DecodeAttempts(std::string_view text) {
    std::vector<MapPointAttemps> attempts;
    if (text.size() % GroupWidth != 0) return attempts;
    for (const std::string_view group : Split(text, GroupWidth)) {
        // The size before the push is the group's index: a leading "0302" becomes mechanics 0 with
        // 3 attempts and 2 completions.
        attempts.push_back({static_cast<AttemptMechanics>(attempts.size()), ReadCount(group.substr(0, CountWidth)),
                            ReadCount(group.substr(CountWidth))});
    }
    return attempts;
}

std::vector<std::string_view> MapPointUtil::Split(std::string_view text, size_t chunkSize) {
    std::vector<std::string_view> chunks;
    // A chunk size of 0 would never shorten the text, so it yields no chunks. The chunks are views
    // into the caller's text and must not outlive it.
    for (; chunkSize > 0 && text.size() >= chunkSize; text.remove_prefix(chunkSize))
        chunks.push_back(text.substr(0, chunkSize));
    return chunks;
}

}  // namespace hv::map
