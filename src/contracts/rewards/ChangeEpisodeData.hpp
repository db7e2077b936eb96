#pragma once

#include <string>
#include <vector>

#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::rewards {

/// CHANGE_EPISODE: the cities that may open next, and the one the player took, which the opener reads at the close.
struct ChangeEpisodeData : ui::SequenceWindowData {
    std::vector<std::string> NextEpisodesIds;
    bool IsNewEpisodeSelected = false;
    /// Set only with IsNewEpisodeSelected.
    std::string SelectedEpisodeId;
};

}  // namespace hv::rewards
