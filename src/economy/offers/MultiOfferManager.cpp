/*
 * Runs the multi-offer, a pack whose items can be bought or claimed for a limited time, followed
 * by a pause. One stamp, _expireTimeStamp, times both phases, and _mode tells which of them it
 * ends; RequestActivity moves from one to the other once it has passed. Purchases and claims set
 * bits in _boughtItems; the full set brings the extra bonus and marks a reset that Init carries
 * out. EarlyInit has to load the configuration before Init, because pack lookups read it. Most
 * changes are announced through RaiseOnChange and sent by UploadProgress.
 */
#include "economy/offers/MultiOfferManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::economy {
namespace {

namespace Keys = persistence::ServerDictionaryConstants;

int64_t Now() { return TimeHelper::UtcTimestamp(); }

// The whole text has to be a number: "20" gives 20, while "20%", " 20" and an empty text give
// nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An item's bit follows from its position in the pack, so reordering a pack's items in the
// configuration changes what a saved _boughtItems means.
constexpr int Flags[] = {First, Second, Third};

std::vector<persistence::RewardItem> ItemsOf(const std::vector<MultiOfferReward>& rewards) {
    std::vector<persistence::RewardItem> items;
    items.reserve(rewards.size());
    for (const MultiOfferReward& reward : rewards) items.push_back({reward.Type, reward.Amount});
    return items;
}

std::string Trim(std::string text) {
    // The parameter is an unsigned char because isspace is undefined for negative values, which
    // bytes of UTF-8 text can have as plain char.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    while (!text.empty() && isSpace(text.front())) text.erase(text.begin());
    return text;
}

/// Two decimals with group separators, "1,234.50", or "1.234,50" where the decimals follow a comma.
std::string FormatN2(double value, bool decimalComma) {
    // The sign is left off until the end, so that it is not counted as a digit when the groups are
    // made.
    std::string digits = fmt::format("{:.2f}", std::abs(value));
    size_t point = digits.find('.');
    if (decimalComma) digits[point] = ',';
    // Walks left from the point in threes: in 1234.50 the point is at 4, so a separator goes in at
    // 1. Stopping above 0 keeps 123.45 from beginning with one.
    for (int at = static_cast<int>(point) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), decimalComma ? "." : ",");
    return value < 0 ? "-" + digits : digits;
}

/// Whether the store writes its prices in the device's culture with a decimal comma, as "4,99 €".
bool HasDecimalComma(std::string_view price) {
    const size_t comma = price.rfind(',');
    // Makes sure that two characters follow the comma, since both are read below.
    if (comma == std::string_view::npos || comma + 2 >= price.size()) return false;
    const size_t point = price.rfind('.');
    // The comma must come after the last point: "1.234,50" passes, while in "1,234.50" the comma
    // only separates groups.
    return (point == std::string_view::npos || point < comma) &&
           std::isdigit(static_cast<unsigned char>(price[comma + 1])) &&
           std::isdigit(static_cast<unsigned char>(price[comma + 2]));
}

/// The currency left once the figures are taken out, without the spaces that stood between it and them: stores
/// write "4,99 €" with a plain, a no-break or a narrow no-break space.
std::string TrimCurrency(std::string text) {
    static constexpr std::string_view Spaces[] = {" ", "\t", "\u00a0", "\u202f", "\u2009"};
    // Passes repeat until one removes nothing, because different kinds of space can stand in a
    // row. Each is erased as a whole string, since a no-break space takes several bytes.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : Spaces) {
            if (text.starts_with(space)) text.erase(0, space.size()), trimmed = true;
            if (text.ends_with(space)) text.erase(text.size() - space.size()), trimmed = true;
        }
    }
    return text;
}

}  // namespace

std::string MultiOfferSaveDTO::ToString() const {
    return fmt::format(
        " - MultiOffers Save\nLastPackId: {}\nExpireTimeStamp: {}\nLastCompletedTimeStamp: {}\nMode: {}\nStarterPack4 "
        "showed: {}",
        LastPackId, ExpireTimeStamp, LastCompletedTimeStamp, EnumName(Mode), IsStarterPack4Showed ? "True" : "False");
}

bool KestruneMultiOfferManager::IsPayer() const { return _bankAnalytics->MaxPurchasePrice() > 0; }

