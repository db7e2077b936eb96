/*
 * Keeps a stock of lives that refills over time, with a period of unlimited lives beside it. Each
 * has a wall-clock end time, which is saved, and a remaining span, which OnTick counts down by a
 * second. EarlyInit must read the limits before Init or a recalculation runs. Changes of the stock
 * go through SaveProgress, which LivesManager turns into a server request, except where the stock
 * is set outright, as in UpdateData.
 */
#include "map/progress/LivesManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/shell/IApplication.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::map {
namespace {

DateTime Now() { return TimeHelper::UtcNow(); }
constexpr DateTime NoUnlimitedLives{};
constexpr TimeSpan Second = DateOptions::Second;

}  // namespace

std::string LivesSaveDTO::ToString() const {
    return fmt::format(" - Life Save - \nlives count : {}\nnew life receive time : {}\nunlim lives end time : {}",
                       LivesCount, NewLifeReceiveTime.Ticks, UnlimLivesEndTime.Ticks);
}

void BaseLivesManager::EarlyInit() {
    const persistence::ConfigJson& config = _localDataManager->Config();
    _maxLivesCount = config.maxLives;
    _lifeRegenerationTime = config.singleLifeTimeRegeneration;
    _unlimitedLivesMaxSeconds = std::chrono::days(config.maxUnlimLivesDurationDays);
    if (!CanRegenerate()) {
        DebugLogger::LogError("The interval of a life's regeneration is not above zero; lives stay full",
                              LogTags::Configs);
    }
    OnEarlyInitEvent.Invoke(*this);
}

void BaseLivesManager::Init() {
    // A reset is finished here because the maximum is known only after EarlyInit. The remaining
    // span is left alone: full lives do not count down, and AddLives starts it afresh when one is
    // spent.
    if (_isNeedToReset) {
        _livesCount = _maxLivesCount;
        _newLifeReceiveTime = Now() + _lifeRegenerationTime;
        _isNeedToReset = false;
    }
    if (!CanRegenerate()) FillLives();
    if (_timer) _timer->ONE_SECOND_TICK.Add(this, &BaseLivesManager::OnTick);
    if (_applicationBehaviour) _applicationBehaviour->RESUME.Add(this, &BaseLivesManager::OnApplicationResume);
}

// Sets the stock without SaveProgress, so nothing is reported; both forms of the wait restart at a
// whole interval.
void BaseLivesManager::FillLives() {
    _livesCount = _maxLivesCount;
    _newLifeReceiveTime = Now() + _lifeRegenerationTime;
    _receiveNewLifeTimeLeft = _lifeRegenerationTime;
}

bool BaseLivesManager::IsUnlimitedLives() const { return _unlimitedLivesEndTime > Now(); }

TimeSpan BaseLivesManager::UnlimitedLivesTimeLeft() const {
    return IsUnlimitedLives() ? _unlimitedLivesTimeLeft : TimeSpan::zero();
}

void BaseLivesManager::AddLives(int addCount) {
    // Unlimited lives cover losses, while gains still go into the stock.
    if (addCount < 0 && IsUnlimitedLives()) return;
    const int old = _livesCount;
    _livesCount = std::clamp(old + addCount, 0, _maxLivesCount);
    // The wait restarts when the stock was full or becomes full. With a maximum of 5, going from 5
    // to 4 starts a whole interval, but from 4 to 3 the running wait goes on, so a second loss
    // does not delay the next life.
    if (_livesCount >= _maxLivesCount || old >= _maxLivesCount) {
        _newLifeReceiveTime = Now() + _lifeRegenerationTime;
        _receiveNewLifeTimeLeft = _lifeRegenerationTime;
    }
    if (_livesCount != old) {
        SaveProgress(_livesCount - old);
        OnChange.Invoke();
    }
}

