/*
 * Runs a chain of timed bank offers with one current pack at a time. Three controllers each hold
 * the packs of one type, and a purchase or an elapsed timer is put to them in turn until one
 * accepts it. The controller that owns the current pack picks the successor, possibly from another
 * controller's list. Every such move ends in PromoPackManager::Select, which sets the current
 * pack, its repeat count and its deadline together. Init has to fill the controllers before the
 * chain can start.
 */
#include "economy/offers/PromoPackManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::economy {

void PackControllerBase::Init(const std::vector<BankProductPtr>& promoPacks, PromoPackManager& manager) {
    _manager = &manager;
    _packs.clear();
    for (const BankProductPtr& pack : promoPacks) {
        if (pack && pack->Type == Type()) _packs.push_back(pack);
    }
    // The position in this list is the step in the chain, so the sort by price decides which pack
    // follows which; equal prices keep the bank's order.
    StableSortBy(_packs, [](const BankProductPtr& pack) { return pack->Price; });
}

void StarterPackController::Init(const std::vector<BankProductPtr>& promoPacks, PromoPackManager& manager) {
    _manager = &manager;
    _packs.clear();
    // Starter packs keep the bank's order.
    for (const BankProductPtr& pack : promoPacks) {
        if (pack && pack->Type == EType::StarterPack) _packs.push_back(pack);
    }
}

bool PackControllerBase::OnPurchase(const std::string&) { return CurrentIndex() < 0; }

// With an empty list nothing is selected: the current pack and its elapsed deadline stay, and the
// next tick tries again.
void PackControllerBase::SelectFirstPack() {
    if (!_packs.empty()) SelectPack(*_packs.front());
}

void PackControllerBase::SelectLastPack() {
    if (!_packs.empty()) SelectPack(*_packs.back());
}

void PackControllerBase::SelectPack(const BankProductItem& pack) { _manager->Select(pack); }

const BankProductItem* PackControllerBase::GetPack(const std::string& guidId) const {
    const int index = GetPackIndex(guidId);
    return index < 0 ? nullptr : _packs[index].get();
}

// A result of -1 means that the pack belongs to another controller, which is how the handlers
// below decide to decline an event.
int PackControllerBase::GetPackIndex(const std::string& guidId) const {
    const auto found = std::ranges::find_if(_packs, [&](const BankProductPtr& pack) { return pack->GuidId == guidId; });
    return found == _packs.end() ? -1 : static_cast<int>(found - _packs.begin());
}

int PackControllerBase::CurrentIndex() const { return GetPackIndex(_manager->CurrentPackId()); }

// The bought id is ignored: a successful purchase of any product ends the starter stage and moves
// on to the first promo pack.
bool StarterPackController::OnPurchase(const std::string&) {
    if (CurrentIndex() < 0) return false;
    _manager->Promo().SelectFirstPack();
    return true;
}

bool StarterPackController::OnTimeFinished() {
    const int index = CurrentIndex();
    if (index < 0) return false;
    const bool isLast = index == static_cast<int>(_packs.size()) - 1;
    // A pack runs for ShowCircles periods before the next one. With a value of 3 the count is 1 at
    // the first expiry and 2 at the second, so the pack restarts; at the third it is 3 and the
    // chain advances. The last pack keeps restarting.
    const int next = !isLast && _manager->ShowCircles() >= _packs[index]->ShowCircles ? index + 1 : index;
    SelectPack(*_packs[next]);
    return true;
}

bool PromoPackController::OnPurchase(const std::string& packId) {
    const int index = CurrentIndex();
    if (index < 0) return false;
    // Buying something else gives the current pack a fresh timer. Buying the pack itself moves one
    // step on, or from the last step to the hidden packs.
    if (packId != _packs[index]->GuidId) {
        SelectPack(*_packs[index]);
    } else if (index == static_cast<int>(_packs.size()) - 1) {
        _manager->Hidden().SelectFirstPack();
    } else {
        SelectPack(*_packs[index + 1]);
    }
    return true;
}

bool PromoPackController::OnTimeFinished() {
    const int index = CurrentIndex();
    if (index < 0) return false;
    // Expiry sends the player back to the starter packs from the first step only; a later step,
    // reached by buying, is kept and restarted.
    if (index == 0) {
        _manager->Starter().SelectFirstPack();
    } else {
        SelectPack(*_packs[index]);
    }
    return true;
}

