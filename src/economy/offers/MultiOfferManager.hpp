#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::events {
class IServerDictionaryManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
class IBankAnalyticsManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::economy {

class IInventoryManager;
class IKestruneBankManager;
class IPromoPackManager;

struct MultiOfferPack {
    int ID = 0;
    /// Only the first three count towards the pack's completion.
    std::vector<MultiOfferItem> Items;
    /// The range, both ends included, of the player's highest purchase price for which the pack is chosen.
    float MinPaymentRangeValue = 0;
    float MaxPaymentRangeValue = 0;
    MultiOfferReward ExtraBonus;
    /// For a paying player: not earlier than this after the last purchase.
    int TimeSinceInSeconds = 0;
    /// How long the pack is on sale.
    int TimerInSeconds = 0;
};
HV_RECORD(MultiOfferPack, (),
          (ID, Items, MinPaymentRangeValue, MaxPaymentRangeValue, ExtraBonus, TimeSinceInSeconds, TimerInSeconds))

/// The file "MultiOfferConfig". Of it only the packs are read; the rest are the game's own settings.
struct MultiOfferConfig {
    std::vector<MultiOfferPack> Packs;

    bool IsEnabled() const { return true; }
    /// Hours since install before a player who never paid may get the offer.
    int ActivateDayInstall() const { return 4; }
    /// The rest of a player who never paid, after a pack.
    int InactiveTimeInSeconds() const { return 24 * 3600; }
    /// The starter pack that opens the offer to players who never paid.
    int DefaultStarterPackId() const { return 4; }
    /// The least rest of a paying player after a pack.
    int TimeBetweenActivation() const { return 24 * 3600; }
};
HV_RECORD(MultiOfferConfig, (), (Packs))

enum class MultiOfferMode { Active = 0, Inactive = 1 };
HV_ENUM(MultiOfferMode, Active, Inactive)

/// Flags of the first three items.
enum MultiOfferBoughtItems { None = 0, First = 1, Second = 2, Third = 4 };

struct MultiOfferSaveDTO {
    int64_t ExpireTimeStamp = 0;
    int64_t LastCompletedTimeStamp = 0;
    int LastPackId = 0;
    int BoughtItems = 0;
    MultiOfferMode Mode = MultiOfferMode::Inactive;
    std::map<std::string, bool> AnalyticsReportedPacks;
    bool IsStarterPack4Showed = false;
    bool IsPendingResetActivity = false;

    std::string ToString() const;
};
HV_RECORD(MultiOfferSaveDTO, (),
          (ExpireTimeStamp, LastCompletedTimeStamp, LastPackId, BoughtItems, Mode, AnalyticsReportedPacks,
           IsStarterPack4Showed, IsPendingResetActivity))

/// The timed offer of three items, the first free, with a bonus for all three. It alternates between a pack on sale
/// and a rest, and follows the player's highest purchase.
class KestruneMultiOfferManager : public IKestruneMultiOfferManager, public Tracked {
public:
    bool IsAvailable() const override;
    bool IsActive() const override;
    int64_t ExpireTimeStamp() const override { return _expireTimeStamp; }
    int PackId() const override { return _lastPackId + 1; }
    std::optional<MultiOfferReward> ExtraBonus() const override;
    int CurrentProgress() const override;
    int TotalProgress() const override;
    bool IsFreeAvailable() const override { return !(_boughtItems & First); }
    int MaxDiscount() const override;
    bool IsPendingResetActivity() const override { return _isPendingResetActivity; }
    void RequestActivity() override;
    void ResetActivity() override;
    void HandlePackBought(const std::string& id) override;
    void ApplyFreePack(const std::string& itemId, bool grantRewards) override;
    void ApplyExtraBonus() override;
    bool TryGetPack(std::vector<MultiOfferItem>& items) const override;
    MultiOfferItemState GetPackType(const std::string& id) const override;
    std::optional<DataPrice> GetDataPrice(const std::string& id) const override;
    void ReportGameLose() override {}
    int GetRemainingHours() const override;
    void CheatSetTimerToNow() override;
    void CheatRequestActivity() override;
    void CheatAddDayInstall() override;
    std::string ToString() const override;

    bool IsIconAvailable() const override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;
    void EarlyInit() override;
    void Init() override;

    MultiOfferMode Mode() const { return _mode; }
    bool IsStarterPack4Showed() const { return _isStarterPack4Showed; }
    /// Whether the promo chain has shown starter pack `number`, or has moved past the starter packs.
    bool IsValidByPromoPack(int number) const;
    const MultiOfferPack* CurrentPack() const;
    const MultiOfferPack& NextPack() const;

    /// The price text of the store, framed as the window shows it.
    static std::string FormatPrice(float value, const std::string& localizePrice);

protected:
    /// Sends the whole progress; the server keeps the offer's state in it.
    virtual void UploadProgress();

private:
    bool IsPayer() const;
    /// The whole hours since the player installed the game.
    int DayInstallDelta() const;
    bool IsExpired() const;
    static int FlagOf(const MultiOfferPack& pack, const std::string& id);
    const MultiOfferItem* FindItem(const std::string& id) const;
    void ActivePack(const MultiOfferPack& pack);
    bool TryUpdateExpireTimeStampByPurchasing(const MultiOfferPack* pack);
    void CheckCompletion();
    void CheckOnPromoPackShowed();
    void OnPromoPackShowed();
    void ScheduleRequestActivity();
    void RaiseOnChange();
    void RaiseFromMinimumPackId();
    void Grant(const std::vector<MultiOfferReward>& rewards);

    Inject<IInjector> _injector{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInventoryManager> _inventory{this};
    Inject<services::IPlayerManager> _player{this};
    Inject<services::IBankAnalyticsManager> _bankAnalytics{this};
    Inject<IKestruneBankManager> _bank{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<IPromoPackManager> _promoPacks{this};
    Inject<events::IServerDictionaryManager> _dictionary{this};

    MultiOfferConfig _config;
    int _lastPackId = 0;
    MultiOfferMode _mode = MultiOfferMode::Inactive;
    int _boughtItems = None;
    int64_t _expireTimeStamp = 0;
    int64_t _lastCompletedTimeStamp = 0;
    std::map<std::string, bool> _analyticsReportedPacks;
    bool _isStarterPack4Showed = false;
    bool _isPendingResetActivity = false;
    bool _canShowInCurrentSession = true;
    bool _isSubscribedToPackShowed = false;
    TaskPtr _upload;
    bool _repeatUpload = false;
    TaskPtr _timeOverTask;
};

}  // namespace hv::economy
