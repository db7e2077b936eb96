#pragma once

#include <optional>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::rewards {

enum class WheelSpinType { Default, Free, Paid, Ads };

enum class WheelOfFortuneState { NotAvailable, FreeSpinIsAvailable, FreeSpinSpent, PaidSpinIsAvailable, SpinsAreSpent };

/// The wheel of fortune. Its server record is a DailyBonusDTO.
class IWheelOfFortuneManager : public virtual persistence::ISavableManager,
                               public virtual persistence::IServerSavableManager,
                               public virtual game::IInitializeManager {
public:
    virtual WheelOfFortuneState State() const = 0;
    virtual bool IsFreeSpinAvailable() const = 0;
    virtual TimeSpan FreeSpinCooldown() const = 0;
    /// The kind of the last spin, and the spins of each kind made so far.
    virtual WheelSpinType LastMadeSpin() const = 0;
    virtual int FreeSpinsCount() const = 0;
    virtual int PaidSpinsCount() const = 0;
    /// The bank's product of a paid spin, when one is for sale now.
    virtual std::optional<economy::BankProductItem> Pack() const = 0;

    /// Where the last paid spin was bought from, for its analytics.
    economy::BankTransactionLocations TransactionLocationCached = economy::BankTransactionLocations::None;
};

}  // namespace hv::rewards
