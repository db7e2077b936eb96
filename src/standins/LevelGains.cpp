#include "standins/LevelGains.hpp"

#include <algorithm>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::standins::LevelGains {
namespace {

/// The configuration of that name that the game plays by: the servers' published copy, or else the built one. Null
/// when neither can be read.
Value ConfigurationOf(const ServerState& state, std::string_view name) {
    try {
        if (const auto published = PublishedFile(state, "config/" + std::string(name) + ".json"))
            return Value::ParseJson(files::Read(*published));
    } catch (const std::exception&) {
        // The game passes over a copy that it cannot read, and so do the servers.
    }
    const auto built = Resources::ReadJson(ResourceKind::Config, name);
    return built ? *built : Value();
}

int64_t WholeOr(const Value* value, int64_t fallback) {
    return value && value->IsInteger() ? value->AsInt64() : fallback;
}

}  // namespace

int64_t MostTickets(const ServerState& state) {
    const Value config = ConfigurationOf(state, persistence::LocalPathConstants::TOP_SCORES);
    int64_t most = 0;
    if (const Value* cups = config.IsObject() ? config.Find("cups") : nullptr; cups && cups->IsArray()) {
        for (const Value& cup : cups->Items())
            if (cup.IsObject()) most = std::max(most, WholeOr(cup.Find("ticketsCount"), 0));
    }
    return most;
}

int64_t MostRushPoints(const ServerState& state) {
    const Value config = ConfigurationOf(state, persistence::LocalPathConstants::ROYAL_RUSH);
    // The game counts one point a step when the file names none.
    return std::max<int64_t>(1, WholeOr(config.IsObject() ? config.Find("winTicketsCount") : nullptr, 1));
}

int Held(int64_t sum) { return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)); }

}  // namespace hv::standins::LevelGains