// The result is in whole hours, cut toward zero: 5400 seconds after the install give 1.
// ActivateDayInstall is compared with it, so it is read in hours too.
int KestruneMultiOfferManager::DayInstallDelta() const {
    return static_cast<int>(static_cast<float>(Now() - _player->DayInstall) * (1.0f / 3600.0f));
}

// The second of the stamp itself already counts as expired. ResetActivity relies on this when it
// sets the stamp to Now and asks for the next phase at once.
bool KestruneMultiOfferManager::IsExpired() const { return Now() >= _expireTimeStamp; }

bool KestruneMultiOfferManager::IsAvailable() const {
    // A payer qualifies straight away. Anyone else needs both the time since the install and the
    // starter pack already shown.
    return _config.IsEnabled() &&
           (IsPayer() || (DayInstallDelta() >= _config.ActivateDayInstall() && _isStarterPack4Showed));
}

bool KestruneMultiOfferManager::IsActive() const {
    // Without its pack in the configuration an active phase offers nothing.
    return IsAvailable() && !IsExpired() && _mode == MultiOfferMode::Active && CurrentPack();
}

bool KestruneMultiOfferManager::IsIconAvailable() const {
    // What this adds to IsActive is the session flag, which OnPromoPackShowed clears to hold the
    // icon back until a later run.
    return IsActive() && (_isStarterPack4Showed || IsPayer()) && _canShowInCurrentSession;
}

// Returns null when the configuration no longer has the saved id, so each caller has to test it.
// The pointer leads into _config and lasts only as long as its pack list is unchanged.
const MultiOfferPack* KestruneMultiOfferManager::CurrentPack() const {
    const auto found = std::ranges::find(_config.Packs, _lastPackId, &MultiOfferPack::ID);
    return found == _config.Packs.end() ? nullptr : &*found;
}

// Needs at least one pack; callers check for that first. Both ends of a range belong to it and the
// first match wins: with ranges 0 to 5 and 5 to 20, a highest payment of 5 takes the first.
const MultiOfferPack& KestruneMultiOfferManager::NextPack() const {
    // A player who never paid may read as a little below nothing, from the dictionary's default.
    const float price = std::max(0.0f, _bankAnalytics->MaxPurchasePrice());
    for (const MultiOfferPack& pack : _config.Packs) {
        if (pack.MinPaymentRangeValue <= price && price <= pack.MaxPaymentRangeValue) return pack;
    }
    // Reached when the price lies above all ranges or in a gap between them: the pack with the
    // highest upper limit is taken, and of equal ones the last.
    const MultiOfferPack* widest = &_config.Packs.front();
    for (const MultiOfferPack& pack : _config.Packs) {
        if (pack.MaxPaymentRangeValue >= widest->MaxPaymentRangeValue) widest = &pack;
    }
    return *widest;
}

std::optional<MultiOfferReward> KestruneMultiOfferManager::ExtraBonus() const {
    const MultiOfferPack* pack = CurrentPack();
    return pack ? std::optional(pack->ExtraBonus) : std::nullopt;
}

int KestruneMultiOfferManager::CurrentProgress() const {
    // Counts set bits, so First and Third together give 2, whichever order they were bought in.
    return std::ranges::count_if(Flags, [this](int flag) { return (_boughtItems & flag) != 0; });
}

int KestruneMultiOfferManager::TotalProgress() const {
    const MultiOfferPack* pack = CurrentPack();
    return pack ? static_cast<int>(pack->Items.size()) : 0;
}

int KestruneMultiOfferManager::FlagOf(const MultiOfferPack& pack, const std::string& id) {
    const auto found = std::ranges::find(pack.Items, id, &MultiOfferItem::Id);
    const auto index = found - pack.Items.begin();
    // Only the first three positions have a bit; a later item or an unknown id gets None.
    return found == pack.Items.end() || index > 2 ? None : Flags[index];
}

const MultiOfferItem* KestruneMultiOfferManager::FindItem(const std::string& id) const {
    const MultiOfferPack* pack = CurrentPack();
    if (!pack) return nullptr;
    const auto found = std::ranges::find(pack->Items, id, &MultiOfferItem::Id);
    return found == pack->Items.end() ? nullptr : &*found;
}

