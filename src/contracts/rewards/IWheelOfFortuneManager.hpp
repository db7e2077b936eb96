#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/rewards/WheelOfFortuneConfig.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::rewards {

enum class WheelOfFortuneState { NotAvailable, FreeSpinIsAvailable, FreeSpinSpent, PaidSpinIsAvailable, SpinsAreSpent };
HV_ENUM(WheelOfFortuneState, NotAvailable, FreeSpinIsAvailable, FreeSpinSpent, PaidSpinIsAvailable, SpinsAreSpent)

/// The wheel of fortune. Its server record is a DailyBonusDTO.
class IWheelOfFortuneManager : public virtual persistence::ISavableManager,
                               public virtual persistence::IServerSavableManager,
                               public virtual game::IInitializeManager {
public:
    virtual WheelOfFortuneState State() const = 0;
    virtual bool IsFreeSpinAvailable() const = 0;
    virtual bool IsPaidSpinAvailable() const = 0;
    virtual bool IsAdsSpinAvailable() const = 0;
    /// Whether the sectors show their chances.
    virtual bool IsDebugMode() const = 0;
    virtual TimeSpan FreeSpinCooldown() const = 0;
    /// The kind of the last spin, and the spins of each kind made so far.
    virtual SpinType LastMadeSpin() const = 0;
    virtual int FreeSpinsCount() const = 0;
    virtual int PaidSpinsCount() const = 0;
    /// The bank's product of a paid spin, when one is for sale now.
    virtual std::optional<economy::BankProductItem> Pack() const = 0;
    /// Chooses the paid wheel for the player's level.
    virtual void UpdateSpinConfigIndex() = 0;
    /// Spins and grants the prize: the sector won, or -1 when the spin could not be paid for.
    virtual int TryMakeSpin(SpinType type) = 0;
    /// The wheel in force for the type; none when no wheel suits the player's level.
    virtual std::optional<LevelIntervalConfig> GetIntervalConfig(SpinType type) = 0;
    /// The chances of each sector once so many spins have been made.
    virtual std::vector<float> GetAppropriateProbabilities(const LevelIntervalConfig& config,
                                                           int doneSpinsCount) const = 0;
    /// Whether the store product is the paid spin that may be offered now.
    virtual bool IsProductAvailable(const std::string& googlePlayId, const std::string& appStoreId) = 0;
    /// What testers read of it.
    virtual std::string ToString() const = 0;

    /// Each second of the free spin's countdown.
    OneListener<> OnTimerChange;
    /// Where the last paid spin was bought from, for its analytics.
    economy::BankTransactionLocations TransactionLocationCached = economy::BankTransactionLocations::None;
};

}  // namespace hv::rewards
