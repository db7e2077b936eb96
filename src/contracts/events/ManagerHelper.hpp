#pragma once

#include <cstdint>
#include <string>

#include "contracts/events/IEventManager.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::events {

/// Time left of an event, from its end in Unix seconds. An event is over from its end second on; an end of 0 is over.
struct ManagerHelper {
    static int64_t Now() { return TimeHelper::UtcTimestamp(); }

    /// Negative once the event is over.
    static int64_t ExpireTime(const IEventManager& manager) { return manager.EventExpireTS() - Now(); }
    static bool IsExpired(const IEventManager& manager) { return ExpireTime(manager) <= 0; }
    /// Both times cut to 32 bits first; may be negative.
    static int ExpireTimeInTotalSeconds(const IEventManager& manager) {
        return static_cast<int>(static_cast<int32_t>(manager.EventExpireTS()) - static_cast<int32_t>(Now()));
    }
    /// Whole hours, but 1 while less than an hour and more than nothing is left; never negative.
    static int ExpireTimeInHours(const IEventManager& manager) { return HoursLeft(ExpireTimeInTotalSeconds(manager)); }
    /// The same rule for any count of seconds left; the daily task and Hill Climb use it too.
    static int HoursLeft(int seconds) {
        const int hours = static_cast<int>(static_cast<float>(seconds) * (1.0f / 3600.0f));
        if (hours > 0) return hours;
        return seconds > 0 ? 1 : 0;
    }

    /// The sprite whose name `converter` gives for `id`, or none for an empty name, which asks the sprites nothing.
    template <class TSprites, class TId, class TConverter>
    static auto GetSprite(TSprites& sprites, const TId& id, TConverter&& converter)
        -> decltype(sprites.GetSprite(std::string(), std::string(), false)) {
        const std::string name = converter(id);
        if (name.empty()) return nullptr;
        return sprites.GetSprite(name, {}, false);
    }
};

}  // namespace hv::events