MultiOfferItemState KestruneMultiOfferManager::GetPackType(const std::string& id) const {
    const MultiOfferPack* pack = CurrentPack();
    const int flag = pack ? FlagOf(*pack, id) : None;
    // Tested before the id, so that a claimed free item reads as Done and not as Free. An empty id
    // marks the item that costs nothing.
    if ((_boughtItems & flag) == flag) return MultiOfferItemState::Done;
    return id.empty() ? MultiOfferItemState::Free : MultiOfferItemState::Buy;
}

int KestruneMultiOfferManager::MaxDiscount() const {
    const MultiOfferPack* pack = CurrentPack();
    if (!pack) return 0;
    int best = 0;
    for (const MultiOfferItem& item : pack->Items) {
        // Items already bought no longer count, so the advertised discount can fall as the pack is
        // used up. A discount that does not parse is passed over.
        if (item.Type != PackType::Discount || GetPackType(item.Id) == MultiOfferItemState::Done) continue;
        if (const std::optional<int> discount = ParseInt(item.DiscountFor)) best = std::max(best, *discount);
    }
    return best;
}

int KestruneMultiOfferManager::GetRemainingHours() const {
    const auto left = static_cast<int32_t>(_expireTimeStamp - Now());
    const auto hours = static_cast<int>(static_cast<float>(left) * (1.0f / 3600.0f));
    // Whole hours are cut down, but the last part of an hour still shows as 1: 7300 seconds give
    // 2, 1800 give 1, and an expired stamp gives 0.
    if (hours > 0) return hours;
    return left > 0 ? 1 : 0;
}

bool KestruneMultiOfferManager::TryGetPack(std::vector<MultiOfferItem>& items) const {
    const MultiOfferPack* pack = CurrentPack();
    // On failure the caller's list is left as it was.
    if (!pack) return false;
    items = pack->Items;
    return true;
}

std::string KestruneMultiOfferManager::FormatPrice(float value, const std::string& localizePrice) {
    // The store has given no price yet, so there is no currency or number style to copy.
    if (localizePrice.empty()) return "--";
    const std::string number = FormatN2(value, HasDecimalComma(localizePrice));
    if (localizePrice.find('$') != std::string::npos) return fmt::format("{} {}", "$", number);
    std::string currency = localizePrice;
    // What remains after the digits and signs are removed is the currency: "4,99 €" leaves " €".
    // Only ASCII characters are erased, so the bytes of a currency sign stay whole.
    std::erase_if(currency, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ',';
    });
    return fmt::format("{} {}", number, TrimCurrency(std::move(currency)));
}

std::optional<DataPrice> KestruneMultiOfferManager::GetDataPrice(const std::string& id) const {
    const std::vector<BankProductPtr> products = _bank->MultiOfferPacks();
    const auto product = std::ranges::find_if(products, [&](const BankProductPtr& item) { return item->Id == id; });
    // A product the bank does not list has no price to show. An item missing from the current
    // pack, by contrast, just counts as undiscounted.
    if (product == products.end()) return std::nullopt;
    const MultiOfferItem* item = FindItem(id);
    int discount = item ? ParseInt(item->DiscountFor).value_or(0) : 0;
    // A discount of the whole price would divide by nothing.
    if (discount >= 100 || discount < 0) discount = 0;
    const double value = (*product)->LocalizePriceValue.ToDouble();
    // Cut to the cent below, but not below the true cent by a rounding error: 4.99 at half price was once 9.97.
    const double oldPrice = std::floor(value / (100 - discount) * 100 * 100 + 1e-6) / 100;
    return DataPrice{.SpecialPrice = FormatPrice(static_cast<float>(value), (*product)->LocalizePrice),
                     .Price = FormatPrice(static_cast<float>(oldPrice), (*product)->LocalizePrice)};
}

