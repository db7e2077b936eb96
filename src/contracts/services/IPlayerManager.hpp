#pragma once

#include <cstdint>
#include <string>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::services {

/// The player's profile. Its server record is a std::vector of NameDTO. Setters do not raise OnChange: call
/// RaiseOnChanged after them.
class IPlayerManager : public virtual persistence::ISavableManager, public virtual persistence::IServerSavableManager {
public:
    /// The index of the highest open level.
    virtual int Level() const = 0;
    int VisibleLevel() const { return Level() + 1; }
    /// Only ever raises the level.
    virtual void SetLevel(int level) = 0;
    virtual void CheatSetLevel(int level, bool ignoreRaiseOnChange) = 0;
    /// While this is set, a new level is not reported to analytics.
    virtual void SetSilentAnalyticsLevelUp(bool isSilent) = 0;
    bool CanSkipFinalization() const { return Level() > 0; }

    virtual std::string PlayerId() const = 0;
    virtual int64_t DeviceId() const = 0;
    virtual bool IsPlayerBroad() const = 0;
    virtual bool IsPlayerSolvent() const = 0;
    bool IsPlayerDepositor() const { return IsPlayerSolvent(); }

    /// The name from the source that counts most: the settings, the social network, the team, the leaderboard.
    virtual std::string Name() const = 0;
    virtual bool IsNameDefault() const = 0;
    /// Returns the objection to the name, or an empty text when it was set.
    virtual std::string SetName(const std::string& name, persistence::NamesSource source, bool validate) = 0;

    void RaiseOnChanged() { OnChange.Invoke(); }

    /// Starts of the game, this one included.
    int SessionNumber = 0;
    /// Unix seconds.
    int64_t DayInstall = 0;
    int64_t LastSessionDate = 0;

    OneListener<> OnLevelUpEvent;
    OneListener<> OnCheatLevelUpEvent;
};

}  // namespace hv::services
