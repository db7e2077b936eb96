/*
 * Collects the player's whole progress into one upload record by asking each manager for its part.
 * GatherFullProgress fills the record group by group, mostly through Ask, and returns nothing when
 * the map has no progress to give. It is more than a read: on the way it also writes purchase data
 * to the server dictionary. The ids come from the caller and also name the chosen account.
 */
#include "contracts/requests/FullProgress.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/requests/RequestParameterHelper.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/device/Device.hpp"

namespace hv::persistence {

namespace {

// Overwrites the target with the manager's group, and leaves it empty when the save data holds no
// group of that type.
template <class Manager, class Group>
void Ask(IInjector& injector, std::optional<Group>& group) {
    group = ServerSavableHelper::GetSaveDTO(injector.Get<Manager>()).template Get<Group>();
}

std::optional<GeneralGroupDTO> GeneralGroup(IInjector& injector) {
    std::optional<GeneralGroupDTO> group;
    Ask<services::IBankAnalyticsManager>(injector, group);
    // The star chest count and the names live inside the bank's group, so without that group
    // neither is sent.
    if (!group) return group;
    if (const auto* chest = injector.Get<rewards::IStarChestManager>()) group->OpenStarChests = chest->StarChestsOpen();
    Ask<services::IPlayerManager>(injector, group->Names);
    return group;
}

// Needs both managers; if one is absent, neither key is written. The price goes in as cents and
// the date as an integer time stamp.
void WritePurchasesToDictionary(IInjector& injector) {
    const auto* bank = injector.Get<services::IBankAnalyticsManager>();
    auto* dictionary = injector.Get<events::IServerDictionaryManager>();
    if (!bank || !dictionary) return;
    dictionary->Set(ServerDictionaryConstants::BANK_MAX_PURCHASE_PRICE, bank->MaxPurchasePriceInCents());
    dictionary->Set(ServerDictionaryConstants::BANK_LAST_PURCHASE_DATE,
                    DateOptions::ConvertToIntTimestamp(bank->LastPurchaseDate()));
}

// The record wants a list but the manager holds at most one pack: one pack gives a list of one,
// and none gives no list rather than an empty one.
std::optional<std::vector<PromoPackDTO>> PromoPacks(IInjector& injector) {
    auto* packs = injector.Get<economy::IPromoPackManager>();
    const std::optional<PromoPackDTO> current = packs ? packs->GetSaveDTO().Get<PromoPackDTO>() : std::nullopt;
    return current ? std::optional(std::vector{*current}) : std::nullopt;
}

}  // namespace

std::optional<SendAllProgressRequestDTO> GatherFullProgress(const RequestDTOBase& ids, IInjector& injector) {
    const auto& helper = injector.Require<RequestParameterHelper>();
    SendAllProgressRequestDTO progress{{{ids, helper.GetInventory()}}};
    progress.ApplicationVersion = AppInfo::Version();
    progress.ServerGeneralGroup = GeneralGroup(injector);
    WritePurchasesToDictionary(injector);
    progress.ServerTimeGroup = helper.GetTimeGroup();
    std::optional<std::vector<CompletedLevelDTO>> levels =
        injector.Require<map::IMapProgressManager>().GenerateServerProgress();
    // An empty list stands in for missing levels just so that the gathering can go on; the check
    // at the end still rejects the record.
    progress.CompletedLevels = levels.value_or(std::vector<CompletedLevelDTO>());
    Ask<events::ICrownRushManager>(injector, progress.CrownRushData);
    Ask<events::ITreasureChestManager>(injector, progress.TreasureChestData);
    // Creates the list and one empty element, then fills that element. Without hill climb data the
    // list still has its one empty entry.
    Ask<events::IHillClimbManager>(injector, progress.HcProgress.emplace().emplace_back());
    progress.ChosenAccount = ChosenAccountDTO{ids.PlayerId};
    if (const auto* postcards = injector.Get<rewards::IPostcardManager>()) {
        // The postcards travel as JSON text inside the record, not as a nested group.
        progress.PostCardStorage = ToJson(postcards->GenerateServerSaveDTO());
    }
    progress.PromoPackData = PromoPacks(injector);
    // The DailyBonus member carries the wheel of fortune's data; the daily bonus manager is asked
    // separately below.
    Ask<rewards::IWheelOfFortuneManager>(injector, progress.DailyBonus);
    Ask<economy::IKestruneMultiOfferManager>(injector, progress.MultiOffers);
    Ask<economy::IAdsManager>(injector, progress.AdsPlacement);
    Ask<events::IDailyTaskManager>(injector, progress.DailyTask);
    helper.GetWelcomeBack();
    // The daily bonus keeps its streak in the server dictionary, which is uploaded after this record.
    ServerSavableHelper::GetSaveDTO(injector.Get<rewards::IDailyBonusManager>());
    // Missing progress gives no record, while a present but empty list of levels passes. As the
    // check comes last, the dictionary writes above have happened either way.
    if (!levels) return std::nullopt;
    return progress;
}

}  // namespace hv::persistence