void BaseLivesManager::AddUnlimLives(int seconds) {
    // New time is added to what is left: 600 seconds left and 1800 more give 2400.
    // UnlimitedLivesTimeLeft gives zero once the period is over, so a stale remainder is not
    // carried in.
    _unlimitedLivesTimeLeft = UnlimitedLivesTimeLeft() + seconds * Second;
    _unlimitedLivesEndTime = Now() + _unlimitedLivesTimeLeft;
    OnChange.Invoke();
}

void BaseLivesManager::OnTick() {
    bool changed = false;
    if (IsUnlimitedLives()) changed = RecalculateInfinityLivesTimer();
    // Handing changed through keeps a change that the unlimited timer has just made. Regeneration
    // goes on during unlimited lives.
    if (!IsFullLives()) changed = RecalculateLivesTimer(changed);
    if (changed) OnChange.Invoke();
    OnTimerChange.Invoke();
}

bool BaseLivesManager::RecalculateInfinityLivesTimer() {
    _unlimitedLivesTimeLeft -= Second;
    if (_unlimitedLivesTimeLeft > TimeSpan::zero()) return false;
    // The game clock ends them: a device clock set ahead would keep them for ever.
    _unlimitedLivesEndTime = Now();
    _unlimitedLivesTimeLeft = TimeSpan::zero();
    OnChange.Invoke();
    return true;
}

bool BaseLivesManager::RecalculateLivesTimer(bool isUpdated) {
    if (!CanRegenerate()) {
        FillLives();
        return true;
    }
    _receiveNewLifeTimeLeft -= Second;
    if (_receiveNewLifeTimeLeft >= TimeSpan::zero()) return isUpdated;
    const int old = _livesCount;
    _livesCount = std::min(old + 1, _maxLivesCount);
    _receiveNewLifeTimeLeft = _lifeRegenerationTime;
    _newLifeReceiveTime = Now() + _lifeRegenerationTime;
    SaveProgress(_livesCount - old);
    return true;
}

void BaseLivesManager::RecalculateLivesCount() {
    const DateTime now = Now();
    _unlimitedLivesTimeLeft = IsUnlimitedLives() ? _unlimitedLivesEndTime - now : TimeSpan::zero();
    if (!CanRegenerate()) {
        FillLives();
        OnChange.Invoke();
        return;
    }
    int count = 0;
    if (now > _newLifeReceiveTime) {
        // The elapsed time is measured from the start of the wait that was running. With an
        // interval of 30 minutes and a life due at 12:00, at 12:50 it is 80 minutes: two lives are
        // counted, 20 minutes remain, and the next life is due in 10, at 13:00.
        TimeSpan elapsed = now - (_newLifeReceiveTime - _lifeRegenerationTime);
        while (elapsed > _lifeRegenerationTime) {
            elapsed -= _lifeRegenerationTime;
            ++count;
        }
        _receiveNewLifeTimeLeft = _lifeRegenerationTime - elapsed;
        _newLifeReceiveTime = now + _receiveNewLifeTimeLeft;
    } else {
        // The next life is never due more than one interval ahead, unless the device's clock went back. A clock set
        // back by less than an interval, as when it is corrected, leaves the wait longer by as much and costs nothing;
        // a life is taken only for each whole interval beyond that, which a clock moved ahead and then back earned.
        TimeSpan left = _newLifeReceiveTime - now;
        // With an interval of 30 minutes and a life 100 minutes ahead, two passes leave 40 minutes
        // and a count of -2; 60 minutes or less costs nothing.
        while (left > 2 * _lifeRegenerationTime) {
            left -= _lifeRegenerationTime;
            _newLifeReceiveTime = _newLifeReceiveTime - _lifeRegenerationTime;
            --count;
        }
        _receiveNewLifeTimeLeft = left;
    }
    // AddLives clamps to the maximum and restarts the wait when the stock is full, so a long pause
    // cannot store up lives. During unlimited lives it ignores a negative count.
    BaseLivesManager::AddLives(count);
    OnChange.Invoke();
}

