#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/records/Fields.hpp"

namespace hv::economy {

enum class PackType { Free = 0, Discount = 1 };
HV_ENUM(PackType, Free, Discount)

struct MultiOfferReward {
    GeneralItemId Type = GeneralItemId::None;
    int Amount = 0;
    /// Of a coin reward: which of the bundle pictures stands for it.
    int IconCode = 0;
};
HV_RECORD(MultiOfferReward, (), (Type, Amount, IconCode))

struct MultiOfferItem {
    /// The multi-offer product of the bank that sells it; empty for the free item.
    std::string Id;
    PackType Type = PackType::Free;
    std::vector<MultiOfferReward> Rewards;
    std::string PriceWO;
    /// In whole per cent, as digits.
    std::string DiscountFor;
};
HV_RECORD(MultiOfferItem, (), (Id, Type, Rewards, PriceWO, DiscountFor))

/// The state of an item as the window shows it.
enum class MultiOfferItemState { Free = 0, Buy = 1, Done = 2 };
HV_ENUM(MultiOfferItemState, Free, Buy, Done)

/// The multi-offer's sequence of packs of three items: what is on offer, what was bought, and its timers.
class IMultiOfferManager : public virtual Injectable {
public:
    virtual bool IsAvailable() const = 0;
    virtual bool IsActive() const = 0;
    virtual int64_t ExpireTimeStamp() const = 0;
    /// The pack on offer, counted from 1.
    virtual int PackId() const = 0;
    virtual std::optional<MultiOfferReward> ExtraBonus() const = 0;
    /// Bought or claimed items of the three.
    virtual int CurrentProgress() const = 0;
    virtual int TotalProgress() const = 0;
    virtual bool IsFreeAvailable() const = 0;
    /// In per cent.
    virtual int MaxDiscount() const = 0;
    /// The pack is complete and starts again once its window has closed.
    virtual bool IsPendingResetActivity() const = 0;
    virtual void RequestActivity() = 0;
    virtual void ResetActivity() = 0;
    virtual void HandlePackBought(const std::string& id) = 0;
    /// The free item was claimed; without a video its own rewards are granted too.
    virtual void ApplyFreePack(const std::string& itemId, bool grantRewards) = 0;
    virtual void ApplyExtraBonus() = 0;
    virtual bool TryGetPack(std::vector<MultiOfferItem>& items) const = 0;
    virtual MultiOfferItemState GetPackType(const std::string& id) const = 0;
    virtual std::optional<DataPrice> GetDataPrice(const std::string& id) const = 0;
    virtual void ReportGameLose() = 0;
    virtual int GetRemainingHours() const = 0;

    /// All three items are bought; the extra bonus follows.
    OneListener<> OnComplete;
    OneListener<> OnPackBought;
    OneListener<> OnTimeOver;
};

/// The multi-offer. It gives a MultiOffersDTO; given any other record, it reads the server dictionary.
class IKestruneMultiOfferManager : public virtual IMultiOfferManager,
                                   public virtual persistence::ISavableManager,
                                   public virtual persistence::IServerSavableManager,
                                   public virtual game::IEarlyInitializeManager,
                                   public virtual game::IInitializeManager,
                                   public virtual ui::IHUDIconPresentedManager {
public:
    // For testers.
    virtual void CheatSetTimerToNow() = 0;
    virtual void CheatRequestActivity() = 0;
    virtual void CheatAddDayInstall() = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace hv::economy
