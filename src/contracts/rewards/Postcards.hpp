#pragma once

#include <string>
#include <vector>

#include "platform/records/Enum.hpp"

namespace hv::rewards {

/// An Opened postcard was granted without being presented; it counts as a Passed one does.
enum class PostcardStates { Closed, Opened, Passed };
HV_ENUM(PostcardStates, Closed, Opened, Passed)

struct PostcardMeta {
    std::string Id;
    /// The point of the map at which it is collected.
    std::string InfoPointId;
    std::string Name;
    int OpenOrder = 0;
    std::string PreviewCardResourceId;
    std::string FullCardResourceId;
};

/// The postcards of one city.
struct PostcardCollectionMeta {
    std::string Id;
    std::string EpisodeId;
    std::vector<PostcardMeta> Postcards;
};

struct PostcardProgress {
    std::string Id;
    std::string InfoPointGUID;
    std::string InfoPointId;
    PostcardStates State = PostcardStates::Closed;
};

struct PostcardCollectionProgress {
    std::string Id;
    std::vector<PostcardProgress> Postcards;
    bool IsRewardDispatched = false;
};

}  // namespace hv::rewards