void KestruneMultiOfferManager::ActivePack(const MultiOfferPack& pack) {
    const std::string key = std::to_string(pack.ID);
    // Each pack is reported once per active phase; RequestActivity clears the map when the phase
    // ends. The reported number is one above the ID, so pack 0 appears as "MultiOffer_1".
    if (const auto reported = _analyticsReportedPacks.find(key);
        reported == _analyticsReportedPacks.end() || !reported->second) {
        _analytics->PromoAvailable(fmt::format("MultiOffer_{}", pack.ID + 1));
        _analyticsReportedPacks[key] = true;
    }
    _lastPackId = pack.ID;
    _expireTimeStamp = Now() + pack.TimerInSeconds;
    _mode = MultiOfferMode::Active;
    // The bits belong to positions in the previous pack, so they must not carry over to the new
    // one.
    _boughtItems = None;
}

// Moves the end of a payer's pause to the later of two moments, one counted from the last purchase
// and one from the last completed offer. False means that both have passed, or that the rule does
// not apply; RequestActivity then may start a pack.
bool KestruneMultiOfferManager::TryUpdateExpireTimeStampByPurchasing(const MultiOfferPack* pack) {
    if (!_config.IsEnabled() || !IsPayer() || _mode != MultiOfferMode::Inactive || _config.Packs.empty()) return false;
    if (!pack) pack = &NextPack();
    const int64_t now = Now();
    const int64_t afterPurchase = _bankAnalytics->LastPurchaseDate().UnixSeconds() + pack->TimeSinceInSeconds;
    const int64_t afterCompletion = _lastCompletedTimeStamp + _config.TimeBetweenActivation();
    // With a completion wait ending at 1500, a purchase wait ending at 1200 and now at 1100, the
    // stamp becomes 1500. Were the purchase wait the later one, the branch below would take it.
    if (afterCompletion >= now && afterCompletion > afterPurchase) {
        _expireTimeStamp = afterCompletion;
        return true;
    }
    if (afterPurchase >= now) {
        _expireTimeStamp = afterPurchase;
        RaiseOnChange();
        UploadProgress();
        return true;
    }
    return false;
}

// Makes at most one step for each call, from pause to offer or from offer to pause, and only once
// the stamp has passed.
void KestruneMultiOfferManager::RequestActivity() {
    if (!IsAvailable() || !IsExpired() || _config.Packs.empty()) return;
    const MultiOfferPack& next = NextPack();
    if (_mode == MultiOfferMode::Inactive) {
        if (!TryUpdateExpireTimeStampByPurchasing(nullptr)) ActivePack(next);
    } else {
        // Mode and completion time are set before TryUpdateExpireTimeStampByPurchasing, which
        // works only in the inactive mode and counts its wait from that time.
        _mode = MultiOfferMode::Inactive;
        _lastCompletedTimeStamp = Now();
        if (IsPayer()) {
            TryUpdateExpireTimeStampByPurchasing(&next);
        } else {
            // The pause counts from the old end of the offer, not from now. After a long absence
            // it may be over already, and the next call can start a pack.
            _expireTimeStamp += _config.InactiveTimeInSeconds();
        }
        _analyticsReportedPacks.clear();
    }
    RaiseOnChange();
    UploadProgress();
}

void KestruneMultiOfferManager::ResetActivity() {
    // Cleared here because RequestActivity, when it goes from offer to pause, leaves the bits
    // alone.
    _boughtItems = None;
    _isPendingResetActivity = false;
    _expireTimeStamp = Now();
    RequestActivity();
    RaiseOnChange();
    UploadProgress();
}

void KestruneMultiOfferManager::CheckCompletion() {
    // All three bits are needed; until then the call does nothing.
    if ((_boughtItems & (First | Second | Third)) != (First | Second | Third)) return;
    OnComplete.Invoke();
    ApplyExtraBonus();
}

// Marks the item and tells the listeners, but grants none of its contents. Only the extra bonus
// may be granted from here, through CheckCompletion.
void KestruneMultiOfferManager::HandlePackBought(const std::string& id) {
    if (const MultiOfferPack* pack = CurrentPack()) _boughtItems |= FlagOf(*pack, id);
    CheckCompletion();
    OnPackBought.Invoke();
    RaiseOnChange();
    UploadProgress();
}

void KestruneMultiOfferManager::Grant(const std::vector<MultiOfferReward>& rewards) {
    // The same list feeds the inventory and the report, so the two agree on items and amounts.
    const std::vector<persistence::RewardItem> items = ItemsOf(rewards);
    const auto movement = ProductMovementDTO::Rewarded(ProductMovementDTO::TriggerSourceId::MultiOffer,
                                                       fmt::format("MultiOffer{}", _lastPackId));
    for (const persistence::RewardItem& item : items) _inventory->Add(item.Id, item.Quantity, true, movement);
    _analytics->RewardCollect(items, services::Locations::MultiOffer, "", AdsPlacementId::None, 0);
}

