/*
 * Turns team happenings into calls on the game's analytics manager, with the figures taken from
 * the team model, and runs the owner's join and leave callbacks after the report when the player's
 * own team changes. The second part is a countdown timer that moves only when its owner passes
 * elapsed seconds to Update. The two parts share no state.
 */
#include "clans/hub/CSAnalytics.hpp"

#include <algorithm>

#include "contracts/services/IAnalyticManager.hpp"

namespace hv::clans {

std::string CSAnalytics::TypeToString(OpenType type) {
    switch (type) {
        case OpenType::Open: return "Open";
        case OpenType::Closed: return "Closed";
        default: return "None";
    }
}

int CSAnalytics::MembersCount(const CSClanModel& clan) {
    return clan.PlayerList ? static_cast<int>(clan.PlayerList->size()) : 0;
}

void CSAnalytics::EnergyAsk(const CSClanModel& clan) { _analytics->ClanSystemLifeAsk(clan.ClanId, MembersCount(clan)); }

void CSAnalytics::EnergySend(const CSClanModel& clan) {
    _analytics->ClanSystemLifeSend(clan.ClanId, MembersCount(clan));
}

void CSAnalytics::EnergyUse() { _analytics->ClanSystemLifeUse(); }

void CSAnalytics::CreateOrEditTeam(const CSClanModel& clan, int goldSpend) {
    _analytics->ClanSystemCreateTeam(clan.ClanId, goldSpend, MembersCount(clan), clan.NecessaryLevel, clan.Name,
                                     TypeToString(clan.Type));
}

void CSAnalytics::JoinTeam(const CSClanModel& clan) {
    _analytics->ClanSystemJoinTeam(clan.ClanId, clan.Stars, clan.Size);
    if (_joined) _joined();
}

void CSAnalytics::RequestToJoin(const CSClanModel& clan) {
    _analytics->ClanSystemRequestToJoin(clan.ClanId, clan.Stars, TypeToString(clan.Type), MembersCount(clan));
}

void CSAnalytics::EnergyAskAvailable(int teamId) { _analytics->ClanSystemLifeAskAvailable(teamId); }

void CSAnalytics::EnergyAskAvailableAfter(int64_t timeMilliseconds, int teamId) {
    const EnergyAskAvailableStateType state = ConvertTimeToEnergyAskAvailableState(timeMilliseconds);
    // The state starts as None, which the conversion never returns, so a first call gets through.
    // After that, 5000 ms followed by 3000 ms are both Enabled and make one report, and 0 ms then
    // makes the next.
    if (state == EnergyAskAvailableState) return;
    EnergyAskAvailableState = state;
    EnergyAskAvailable(teamId);
}

void CSAnalytics::PrivatJoin(const CSClanModel& clan, bool isAccept) {
    _analytics->ClanSystemPrivatJoin(clan.ClanId, clan.Stars, TypeToString(clan.Type), MembersCount(clan),
                                     isAccept ? 1 : 0);
    // The leader's own team is unchanged: no join event, and no first join's reward, which is the newcomer's.
}

void CSAnalytics::LeaveTeam(const CSClanModel& clan, bool isKick) {
    _analytics->ClanSystemLeaveTeam(clan.ClanId, clan.Stars, TypeToString(clan.Type), isKick ? 1 : 0,
                                    MembersCount(clan));
    if (!isKick && _left) _left();
}

void CSAnalytics::WindowOpen(const std::string& windowName) { _analytics->ClanSystemWindowOpen(windowName); }

void CSAnalytics::RewardCollect(int coinAmount) { _analytics->ClanSystemRewardCollect(coinAmount); }

// ---------------------------------------------------------------------------------------------------------------

namespace util {

void CSTimer::SetEnable(bool value) {
    if (value == _enable) return;
    if (!value) {
        _enable = false;
        return;
    }
    // A zero period leaves the timer off; a looping one would otherwise fire on every update.
    if (MathHelper::IsFloatZero(_duration)) return;
    _enable = true;
    _currentTime = _duration;
}

float CSTimer::Progress() const {
    if (MathHelper::IsFloatZero(_duration)) return 0;
    return std::clamp(1.0F - _currentTime / _duration, 0.0F, 1.0F);
}

void CSTimer::Update(float seconds) {
    if (!_enable) return;
    _currentTime -= seconds;
    if (_currentTime > 0) return;
    if (isLoop) {
        // Adding the period keeps the overshoot: with a period of 1 and 0.2 left, a step of 0.5
        // gives -0.3 and then 0.7.
        _currentTime += _duration;
    } else {
        _enable = false;
    }
    // Called last, so the callback may enable a single timer again: by now it is off, and
    // SetEnable does not return early.
    if (_onTimer) _onTimer();
}

void CSTimer::Reset(float newDuration) {
    // Turning it off first matters, as SetEnable(true) on a running timer returns without
    // refilling the time.
    SetEnable(false);
    SetEnable(true);
    if (newDuration > 0 && newDuration < _currentTime) _currentTime = newDuration;
}

void CSTimer::ToggleProgress(float newInterval) {
    const float p = std::clamp(1.0F - Progress(), 0.0F, 1.0F);
    if (MathHelper::AreFloatsNotEqual(newInterval, -1.0F)) SetDuration(newInterval);
    // With a period of 2 and 0.5 left, progress is 0.75, p is 0.25 and the time left becomes 1.5.
    _currentTime = (1.0F - p) * _duration;
}

}  // namespace util

}  // namespace hv::clans
