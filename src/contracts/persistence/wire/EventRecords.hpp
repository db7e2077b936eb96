/*
 * Declares the request and response pairs for the crown rush, the treasure chest, the hill climb
 * and the personal rewards. Each pair derives from RequestDTOBase and ResponseDTOBase, and the
 * event data itself comes from the progress groups. A get request fetches the state of an event,
 * and a level or progress request reports the player's advance.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

// Adds no fields and so has no Describe; a field added here would need one to reach the wire.
struct GetCrownRushRequestDTO : RequestDTOBase {};

struct GetCrownRushResponseDTO : ResponseDTOBase {
    // Empty when the response holds no crown rush, which differs from a crown rush at level 0.
    std::optional<CrownRushDTO> CrownRushData;

    static void Describe(Fields<GetCrownRushResponseDTO>& f);
};

struct CrownRushLevelRequestDTO : RequestDTOBase {
    int CrownRushLevel = 0;

    static void Describe(Fields<CrownRushLevelRequestDTO>& f);
};

struct CrownRushLevelResponseDTO : ResponseDTOBase {};

struct GetTreasureChestRequest : RequestDTOBase {};

struct GetTreasureChestResponse : ResponseDTOBase {
    std::optional<TreasureChestDTO> TreasureChestData;

    static void Describe(Fields<GetTreasureChestResponse>& f);
};

struct TreasureChestLevelRequest : RequestDTOBase {
    /// The number of chests received.
    int TreasureChestLevel = 0;

    static void Describe(Fields<TreasureChestLevelRequest>& f);
};

struct TreasureChestLevelResponse : ResponseDTOBase {};

struct HillClimbGetActivityRequestDTO : RequestDTOBase {};

struct HillClimbGetActivityResponseDTO : ResponseDTOBase {
    /// The last one counts; with none, the event is over.
    std::vector<HillClimbActivityDTO> Data;

    static void Describe(Fields<HillClimbGetActivityResponseDTO>& f);
};

struct HillClimbSetProgressRequestDTO : RequestDTOBase {
    // Not optional: a request whose progress was never filled in still holds a record of zeros
    // with an empty EventId.
    HillClimbProgressDTO Progress;

    static void Describe(Fields<HillClimbSetProgressRequestDTO>& f);
};

struct HillClimbSetProgressResponseDTO : ResponseDTOBase {};

struct PersonalRewardDTO {
    std::string ID;
    int64_t Date = 0;
    std::string Message;
    /// Quantities by the number of their GeneralItemId.
    OrderedMap<int, int> Boosters;
    std::vector<std::string> Players;
    // Local state that Describe leaves out; a newly made record starts with false.
    bool IsDirty = false;

    static void Describe(Fields<PersonalRewardDTO>& f);
};

struct PersonalRewardCheckDTO : RequestDTOBase {};

struct CheckPersonalRewardResponse : ResponseDTOBase {
    // One response can bring several rewards, but PersonalRewardClaimDTO names a single one, so
    // each needs its own claim.
    std::vector<PersonalRewardDTO> Rewards;

    static void Describe(Fields<CheckPersonalRewardResponse>& f);
};

struct PersonalRewardClaimDTO : RequestDTOBase {
    std::string RewardID;

    static void Describe(Fields<PersonalRewardClaimDTO>& f);
};

}  // namespace hv::persistence