void BaseLivesManager::UpdateData(int lastLifeRegenerationSecondsLeft, int unlimLivesSecondsLeft) {
    const DateTime now = Now();
    if (lastLifeRegenerationSecondsLeft < 1 || !CanRegenerate()) {
        FillLives();  // Full on the server: full here, at once, and nothing to report.
    } else {
        // The seconds run until the stock is full, so each interval begun is a missing life. With
        // a maximum of 5, an interval of 1800 and 4000 seconds left, t goes to 2200, 400 and
        // -1400: three are missing, two remain, and the next is due in 1800 - 1400 = 400 seconds.
        TimeSpan t = lastLifeRegenerationSecondsLeft * Second;
        int missing = 0;
        while (t > TimeSpan::zero()) {
            t -= _lifeRegenerationTime;
            ++missing;
        }
        _livesCount = std::max(0, _maxLivesCount - missing);
        if (IsFullLives()) {
            FillLives();
        } else {
            _newLifeReceiveTime = now + _lifeRegenerationTime + t;
            _receiveNewLifeTimeLeft = _lifeRegenerationTime + t;
        }
    }
    // A negative or oversized span is cut to between zero and the configured maximum.
    const TimeSpan unlimited = std::clamp(unlimLivesSecondsLeft * Second, TimeSpan::zero(), _unlimitedLivesMaxSeconds);
    _unlimitedLivesEndTime = unlimited > TimeSpan::zero() ? now + unlimited : NoUnlimitedLives;
    _unlimitedLivesTimeLeft = unlimited;
}

bool LivesManager::IsLoseWarningAvailable() const {
    if (IsUnlimitedLives()) return false;
    return !_hillClimbManager || !_hillClimbManager->IsHillClimbGame();
}

std::optional<level::WarningData> LivesManager::LoseWarningData() {
    return level::WarningData{.Message = "TXT_LEVEL_QUIT_LOSE_LIFE"};
}

shell::AsyncSpritePtr LivesManager::Icon() {
    return _spriteManager ? _spriteManager->GetSpriteSkin("ICON_LIVES") : nullptr;
}

void LivesManager::SaveProgress(int changedValueAmount) {
    if (changedValueAmount == 0) return;
    if (_manageableTaskScheduler && _injector) {
        _manageableTaskScheduler->QueueTask(
            std::make_shared<persistence::LivesChangedRequestTask>(*_injector, changedValueAmount));
    }
    OnChange.Invoke();
}

void LivesManager::Reset() {
    _isNeedToReset = true;
    _unlimitedLivesEndTime = NoUnlimitedLives;
    _receiveNewLifeTimeLeft = TimeSpan::zero();
    _unlimitedLivesTimeLeft = TimeSpan::zero();
}

persistence::SaveRecord LivesManager::GetSaveDTO() {
    return LivesSaveDTO{.LivesCount = _livesCount,
                        .NewLifeReceiveTime = _newLifeReceiveTime,
                        .UnlimLivesEndTime = _unlimitedLivesEndTime};
}

void LivesManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<LivesSaveDTO>();
    if (!record) return Reset();
    const DateTime now = Now();
    _livesCount = record->LivesCount;
    _newLifeReceiveTime = record->NewLifeReceiveTime;
    _unlimitedLivesEndTime = record->UnlimLivesEndTime;
    if (_unlimitedLivesEndTime > now) {
        _unlimitedLivesTimeLeft = _unlimitedLivesEndTime - now;
    } else {
        _unlimitedLivesTimeLeft = TimeSpan::zero();
        _unlimitedLivesEndTime = NoUnlimitedLives;
    }
    // Negative when the life came due after the save was made. RecalculateLivesCount works from
    // the end times and gives the lives of the whole gap, up to the maximum, where a tick would
    // give one.
    _receiveNewLifeTimeLeft = _newLifeReceiveTime - now;
}

}  // namespace hv::map
