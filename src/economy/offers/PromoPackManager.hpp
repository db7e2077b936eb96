#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
class ITimer;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::economy {

class IKestruneBankManager;
class PromoPackManager;

/// The rules of one chain of packs.
class PackControllerBase {
public:
    virtual ~PackControllerBase() = default;

    virtual EType Type() const { return EType::StarterPack; }
    virtual void Init(const std::vector<BankProductPtr>& promoPacks, PromoPackManager& manager);
    /// Whether this chain moved on; only the chain of the current pack does.
    virtual bool OnPurchase(const std::string& packId);
    virtual bool OnTimeFinished() = 0;

    void SelectFirstPack();
    void SelectLastPack();
    void SelectPack(const BankProductItem& pack);
    const BankProductItem* GetPack(const std::string& guidId) const;
    /// -1 when it is not in this chain.
    int GetPackIndex(const std::string& guidId) const;
    const std::vector<BankProductPtr>& Packs() const { return _packs; }

protected:
    int CurrentIndex() const;

    std::vector<BankProductPtr> _packs;
    PromoPackManager* _manager = nullptr;
};

/// For players who have not paid: each pack for a number of rounds, then the next; the last until a purchase.
class StarterPackController final : public PackControllerBase {
public:
    EType Type() const override { return EType::StarterPack; }
    void Init(const std::vector<BankProductPtr>& promoPacks, PromoPackManager& manager) override;
    bool OnPurchase(const std::string& packId) override;
    bool OnTimeFinished() override;
};

/// For players who have paid, cheapest first; buying the current pack moves up.
class PromoPackController final : public PackControllerBase {
public:
    EType Type() const override { return EType::PromoPack; }
    bool OnPurchase(const std::string& packId) override;
    bool OnTimeFinished() override;
};

/// After the dearest promo pack was bought.
class HiddenPackController final : public PackControllerBase {
public:
    EType Type() const override { return EType::HiddenPack; }
    bool OnTimeFinished() override;
};

/// One special bank pack at a time is current, from level 12 on, for its own working time.
class PromoPackManager final : public IPromoPackManager, public Tracked {
public:
    static constexpr int START_LEVEL = 12;

    PromoPackManager();
    ~PromoPackManager() override;

    void TestTimeLeft() override;
    bool IsEnable() const override;
    bool IsEnableShowUI() const override;
    /// The current offer has not yet been shown of its own accord.
    bool IsNeedToIntroduce() const override { return _presentedTicks != _checkTimeUtc.Ticks; }
    void ReportGameLose() override {}
    void ReportPromoPackPresented() override { _presentedTicks = _checkTimeUtc.Ticks; }
    void OnChangeState() override;
    std::optional<BankProductItem> Pack() const override;
    std::string GetPreviousPackName() const override;
    int64_t ExpireTimeStamp() const override { return _checkTimeUtc.UnixSeconds(); }
    void ShowedPack() override { PackShowed.Invoke(); }
    bool IsIconAvailable() const override { return IsEnableShowUI(); }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void Init() override;
    void Dispose();

    std::optional<BankProductItem> PreviousPack() const;
    TimeSpan TimeLeft() const;
    int ShowCircles() const { return _showCircles; }
    const std::string& CurrentPackId() const { return _currentPackId; }
    std::string ToString() const override;

    /// For the controllers.
    void Select(const BankProductItem& pack);
    StarterPackController& Starter() { return *_starterPackController; }
    PromoPackController& Promo() { return *_promoPackController; }
    HiddenPackController& Hidden() { return *_hiddenPackController; }
    const BankProductItem* CurrentPack() const;

private:
    std::optional<BankProductItem> GetPackById(const std::string& guidId) const;
    void RaiseIconEvents();
    void OnSecondTick();
    void OnBuy(bool success, const std::string& productId, const std::string& description);

    Inject<services::IPlayerManager> _player{this};
    Inject<IKestruneBankManager> _bank{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<ITimer> _timer{this};

    std::string _currentPackId;
    std::string _previousPackId;
    DateTime _checkTimeUtc;
    int _showCircles = 1;
    int64_t _presentedTicks = -1;
    std::unique_ptr<StarterPackController> _starterPackController;
    std::unique_ptr<PromoPackController> _promoPackController;
    std::unique_ptr<HiddenPackController> _hiddenPackController;
    std::vector<PackControllerBase*> _packControllers;
};

}  // namespace hv::economy