// The hidden pack acts as a pause after the last promo pack was bought; when it runs out, that
// last promo pack returns.
bool HiddenPackController::OnTimeFinished() {
    if (CurrentIndex() < 0) return false;
    _manager->Promo().SelectLastPack();
    return true;
}

PromoPackManager::PromoPackManager()
    : _starterPackController(std::make_unique<StarterPackController>()),
      _promoPackController(std::make_unique<PromoPackController>()),
      _hiddenPackController(std::make_unique<HiddenPackController>()) {}

PromoPackManager::~PromoPackManager() = default;

bool PromoPackManager::IsEnable() const { return _player->Level() > START_LEVEL - 1; }

// Null is possible even with an id set, when no controller lists that pack. The pointer refers to
// a controller's list, so don't keep it across Init.
const BankProductItem* PromoPackManager::CurrentPack() const {
    if (_currentPackId.empty()) return nullptr;
    for (const PackControllerBase* controller : _packControllers) {
        if (const BankProductItem* pack = controller->GetPack(_currentPackId)) return pack;
    }
    return nullptr;
}

std::optional<BankProductItem> PromoPackManager::GetPackById(const std::string& guidId) const {
    if (guidId.empty()) return std::nullopt;
    for (const PackControllerBase* controller : _packControllers) {
        if (const BankProductItem* pack = controller->GetPack(guidId)) {
            // The expiry is stamped on a copy, leaving the listed product unchanged. It comes from
            // the manager's single deadline, so the previous pack gets the same value as the
            // current one.
            BankProductItem copy = *pack;
            copy.ExpireTimeStamp = ExpireTimeStamp();
            return copy;
        }
    }
    return std::nullopt;
}

std::optional<BankProductItem> PromoPackManager::Pack() const { return GetPackById(_currentPackId); }

std::optional<BankProductItem> PromoPackManager::PreviousPack() const { return GetPackById(_previousPackId); }

std::string PromoPackManager::GetPreviousPackName() const {
    const std::optional<BankProductItem> previous = PreviousPack();
    return previous ? previous->Title : std::string();
}

bool PromoPackManager::IsEnableShowUI() const {
    const BankProductItem* pack = CurrentPack();
    return IsEnable() && pack && (pack->Type == EType::StarterPack || pack->Type == EType::PromoPack);
}

TimeSpan PromoPackManager::TimeLeft() const {
    const DateTime now = TimeHelper::UtcNow();
    return _checkTimeUtc > now ? _checkTimeUtc - now : TimeSpan::zero();
}

void PromoPackManager::RaiseIconEvents() {
    OnIconColorChangeEvent.Invoke();
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IPromoPackManager>());
}

void PromoPackManager::TestTimeLeft() {
    // This only ends the period; the move to another pack is left to the next tick.
    _checkTimeUtc = TimeHelper::UtcNow();
    RaiseIconEvents();
}

void PromoPackManager::OnChangeState() { RaiseIconEvents(); }

void PromoPackManager::Select(const BankProductItem& pack) {
    // This must be compared before _currentPackId is overwritten below. A different pack starts
    // counting at 1 and is reported to analytics unless hidden; a restart of the same pack only
    // raises the count.
    if (pack.GuidId != _currentPackId) {
        _showCircles = 1;
        if (pack.Type != EType::HiddenPack && GetPackById(pack.GuidId)) {
            std::string name = pack.Title;
            std::ranges::replace(name, ' ', '_');
            _analytics->PromoAvailable(name);
        }
    } else {
        ++_showCircles;
    }
    // After a restart the previous and the current pack are the same one.
    _previousPackId = _currentPackId;
    _currentPackId = pack.GuidId;
    // The new period runs from now, not from the old deadline, so a long absence costs one step of
    // the chain rather than several.
    _checkTimeUtc = TimeHelper::UtcNow() + std::chrono::hours(pack.WorkTimeHour);
    RaiseIconEvents();
}

