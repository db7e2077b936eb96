/*
 * Binds the parts of the player's progress to their wire keys and supplies two helpers, a text
 * form of a completed level and the zero view counts for advertising. Each Describe covers one
 * group, and ProgressRecords puts the groups together into whole requests and responses. Keys are
 * local to their group, so the same short key can mean different things: "c" is the count of a
 * booster but the coins of an inventory.
 */
#include "contracts/persistence/wire/ProgressGroups.hpp"

#include <fmt/format.h>

namespace hv::persistence {

void BoosterDTO::Describe(Fields<BoosterDTO>& f) {
    f("tp", &BoosterDTO::Type);
    // An absolute end in ticks, unlike the times in TimeGroupDTO, which are times left.
    f("tm", &BoosterDTO::UnlimitedTime);
    f("c", &BoosterDTO::Count);
}

void InventoryDTO::Describe(Fields<InventoryDTO>& f) {
    f("c", &InventoryDTO::Coins);
    f("st", &InventoryDTO::Stars);
    f("star_chest_stars", &InventoryDTO::StarChestStars);
    f("pp", &InventoryDTO::PaintPoints);
    f("b", &InventoryDTO::Boosters);
}

void NameDTO::Describe(Fields<NameDTO>& f) {
    f("id", &NameDTO::ID);
    f("n", &NameDTO::Name);
}

void GeneralGroupDTO::Describe(Fields<GeneralGroupDTO>& f) {
    f("cl", &GeneralGroupDTO::CurrentLevel);
    f("lc", &GeneralGroupDTO::LivesCount);
    f("sco", &GeneralGroupDTO::OpenStarChests);
    f("ppc", &GeneralGroupDTO::PublishedPictureCount);
    f("psn", &GeneralGroupDTO::PurchaseSequenceNumber);
    f("ns", &GeneralGroupDTO::Names);
}

void TimeGroupDTO::Describe(Fields<TimeGroupDTO>& f) {
    f("lfs", &TimeGroupDTO::LastFreeSpin);
    f("llt", &TimeGroupDTO::LastLifeRegenerationEndTime);
    // Despite the member's name this is a duration, so the receiver has to add its own current
    // time to get an end.
    f("ult", &TimeGroupDTO::UnlimLivesEndTime);
}

void CompletedLevelDTO::Describe(Fields<CompletedLevelDTO>& f) {
    f("ep", &CompletedLevelDTO::EpisodeID);
    f("ln", &CompletedLevelDTO::LevelNumber);
    f("bscr", &CompletedLevelDTO::BestScore);
    f("stc", &CompletedLevelDTO::StarsCount);
    f("att", &CompletedLevelDTO::Attempts);
    f("fatt", &CompletedLevelDTO::FirstCompletionAttempts);
    // Optional, unlike the other fields of this record, so a level can come without it.
    f("mk", &CompletedLevelDTO::MaskedAttempts);
}

void CrownRushDTO::Describe(Fields<CrownRushDTO>& f) {
    f("crl", &CrownRushDTO::CrownRushLevel);
    f("t", &CrownRushDTO::CrownRushExpTime);
    f("w", &CrownRushDTO::WeekNumber);
    f("r", &CrownRushDTO::WeekDaysRange);
}

// Holds the same kinds of values as CrownRushDTO but under other keys: the time left is "et" here
// and "t" there, so the two records cannot be read as each other.
void TreasureChestDTO::Describe(Fields<TreasureChestDTO>& f) {
    f("cl", &TreasureChestDTO::ReceivedChests);
    f("et", &TreasureChestDTO::ExpirationTime);
    f("wn", &TreasureChestDTO::WeekNumber);
    // Within this group "cr" is the range of week days; in FullProgressGroups the same key holds
    // the whole crown rush.
    f("cr", &TreasureChestDTO::WeekDaysRange);
}

void HillClimbProgressDTO::Describe(Fields<HillClimbProgressDTO>& f) {
    f("hclc", &HillClimbProgressDTO::HcLivesCount);
    f("hcl", &HillClimbProgressDTO::HcLevel);
    f("hcep", &HillClimbProgressDTO::HcEpisode);
    f("hcrew", &HillClimbProgressDTO::HcRewardGot);
    // The activity record sends its EventId as "id", the progress as "evid".
    f("evid", &HillClimbProgressDTO::EventId);
}

void HillClimbActivityDTO::Describe(Fields<HillClimbActivityDTO>& f) {
    f("et", &HillClimbActivityDTO::HcExpTime);
    f("id", &HillClimbActivityDTO::EventId);
    f("epid", &HillClimbActivityDTO::Episode);
    f("stl", &HillClimbActivityDTO::StartLevel);
}

void DailyBonusDTO::Describe(Fields<DailyBonusDTO>& f) {
    f("fsc", &DailyBonusDTO::FreeSpinsCount);
    f("psc", &DailyBonusDTO::PaidSpinsCount);
    f("cfg", &DailyBonusDTO::PaidSpinConfigIndex);
    f("ftm", &DailyBonusDTO::NextFreeSpinTime);
    f("ptm", &DailyBonusDTO::NextPaidSpinTime);
}

void DailyTaskDTO::Describe(Fields<DailyTaskDTO>& f) {
    f("expireEventTimestamp", &DailyTaskDTO::ExpireEventTimestamp);
    f("activeTaskId", &DailyTaskDTO::ActiveTaskId);
    f("currentProgress", &DailyTaskDTO::CurrentProgress);
    f("status", &DailyTaskDTO::Status);
}

void MultiOffersDTO::Describe(Fields<MultiOffersDTO>& f) {
    f("et", &MultiOffersDTO::ExpireTimeStamp);
    f("lct", &MultiOffersDTO::LastCompletedTimeStamp);
    f("pkid", &MultiOffersDTO::LastPackId);
    // The bits travel as one number: with the first and third items bought it is 1 + 4 = 5.
    f("bi", &MultiOffersDTO::BoughtItems);
    f("mode", &MultiOffersDTO::Mode);
    f("show", &MultiOffersDTO::IsStarterPack4Showed);
}

void PromoPackDTO::Describe(Fields<PromoPackDTO>& f) {
    f("n", &PromoPackDTO::GuidId);
    f("t", &PromoPackDTO::TimeUtcTicks);
    f("showCircles", &PromoPackDTO::ShowCircles);
    // Holds the value that "t" had when the offer was shown. Equal values mean that the current
    // offer has had its turn; an offer with a new "t" has not.
    f("p", &PromoPackDTO::PresentedTicks);
}

// CustomValue is left out on purpose, since it stays on the device.
void AdDTO::Describe(Fields<AdDTO>& f) {
    f("id", &AdDTO::Id);
    f("category", &AdDTO::PlayerCategory);
    f("t", &AdDTO::TimeToPresent);
    f("lcnt", &AdDTO::PresentsCountForLevel);
    f("scnt", &AdDTO::PresentsCountForSession);
    f("dcnt", &AdDTO::PresentsCountForDay);
    f("ftime", &AdDTO::PlacementDayFinishTimeStamp);
    f("providerViewsCount", &AdDTO::ViewsCount);
}

void ChosenAccountDTO::Describe(Fields<ChosenAccountDTO>& f) { f("id", &ChosenAccountDTO::Id); }

void FirstAttemptDTO::Describe(Fields<FirstAttemptDTO>& f) { f("pendingReward", &FirstAttemptDTO::IsPendingReward); }

void PromoDTO::Describe(Fields<PromoDTO>& f) {
    f("pId", &PromoDTO::PromoId);
    f("tr", &PromoDTO::Tier);
}

// The text starts with a space, so it can follow other text directly. An absent MaskedAttempts
// prints as nothing, which makes it look the same as an empty one.
std::string CompletedLevelDTO::ToString() const {
    return fmt::format(
        " EpisodeID: {} LevelNumber: {} BestScore: {} StarsCount: {} Attempts: {} FirstCompletionAttempts: {} "
        "MaskedAttempts: {}",
        EpisodeID, LevelNumber, BestScore, StarsCount, Attempts, FirstCompletionAttempts, MaskedAttempts.value_or(""));
}

// Walks the values of the provider enum, so a provider listed there gets an entry without a change
// here. AdDTO uses this as the default of ViewsCount, and each new AdDTO therefore builds a list
// of its own.
std::vector<ProvidersViewCount> NoProviderViews() {
    std::vector<ProvidersViewCount> views;
    // Only the id is given; count keeps its default of 0.
    for (const economy::AdsProviderId provider : EnumValues<economy::AdsProviderId>()) views.push_back({provider});
    return views;
}

}  // namespace hv::persistence
