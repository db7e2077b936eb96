#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/events/ITopScoresManager.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/IHandleNickNameManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The golden-ticket league with what the map, the level and the HUD need of it.
class IKestruneTopScoresManager : public virtual ITopScoresManager,
                                  public virtual ui::IHUDIconPresentedManager,
                                  public virtual level::ILoseWarningManager,
                                  public virtual level::IPreLevelWarningManager,
                                  public virtual services::IHandleNickNameManager {
public:
    /// The state in lines, for the testers' panel.
    virtual std::string TextSummary() const = 0;
    /// Whether a launch has shown the running league's welcome, which comes once a league and then from the icon.
    virtual bool IsWelcomeShown() const = 0;
    virtual void ReportWelcomeShown() = 0;
};

/// The golden-ticket league's road to the game server. A call of a kind whose request is still out is dropped.
class ITopScoresDAO : public virtual Injectable {
public:
    /// With the first running event's id and seconds left; 0 and 0 after a failure.
    virtual void GetEventActivity(std::function<void(int64_t eventId, int64_t secondsLeft)> callback) = 0;
    virtual bool IsEventActivityReceived() const = 0;
    /// Sends the server dictionary, which holds the entered event's id.
    virtual void SetEventActivity() = 0;
    /// With the tickets still unsent (all of them after a failure) and the new place (0 after a failure).
    virtual void AddTickets(int64_t eventId, int count,
                            std::function<void(int ticketsLeft, int position)> callback) = 0;
    /// With the server's marks (none after a failure).
    virtual void GetEventRewards(
        std::function<void(const std::optional<persistence::TopScoresRewardsMap>&)> callback) = 0;
    virtual bool IsEventRewardsReceived() const = 0;
    /// Marks every waiting reward handed out, under the request id that the outbox gave the mark; with `isDone` false
    /// only when the request was aborted, and `isAnswered` when the server answered (`IOutbox`).
    virtual void SetRewardsDispatched(const std::string& requestId,
                                      std::function<void(bool isDone, bool isAnswered)> callback) = 0;
    /// With the padded league; none after a failure or for an incomplete answer.
    virtual void GetLeague(int64_t eventId,
                           std::function<void(const std::optional<persistence::TopScoresLeague>&)> callback) = 0;
};

}  // namespace hv::events
