#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "platform/records/Fields.hpp"

namespace hv::persistence {

// The parts of the player's progress, as the server holds them.

/// Named integers that have no member of their own; see ServerDictionaryConstants.
using ServerDictionary = std::map<std::string, int>;

struct BoosterDTO {
    economy::GeneralItemId Type = economy::GeneralItemId::None;
    /// The end of its unlimited period in DateTime ticks, or 0.
    int64_t UnlimitedTime = 0;
    int Count = 0;

    static void Describe(Fields<BoosterDTO>& f);
};

struct InventoryDTO {
    int Coins = 0;
    int Stars = 0;
    int StarChestStars = 0;
    int PaintPoints = 0;
    std::vector<BoosterDTO> Boosters;

    static void Describe(Fields<InventoryDTO>& f);
};

enum class NamesSource { Default = 0, TopScores = 1, Clan = 2, Facebook = 4, Settings = 5 };
HV_ENUM(NamesSource, Default, TopScores, Clan, Facebook, Settings)

struct NameDTO {
    NamesSource ID = NamesSource::Default;
    /// Base64 of the UTF-8 text.
    std::string Name;

    static void Describe(Fields<NameDTO>& f);
};

struct GeneralGroupDTO {
    /// Worked out by the server; uploads leave it 0.
    int CurrentLevel = 0;
    int LivesCount = 0;
    int OpenStarChests = 0;
    int PublishedPictureCount = 0;
    int PurchaseSequenceNumber = 0;
    std::optional<std::vector<NameDTO>> Names;

    static void Describe(Fields<GeneralGroupDTO>& f);
};

struct TimeGroupDTO {
    int LastFreeSpin = 0;
    /// Time left until every life is back.
    int LastLifeRegenerationEndTime = 0;
    /// Time left of unlimited lives.
    int UnlimLivesEndTime = 0;

    static void Describe(Fields<TimeGroupDTO>& f);
};

struct CompletedLevelDTO {
    /// The open order of the level's episode.
    int EpisodeID = 0;
    /// The level's index.
    int LevelNumber = 0;
    int BestScore = 0;
    int StarsCount = 0;
    int Attempts = 0;
    int FirstCompletionAttempts = 0;
    /// See MapPointUtil.
    std::optional<std::string> MaskedAttempts;

    std::string ToString() const;
    static void Describe(Fields<CompletedLevelDTO>& f);
};

struct CrownRushDTO {
    int CrownRushLevel = 0;
    /// Time left.
    int CrownRushExpTime = 0;
    int WeekNumber = 0;
    std::vector<int> WeekDaysRange;

    static void Describe(Fields<CrownRushDTO>& f);
};

struct TreasureChestDTO {
    int ReceivedChests = 0;
    /// Time left.
    int ExpirationTime = 0;
    int WeekNumber = 0;
    std::vector<int> WeekDaysRange;

    static void Describe(Fields<TreasureChestDTO>& f);
};

struct HillClimbProgressDTO {
    int HcLivesCount = 0;
    int HcLevel = 0;
    int HcEpisode = 0;
    bool HcRewardGot = false;
    std::string EventId;

    static void Describe(Fields<HillClimbProgressDTO>& f);
};

struct HillClimbActivityDTO {
    /// Time left; 0 when the event does not run.
    int HcExpTime = 0;
    std::string EventId;
    int Episode = 0;
    int StartLevel = 0;

    static void Describe(Fields<HillClimbActivityDTO>& f);
};

/// The wheel of fortune, whatever its name says.
struct DailyBonusDTO {
    int FreeSpinsCount = 0;
    int PaidSpinsCount = 0;
    int PaidSpinConfigIndex = 0;
    int NextFreeSpinTime = 0;
    int NextPaidSpinTime = 0;

    static void Describe(Fields<DailyBonusDTO>& f);
};

enum class DailyTaskStatus { Inactive = 0, Active = 1, Pending = 2, Completed = 3 };
HV_ENUM(DailyTaskStatus, Inactive, Active, Pending, Completed)

struct DailyTaskDTO {
    int64_t ExpireEventTimestamp = 0;
    int ActiveTaskId = 0;
    int CurrentProgress = 0;
    DailyTaskStatus Status = DailyTaskStatus::Inactive;

    static void Describe(Fields<DailyTaskDTO>& f);
};

struct MultiOffersDTO {
    int64_t ExpireTimeStamp = 0;
    int64_t LastCompletedTimeStamp = 0;
    int LastPackId = 0;
    /// A set of bits: 1 for the first item, 2 for the second, 4 for the third.
    int BoughtItems = 0;
    /// 0 active, 1 inactive.
    int Mode = 0;
    /// Only 1 means shown.
    int IsStarterPack4Showed = 0;

    static void Describe(Fields<MultiOffersDTO>& f);
};

/// Also the promo packs' record in the local save.
struct PromoPackDTO {
    std::string GuidId;
    int64_t TimeUtcTicks = 0;
    int ShowCircles = 0;
    /// The `TimeUtcTicks` of the offer last shown in a pop-up chain: each offer comes once of its own accord.
    std::optional<int64_t> PresentedTicks;

    static void Describe(Fields<PromoPackDTO>& f);
};

struct ProvidersViewCount {
    economy::AdsProviderId id = economy::AdsProviderId::Zentrova;
    int count = 0;
};
HV_RECORD(ProvidersViewCount, (), (id, count))

/// A count of 0 for every provider.
std::vector<ProvidersViewCount> NoProviderViews();

/// One advertising placement.
struct AdDTO {
    economy::AdsPlacementId Id = economy::AdsPlacementId::None;
    economy::PlayerCategory PlayerCategory = economy::PlayerCategory::NonPayed;
    int TimeToPresent = 0;
    int PresentsCountForLevel = 0;
    int PresentsCountForSession = 0;
    int PresentsCountForDay = 0;
    int PlacementDayFinishTimeStamp = 0;
    std::vector<ProvidersViewCount> ViewsCount = NoProviderViews();
    /// Stays on the device, and is no field of the record.
    int CustomValue = 0;

    static void Describe(Fields<AdDTO>& f);
};

struct ChosenAccountDTO {
    std::string Id;

    static void Describe(Fields<ChosenAccountDTO>& f);
};

struct FirstAttemptDTO {
    bool IsPendingReward = false;

    static void Describe(Fields<FirstAttemptDTO>& f);
};

struct EventRewardDTO {
    int64_t EventId = 0;
    bool IsRewardDispatched = false;
};
HV_RECORD(EventRewardDTO, (), (EventId, IsRewardDispatched))

struct PromoDTO {
    std::string PromoId;
    float Tier = 0;

    static void Describe(Fields<PromoDTO>& f);
};

}  // namespace hv::persistence