void KestruneMultiOfferManager::ApplyFreePack(const std::string& itemId, bool grantRewards) {
    const MultiOfferPack* pack = CurrentPack();
    const MultiOfferItem* item = FindItem(itemId);
    // A claim of an item that is claimed already grants nothing more.
    if (pack && item && GetPackType(itemId) != MultiOfferItemState::Done) {
        // Without grantRewards the inventory stays untouched and only the report goes out; the
        // item is marked as claimed in both cases.
        if (grantRewards) {
            Grant(item->Rewards);
        } else {
            _analytics->RewardCollect(ItemsOf(item->Rewards), services::Locations::MultiOffer, "", AdsPlacementId::None,
                                      0);
        }
        _boughtItems |= FlagOf(*pack, itemId);
        CheckCompletion();
        OnPackBought.Invoke();
    }
    RaiseOnChange();
    UploadProgress();
}

void KestruneMultiOfferManager::ApplyExtraBonus() {
    if (const std::optional<MultiOfferReward> bonus = ExtraBonus()) Grant({*bonus});
    // The finished pack stays current until Init sees this flag. The flag is part of the local
    // save, so the reset outlasts a restart.
    _isPendingResetActivity = true;
    RaiseOnChange();
    UploadProgress();
}

bool KestruneMultiOfferManager::IsValidByPromoPack(int number) const {
    const std::optional<BankProductItem> pack = _promoPacks->Pack();
    if (!pack || pack->Id.empty()) return false;
    if (pack->Type == EType::PromoPack) return true;
    if (pack->Type != EType::StarterPack) return false;
    // The number follows the prefix: "starterpack_4".
    static constexpr std::string_view Prefix = "starterpack_";
    const std::string id = Trim(pack->Id);
    if (!id.starts_with(Prefix)) return false;
    // Reading stops at the first character that is not a digit, so a suffix does no harm:
    // "starterpack_4_b" gives 4. With no digits at all, ParseInt finds nothing and the pack is
    // refused.
    size_t end = Prefix.size();
    while (end < id.size() && std::isdigit(static_cast<unsigned char>(id[end]))) ++end;
    const std::optional<int> found = ParseInt(std::string_view(id).substr(Prefix.size(), end - Prefix.size()));
    return found && *found >= number;
}

void KestruneMultiOfferManager::CheckOnPromoPackShowed() {
    if (_isStarterPack4Showed) return;
    // One above the default, because the default pack may be on offer without having been shown.
    // If the default were 4, pack 5 would settle it now, while pack 4 waits for PackShowed.
    if (IsValidByPromoPack(_config.DefaultStarterPackId() + 1)) {
        _isStarterPack4Showed = true;
        RaiseOnChange();
        UploadProgress();
    } else if (!_isSubscribedToPackShowed) {
        // Both Init and ApplyServerSaveDTO come through here, and this flag keeps them from
        // subscribing twice.
        _isSubscribedToPackShowed = true;
        _promoPacks->PackShowed.Add(this, &KestruneMultiOfferManager::OnPromoPackShowed);
    }
}

void KestruneMultiOfferManager::OnPromoPackShowed() {
    _promoPacks->PackShowed.Remove(this, &KestruneMultiOfferManager::OnPromoPackShowed);
    _isSubscribedToPackShowed = false;
    if (!IsValidByPromoPack(_config.DefaultStarterPackId())) return;
    // The offer waits for the next start of the game, so that it does not follow the starter pack at once.
    _canShowInCurrentSession = false;
    _isStarterPack4Showed = true;
    RaiseOnChange();
    UploadProgress();
}

void KestruneMultiOfferManager::RaiseOnChange() {
    OnChange.Invoke();
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IKestruneMultiOfferManager>());
}

