/*
 * Passes the moments of a level on to analytics through OneListener events. Relay hooks a source
 * event to one of the raising methods, and each of those invokes its matching event. The relays
 * share one lifeline, so Dispose ends them together, while listeners on the events declared here
 * are not touched by it.
 */
#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/records/Enum.hpp"

namespace hv::engine {

enum class TypeFinishZirur2 { None, Fail, Complete, Quit, AppClose };
HV_ENUM(TypeFinishZirur2, None, Fail, Complete, Quit, AppClose)

/// The moments of a level to which analytics can listen.
class Zirur2AnalyticsEvents {
public:
    static Zirur2AnalyticsEvents& Instance();

    /// At the start of every level the host has the level's lists raise these, until Dispose at its end.
    template <class... Args>
    void Relay(OneListener<Args...>& from, void (Zirur2AnalyticsEvents::*raise)()) {
        // A relayed method takes no arguments, so OnLevelEnd, OnAddMoves and LevelComplete cannot
        // be hooked up this way and have to be called directly with their values.
        from.Add(&_relays, [this, raise] { (this->*raise)(); });
    }
    // Renewing the lifeline, where destroying it would need a new object, leaves this one ready
    // for the next level's Relay calls.
    void Dispose() { _relays.Renew(); }

    void OnTutorialAppeared() { OnLevelTutorialAppearedEvent.Invoke(); }
    void OnLevelStart() { OnLevelStartEvent.Invoke(); }
    void OnLevelAbilityStart() { OnLevelAbilityActivatedEvent.Invoke(); }
    void OnPowerUpCreate() { OnPowerUpCreatedEvent.Invoke(); }
    void OnAnimationSkip() { OnSkipAnimationEvent.Invoke(); }
    void OnLevelEnd(TypeFinishZirur2 result) { OnLevelEndResultEvent.Invoke(result); }
    void OnMoveUse() { OnMoveUseEvent.Invoke(); }
    void OnTutorialVictoryScreenOpenedStep() { OnTutorialVictoryScreenOpenedStepEvent.Invoke(); }
    void OnAddMoves(int movesCount, bool isReward) { OnAddMovesEvent.Invoke(movesCount, isReward); }
    void LevelComplete(int stars, int score) { OnLevelCompleteEvent.Invoke(stars, score); }
    void OnGoalsesChanged() { OnGoalsChangedEvent.Invoke(); }

    OneListener<> OnLevelTutorialAppearedEvent;
    OneListener<> OnLevelStartEvent;
    OneListener<> OnLevelAbilityActivatedEvent;
    OneListener<> OnPowerUpCreatedEvent;
    OneListener<> OnSkipAnimationEvent;
    OneListener<TypeFinishZirur2> OnLevelEndResultEvent;
    OneListener<> OnMoveUseEvent;
    OneListener<> OnTutorialVictoryScreenOpenedStepEvent;
    OneListener<int, bool> OnAddMovesEvent;
    OneListener<int, int> OnLevelCompleteEvent;
    OneListener<> OnGoalsChangedEvent;

private:
    // Handed to every subscription that Relay makes.
    Lifeline _relays;
};

}  // namespace hv::engine
