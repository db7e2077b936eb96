/*
 * Declares the messages that move the player's progress to and from the server. Small requests
 * report a single change, many of them with the inventory through BalanceBase, while
 * ProgressRequestBase and GetAllProgressResponseDTO carry the whole progress by way of
 * FullProgressGroups. Responses that only acknowledge a request add nothing to ResponseDTOBase.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

// The base of requests that may report the inventory along with their own data. An empty Inventory
// means that none is given, not that the player has nothing.
struct BalanceBase : RequestDTOBase {
    std::optional<InventoryDTO> Inventory;

    static void Describe(Fields<BalanceBase>& f);
};

struct CompleteLevelRequestDTO : BalanceBase {
    std::vector<CompletedLevelDTO> CompletedLevels;

    static void Describe(Fields<CompleteLevelRequestDTO>& f);
};

struct CompleteLevelResponseDTO : ResponseDTOBase {};

struct LivesChangedRequest : RequestDTOBase {
    /// The seconds of regeneration that the change costs: positive for a lost life.
    int Time = 0;

    static void Describe(Fields<LivesChangedRequest>& f);
};

struct LivesChangedResponse : ResponseDTOBase {};

struct ReceivedUnlimitedLivesRequest : RequestDTOBase {
    int Time = 0;

    static void Describe(Fields<ReceivedUnlimitedLivesRequest>& f);
};

struct ReceivedUnlimitedLivesResponse : ResponseDTOBase {};

// Needs no fields beyond the inventory; the separate type is what tells it from
// BalanceChangeRequest.
struct OpenStarChestRequest : BalanceBase {};
struct OpenStarChestResponse : ResponseDTOBase {};

struct RealPurchaseRequest : BalanceBase {
    // Always present, while the same group is optional in FullProgressGroups; if it is not filled
    // in, it holds zeros.
    TimeGroupDTO TimeGroup;

    static void Describe(Fields<RealPurchaseRequest>& f);
};

struct RealPurchaseResponce : ResponseDTOBase {};

struct BalanceChangeRequest : BalanceBase {};
struct BalanceChangeResponce : ResponseDTOBase {};

struct GetServerDictionaryRequestDTO : RequestDTOBase {};

struct GetServerDictionaryResponseDTO : ResponseDTOBase {
    // Optional because an answer may lack the dictionary, whereas the report below always holds
    // one, even if it is empty.
    std::optional<ServerDictionary> Tutorials;

    static void Describe(Fields<GetServerDictionaryResponseDTO>& f);
};

struct ReportServerDictionaryRequestDTO : RequestDTOBase {
    ServerDictionary Tutorials;

    static void Describe(Fields<ReportServerDictionaryRequestDTO>& f);
};

struct ReportServerDictionaryResponseDTO : ResponseDTOBase {};

/// What the upload and the download of the whole progress have in common. Any group may be absent.
struct FullProgressGroups {
    std::optional<GeneralGroupDTO> ServerGeneralGroup;
    std::optional<TimeGroupDTO> ServerTimeGroup;
    // An absent list says nothing about the levels; an empty one says that there are none. Code
    // that reads this should keep the two apart.
    std::optional<std::vector<CompletedLevelDTO>> CompletedLevels;
    std::optional<CrownRushDTO> CrownRushData;
    std::optional<TreasureChestDTO> TreasureChestData;
    // Optional twice over: the list may be absent, and an entry within it may be empty. Check both
    // before using a progress.
    std::optional<std::vector<std::optional<HillClimbProgressDTO>>> HcProgress;
    std::optional<ChosenAccountDTO> ChosenAccount;
    /// A PostcardStorageDTO as JSON text.
    std::optional<std::string> PostCardStorage;
    std::optional<std::vector<AdDTO>> AdsPlacement;
    std::optional<DailyBonusDTO> DailyBonus;
    std::optional<MultiOffersDTO> MultiOffers;
    std::optional<FirstAttemptDTO> FirstAttempt;
    std::optional<DailyTaskDTO> DailyTask;

    static void Describe(Fields<FullProgressGroups>& f);
};

// FullProgressGroups has no base of its own, so RequestDTOBase is inherited just once, by way of
// BalanceBase. Giving the groups a wire base would bring in a second one.
struct ProgressRequestBase : BalanceBase, FullProgressGroups {
    std::string ApplicationVersion;
    std::optional<std::vector<PromoPackDTO>> PromoPackData;

    static void Describe(Fields<ProgressRequestBase>& f);
};

struct SendAllProgressRequestDTO : ProgressRequestBase {};
struct SendAllProgressResponseDTO : ResponseDTOBase {};

// Has the same content as SendAllProgressRequestDTO and differs only in type, so a field added to
// ProgressRequestBase reaches both.
struct SendOfflineDataRequest : ProgressRequestBase {};
struct SendOfflineDataResponse : ResponseDTOBase {};

struct GetAllProgressRequestDTO : RequestDTOBase {};

struct GetAllProgressResponseDTO : ResponseDTOBase, FullProgressGroups {
    // Declared here instead of being inherited, because BalanceBase would make this response a
    // request as well.
    std::optional<InventoryDTO> Inventory;
    std::optional<std::vector<PromoPackDTO>> PromoStorage;

    static void Describe(Fields<GetAllProgressResponseDTO>& f);
};

}  // namespace hv::persistence