void KestruneMultiOfferManager::UploadProgress() {
    // Only one upload runs at a time. A change made meanwhile aborts it, and the Aborted handler
    // starts a new one; an abort from elsewhere is not repeated.
    if (_upload) {
        _repeatUpload = true;
        return _upload->Abort();
    }
    _upload = std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector);
    _upload->Complete.Add(this, [this](Task&) { _upload = nullptr; });
    _upload->Aborted.Add(this, [this](Task&) {
        // Has to be cleared before UploadProgress is called again, or that call would find the old
        // task and try to abort it once more.
        _upload = nullptr;
        if (std::exchange(_repeatUpload, false)) UploadProgress();
    });
    _taskScheduler->ExecuteImmediately(_upload);
}

void KestruneMultiOfferManager::ScheduleRequestActivity() {
    // The member is emptied before the old timer is aborted, so nothing finds a dead task in it.
    if (_timeOverTask) std::exchange(_timeOverTask, nullptr)->Abort();
    if (!IsActive()) return;
    // At the end of the offer this only raises OnTimeOver; the change of phase is left to a call
    // of RequestActivity.
    _timeOverTask = std::make_shared<PlannedTask>(_expireTimeStamp, Callback(this, [this] { OnTimeOver.Invoke(); }));
    _taskScheduler->ExecuteImmediately(_timeOverTask);
}

void KestruneMultiOfferManager::RaiseFromMinimumPackId() {
    if (_config.Packs.empty()) return;
    // Lifts an id below the lowest configured one, such as a fresh 0 when the packs begin at 1. A
    // higher id that is missing stays, and CurrentPack then returns null.
    _lastPackId = std::max(_lastPackId, std::ranges::min(_config.Packs, {}, &MultiOfferPack::ID).ID);
}

// Only the stamp changes; the phase follows at the next RequestActivity.
void KestruneMultiOfferManager::CheatSetTimerToNow() { _expireTimeStamp = Now(); }

void KestruneMultiOfferManager::CheatRequestActivity() {
    _expireTimeStamp = Now();
    // Starts a pack whatever the mode and availability, and so skips the pause.
    if (!_config.Packs.empty()) ActivePack(NextPack());
}

// Moving the install back by 3600 seconds raises DayInstallDelta by one hour.
void KestruneMultiOfferManager::CheatAddDayInstall() { _player->DayInstall -= 3600; }

std::string KestruneMultiOfferManager::ToString() const {
    const auto timer = [this] { return FormatCountdown(static_cast<double>(_expireTimeStamp - Now())); };
    std::string text =
        fmt::format(" - MultiOffers Save - \nLastPackId: {}\nExpireTimeStamp: {}\n", _lastPackId, _expireTimeStamp);
    if (_mode == MultiOfferMode::Inactive && IsAvailable() && !_config.Packs.empty()) {
        text += fmt::format(
            "NextPackId: {}\nTimeToNextPack: {}\n\nIf you made a purchase, restart app to see the "
            "correct data! \n\n",
            NextPack().ID, timer());
    }
    if (_mode == MultiOfferMode::Active) text += fmt::format("ExpireTime: {}\n", timer());
    const auto yesNo = [](bool value) { return value ? "True" : "False"; };
    text += fmt::format(
        "MaxPurchase: {}\nMode: {}\nIsValidDayInstall: {}\nDayInstallDelta: {}\nStartedPack4 showed: "
        "{}\nCan be shown in current session : {}\n\nIf you pressed a ActivatePack, restart app! ",
        _bankAnalytics->MaxPurchasePrice(), EnumName(_mode), yesNo(DayInstallDelta() >= _config.ActivateDayInstall()),
        DayInstallDelta(), yesNo(_isStarterPack4Showed), yesNo(IsIconAvailable()));
    return text;
}

void KestruneMultiOfferManager::Reset() {
    _expireTimeStamp = 0;
    _lastCompletedTimeStamp = 0;
    _mode = MultiOfferMode::Inactive;
    _lastPackId = 0;
    RaiseFromMinimumPackId();
    _boughtItems = None;
    _analyticsReportedPacks.clear();
    _isStarterPack4Showed = false;
    _isPendingResetActivity = false;
}