void PromoPackManager::OnSecondTick() {
    if (!IsEnable() || _checkTimeUtc > TimeHelper::UtcNow()) return;
    // A saved pack that the catalogue no longer has counts as none, so the chain starts again.
    if (!CurrentPack()) {
        // A solvent player skips the starter packs here, yet reaches them if the first promo pack
        // runs out.
        if (_player->IsPlayerSolvent()) {
            _promoPackController->SelectFirstPack();
        } else {
            _starterPackController->SelectFirstPack();
        }
        return;
    }
    for (PackControllerBase* controller : _packControllers) {
        if (controller->OnTimeFinished()) return;
    }
}

void PromoPackManager::OnBuy(bool success, const std::string& productId, const std::string&) {
    const BankProductItem* current = CurrentPack();
    // Purchases made while a hidden pack is current don't shorten the pause.
    if (!success || !current || current->Type == EType::HiddenPack) return;
    const std::optional<BankProductItem> bought = _bank->GetProduct(productId);
    // An unknown product gives an empty id, which can't equal the current pack's, so a promo pack
    // treats it as a purchase of something else.
    const std::string boughtId = bought ? bought->GuidId : std::string();
    for (PackControllerBase* controller : _packControllers) {
        // Stopping at the first taker is essential: after a starter purchase a promo pack is
        // already current, and the promo controller, next in line, would handle the same purchase
        // again.
        if (controller->OnPurchase(boughtId)) {
            OnChange.Invoke();
            return RaiseIconEvents();
        }
    }
    OnChange.Invoke();
}

void PromoPackManager::Reset() {
    _previousPackId = _currentPackId;
    _currentPackId.clear();
    // An empty deadline lies in the past, so the next tick starts the chain once the player's
    // level allows it.
    _checkTimeUtc = DateTime{};
    _presentedTicks = -1;
    _showCircles = 1;
}

persistence::SaveRecord PromoPackManager::GetSaveDTO() {
    return persistence::PromoPackDTO{_currentPackId, _checkTimeUtc.Ticks, _showCircles, _presentedTicks};
}

void PromoPackManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<persistence::PromoPackDTO>();
    // A record of another type clears the progress instead of leaving the old state in place.
    if (!record) return Reset();
    _previousPackId = _currentPackId;
    _currentPackId = record->GuidId;
    // Ticks outside the range of DateTime are pulled to its ends: -5 becomes 0, which counts as
    // elapsed, so the next tick moves the chain on.
    _checkTimeUtc = DateTime{std::clamp<int64_t>(record->TimeUtcTicks, 0, DateTime::MaxValue().Ticks)};
    _showCircles = record->ShowCircles;
    // A save without this value gets -1, the same as after Reset.
    _presentedTicks = record->PresentedTicks.value_or(-1);
}

void PromoPackManager::Init() {
    // The lists are taken from the bank here, so its promo packs must be ready by this point.
    const std::vector<BankProductPtr> packs = _bank->PromoPacks();
    _starterPackController->Init(packs, *this);
    _promoPackController->Init(packs, *this);
    _hiddenPackController->Init(packs, *this);
    // This is the order in which events are offered and packs are looked up.
    _packControllers = {_starterPackController.get(), _promoPackController.get(), _hiddenPackController.get()};
    _timer->ONE_SECOND_TICK.Add(this, &PromoPackManager::OnSecondTick);
    _bank->OnBuyEvent.Add(this, &PromoPackManager::OnBuy);
}

void PromoPackManager::Dispose() {
    _timer->ONE_SECOND_TICK.Remove(this, &PromoPackManager::OnSecondTick);
    _bank->OnBuyEvent.Remove(this, &PromoPackManager::OnBuy);
}

std::string PromoPackManager::ToString() const {
    const std::optional<BankProductItem> pack = Pack();
    if (!pack) return "Pack is empty";
    // The time left appears twice, as a countdown and in hours: 5400 seconds end in "1.50h".
    return fmt::format("Pack: {}\nType: {}\nIsEnableShowUI: {}\nCircle: {}\nTime: {}, {:.2f}h", pack->Title,
                       EnumName(pack->Type), IsEnableShowUI() ? "True" : "False", _showCircles,
                       FormatCountdown(TotalSeconds(TimeLeft())), TotalSeconds(TimeLeft()) / 3600);
}

}  // namespace hv::economy
