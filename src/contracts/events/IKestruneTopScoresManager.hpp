#pragma once

#include "contracts/events/IEventManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/IHandleNickNameManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

enum class TopScoresCup { GoldenCup = 10, SilverCup = 20, BronzeCup = 30, CrystalCup = 40 };

/// The golden-ticket league.
class IKestruneTopScoresManager : public virtual IEventManager,
                                  public virtual persistence::ISavableManager,
                                  public virtual game::IEarlyInitializeManager,
                                  public virtual game::IInitializeManager,
                                  public virtual ui::IHUDIconPresentedManager,
                                  public virtual level::ILoseWarningManager,
                                  public virtual level::IPreLevelWarningManager,
                                  public virtual services::IHandleNickNameManager {
public:
    virtual int PlayerPosition() const = 0;
    /// The place before the last change, which the event's windows animate from; testers set it.
    virtual int PreviousPlayerPosition() const = 0;
    virtual void SetPreviousPlayerPosition(int position) = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string TextSummary() const = 0;
    virtual bool IsPendingEventRewards() const = 0;
    /// Tickets of the last level wait to be shown.
    virtual bool IsLevelRewardWarningAvailable() const = 0;
    virtual TopScoresCup CompletedCup() const = 0;
    virtual int CompletedCupTicketsCount() const = 0;
    virtual int PendingCupTicketsCount() const = 0;
    /// Collects the rewards of a league that has ended, if there are any.
    virtual void TryUtilizeRewards() = 0;

    /// Won and not yet flown to the HUD.
    int TicketsToVisualize = 0;
};

}  // namespace hv::events