persistence::SaveRecord KestruneMultiOfferManager::GetSaveDTO() {
    // The values are matched by position, and several are plain numbers. Their order has to follow
    // the record's fields, or a swap could go unnoticed.
    return MultiOfferSaveDTO{
        _expireTimeStamp,      _lastCompletedTimeStamp, _lastPackId, _boughtItems, _mode, _analyticsReportedPacks,
        _isStarterPack4Showed, _isPendingResetActivity};
}

void KestruneMultiOfferManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<MultiOfferSaveDTO>();
    // A missing save or one of another type starts the offer from the beginning.
    if (!record) return Reset();
    _expireTimeStamp = record->ExpireTimeStamp;
    _lastCompletedTimeStamp = record->LastCompletedTimeStamp;
    _lastPackId = record->LastPackId;
    _boughtItems = record->BoughtItems;
    _mode = record->Mode;
    _analyticsReportedPacks = record->AnalyticsReportedPacks;
    _isStarterPack4Showed = record->IsStarterPack4Showed;
    _isPendingResetActivity = record->IsPendingResetActivity;
}

persistence::SaveRecord KestruneMultiOfferManager::GetServerSaveDTO() {
    // Leaves out the reported packs and the pending reset, which live in the local save alone;
    // ApplyServerSaveDTO therefore does not touch them.
    return persistence::MultiOffersDTO{_expireTimeStamp, _lastCompletedTimeStamp, _lastPackId,
                                       _boughtItems,     static_cast<int>(_mode), _isStarterPack4Showed ? 1 : 0};
}

void KestruneMultiOfferManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    // The uploaded record holds what was bought; the dictionary's keys are the older form of it.
    if (const auto* record = save.As<persistence::MultiOffersDTO>()) {
        _expireTimeStamp = record->ExpireTimeStamp;
        _lastCompletedTimeStamp = record->LastCompletedTimeStamp;
        _lastPackId = record->LastPackId;
        _boughtItems = record->BoughtItems;
        // The upload writes the mode as its enum number, so Active has to keep the value 0 for
        // this to read back what was sent.
        _mode = record->Mode == 0 ? MultiOfferMode::Active : MultiOfferMode::Inactive;
        _isStarterPack4Showed = record->IsStarterPack4Showed == 1;
    } else {
        _lastPackId = _dictionary->Get(Keys::MULTI_OFFER_SEQUENCE_SERVER_ID, 0);
        _expireTimeStamp = _dictionary->Get(Keys::MULTI_OFFER_SEQUENCE_SERVER_EXPIRE_TS, 0);
        _lastCompletedTimeStamp = _dictionary->Get(Keys::MULTI_OFFER_SEQUENCE_SERVER_LAST_COMPLETED_TS, 0);
        // A missing key reads as 1, so a player without a stored offer begins in the pause.
        _mode = _dictionary->Get(Keys::MULTI_OFFER_SEQUENCE_SERVER_MODE, 1) == 0 ? MultiOfferMode::Active
                                                                                 : MultiOfferMode::Inactive;
        _boughtItems = _dictionary->Get(Keys::MULTI_OFFER_SEQUENCE_SERVER_BOUGHT_ITEMS, 0);
        _isStarterPack4Showed = _dictionary->Get(Keys::MULTI_OFFER_IS_STARTER_PACK_WAS_SHOWED, 0) == 1;
    }
    // Comes after all the fields are set, because the two calls below may raise events and upload
    // this state.
    RaiseFromMinimumPackId();
    CheckOnPromoPackShowed();
    TryUpdateExpireTimeStampByPurchasing(nullptr);
}

void KestruneMultiOfferManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<MultiOfferConfig>(persistence::LocalPathConstants::MULTI_OFFER)
                  .value_or(MultiOfferConfig());
    OnEarlyInitEvent.Invoke(*this);
    // Runs after the event, so an id that a listener put in place is raised as well.
    RaiseFromMinimumPackId();
}

void KestruneMultiOfferManager::Init() {
    // The order matters. A finished pack is closed first, which sets the pause; then the starter
    // pack and the purchase wait are checked, as both bear on whether RequestActivity may start a
    // pack. The timer comes last because it needs the final stamp.
    if (_isPendingResetActivity) ResetActivity();
    CheckOnPromoPackShowed();
    TryUpdateExpireTimeStampByPurchasing(nullptr);
    RequestActivity();
    ScheduleRequestActivity();
}

}  // namespace hv::economy
