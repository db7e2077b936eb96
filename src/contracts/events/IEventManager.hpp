#pragma once

#include <cstdint>

#include "framework/injection/Inject.hpp"
#include "platform/records/Enum.hpp"

namespace hv::events {

enum class KestruneEvents { CrownRush, TreasureChest, GoldenTicket, HillClimb, TopTeam, RoyalRush };
HV_ENUM(KestruneEvents, CrownRush, TreasureChest, GoldenTicket, HillClimb, TopTeam, RoyalRush)

/// A timed event.
class IEventManager : public virtual Injectable {
public:
    /// The end of the current event, in Unix seconds.
    virtual int64_t EventExpireTS() const = 0;
    /// The player has entered the current event.
    virtual bool IsIntroduced() const = 0;
    /// The event may run for this player at all.
    virtual bool IsAvailable() const = 0;
    /// It runs for the player now and is to be shown.
    virtual bool IsActive() const = 0;

    /// Sends unsent progress, and fetches a new event when the current one is over.
    virtual void RequestActivity() = 0;
    virtual void ReportWin(int levelIndex) = 0;
    /// A level was lost, quit or abandoned.
    virtual void ReportLose(int levelIndex) = 0;
    virtual void ReportIntroduce() = 0;
};

}  // namespace hv::events
