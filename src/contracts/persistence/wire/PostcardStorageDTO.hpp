/*
 * Declares the saved state of the postcard feature as a tree with PostcardStorageDTO at its root.
 * Both parts of the root are optional, so a missing part can be told from an empty one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::persistence {

struct PostcardProgressDTO {
    std::string Id;
    bool IsAchieved = false;

    static void Describe(Fields<PostcardProgressDTO>& f);
};

struct PoscardCollectionProgressDTO {
    std::string Id;
    std::vector<PostcardProgressDTO> Postcards;
    bool IsRewardDispatched = false;

    static void Describe(Fields<PoscardCollectionProgressDTO>& f);
};

// Fresh progress starts with IsNewPostcardOpened true, so no postcard is waiting to be opened, and
// with a DispatchRewardIndex of 1 rather than 0.
struct PostcardChestProgressDTO {
    bool IsNewPostcardOpened = true;
    bool IsNewPostcardAchieved = false;
    std::vector<PoscardCollectionProgressDTO> Collections;
    int NewPostcardsCount = 0;
    /// The index of the next collection reward.
    int DispatchRewardIndex = 1;

    static void Describe(Fields<PostcardChestProgressDTO>& f);
};

struct InfoPointProgress {
    int64_t discoveredTimeInMillis = 0;
    std::string guid;
};
// The empty parentheses stand for no base; a new member has to be added to this list too.
HV_RECORD(InfoPointProgress, (), (discoveredTimeInMillis, guid))

/// In the full progress it travels as JSON text.
struct PostcardStorageDTO {
    std::optional<PostcardChestProgressDTO> ChestProgress;
    std::optional<std::vector<InfoPointProgress>> PassedInfoPointList;

    static void Describe(Fields<PostcardStorageDTO>& f);
};

}  // namespace hv::persistence
