#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "clans/models/ClanModels.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::services {
class IAnalyticManager;
}

namespace hv::clans {

enum class EnergyAskAvailableStateType { None = 0, Enabled = 1, Disabled = 2 };

/// The team's events for the game's analytics, with the team's figures. The hub's join and leave events follow the
/// reports here, but only where the player's own team changes.
class CSAnalytics {
public:
    /// The game's analytics are enrolled on `owner`, which the injector fills; `joined` and `left` hear the player's
    /// own team change.
    CSAnalytics(Injectable& owner, std::function<void()> joined, std::function<void()> left)
        : _analytics{&owner}, _joined(std::move(joined)), _left(std::move(left)) {}
    services::IAnalyticManager& Manager() const { return *_analytics; }

    static EnergyAskAvailableStateType ConvertTimeToEnergyAskAvailableState(int64_t ms) {
        return ms >= 1 ? EnergyAskAvailableStateType::Enabled : EnergyAskAvailableStateType::Disabled;
    }
    /// "None", "Open" or "Closed".
    static std::string TypeToString(OpenType type);
    /// The length of the member list, 0 without one.
    static int MembersCount(const CSClanModel& clan);

    void LifeAsk(const CSClanModel& clan) { EnergyAsk(clan); }
    void EnergyAsk(const CSClanModel& clan);
    void EnergySend(const CSClanModel& clan);
    void EnergyUse();
    void CreateOrEditTeam(const CSClanModel& clan, int goldSpend);
    /// The player's own join of an open team: the join event and the first join's reward follow.
    void JoinTeam(const CSClanModel& clan);
    void RequestToJoin(const CSClanModel& clan);
    void EnergyAskAvailable(int teamId);
    /// Reports that asking for lives turned available or not, from the time left until the next ask; a report
    /// that says what the last one said is left out.
    void EnergyAskAvailableAfter(int64_t timeMilliseconds, int teamId);
    /// The leader's answer to a join request; the leader's own team is unchanged, so no join event.
    void PrivatJoin(const CSClanModel& clan, bool isAccept);
    /// A leave, own or a removal; only the own leave raises the leave event.
    void LeaveTeam(const CSClanModel& clan, bool isKick);
    void WindowOpen(const std::string& windowName);
    void RewardCollect(int coinAmount);

    EnergyAskAvailableStateType EnergyAskAvailableState = EnergyAskAvailableStateType::None;

private:
    Inject<services::IAnalyticManager> _analytics;
    std::function<void()> _joined;
    std::function<void()> _left;
};

// The team window's small utilities, apart from the window's own.
namespace util {

/// A countdown, single or looping, that can turn a fade-in into the matching fade-out.
class CSTimer {
public:
    CSTimer(float duration, std::function<void()> onTimer) : _onTimer(std::move(onTimer)) { SetDuration(duration); }
    CSTimer(float duration, bool loop) : isLoop(loop) { SetDuration(duration); }

    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = std::max(value, 0.0F); }
    bool Enable() const { return _enable; }
    void SetEnable(bool value);
    /// 0 at the start of a period, 1 at its end.
    float Progress() const;
    void Update(float seconds);
    void Reset(float newDuration);
    /// The elapsed share of the period becomes the remaining one: a fade-in turns into the matching fade-out.
    void ToggleProgress(float newInterval);
    float CurrentTime() const { return _currentTime; }

    bool isLoop = false;

private:
    std::function<void()> _onTimer;
    float _currentTime = 0;
    bool _enable = false;
    float _duration = 0;
};

/// Float comparisons with the team window's tolerance.
struct MathHelper {
    static constexpr float FLOAT_TOLLERANCE = 0.0005F;
    static bool IsFloatZero(float v) { return -FLOAT_TOLLERANCE < v && v < FLOAT_TOLLERANCE; }
    static bool IsFloatNotZero(float v) { return !IsFloatZero(v); }
    static bool AreFloatsEqual(float a, float b) { return IsFloatZero(a - b); }
    static bool AreFloatsNotEqual(float a, float b) { return !AreFloatsEqual(a, b); }
};

}  // namespace util

}  // namespace hv::clans
